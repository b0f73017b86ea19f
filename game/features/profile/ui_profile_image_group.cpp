/*
 * Builds one page of picture entries and switches it in or out, with the canvas group serving as
 * both the fade's target and its id.
 */
#include "game/features/profile/ui_profile_image_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/features/profile/profile_ui_actions.hpp"

namespace Velmora::Features::Profile {

namespace {

// Every other type, None included, reads as Avatar.
const char* KindName(ProfileImageType type) {
  if (type == ProfileImageType::Background) return "Background";
  if (type == ProfileImageType::Frame) return "Frame";
  return "Avatar";
}

}  // namespace

engine::Vector2 UIProfileImageGroup::TabAnchorPosition() const {
  return TabRectTransform != nullptr ? TabRectTransform->anchoredPosition : engine::Vector2{};
}

void UIProfileImageGroup::InitList(const ProfileImages& images) {
  for (const auto& image : images) {
    UIProfileImage* entry = engine::Instantiate(pfProfile, holder);
    if (entry == nullptr) continue;
    entry->gameObject().SetName(KindName(image->Type()) + std::to_string(image->Index()));
    entry->Init(image);
    profiles.push_back(entry);
  }
}

void UIProfileImageGroup::OnSelect(bool selected) {
  if (canvasGroup == nullptr) return;
  // Stops a fade still running from an earlier selection; otherwise its completion could show the
  // page again after a deselect.
  engine::Tweens::Kill(canvasGroup);
  if (!selected) {
    ShowCanvasGroup(canvasGroup, false);
    return;
  }
  // The fade can outlast the page, so its completion goes through a handle and does nothing once
  // the group is gone.
  engine::Handle<engine::CanvasGroup> page(canvasGroup);
  engine::Tweens::Fade(*canvasGroup, 1, kFadeSeconds).SetId(canvasGroup).OnComplete([page] {
    if (engine::CanvasGroup* shown = page.get()) ShowCanvasGroup(shown, true);
  });
  for (UIProfileImage* entry : profiles) entry->AnimationUnlock();
}

}  // namespace Velmora::Features::Profile
