#pragma once
// UIProfileImageGroup: one sub-tab of the picture picker (avatars,
// backgrounds or frames): its page of entries, one per runtime image in
// catalogue order, and its tab button. Selected, the page fades in (0.2 s)
// and takes input at the end, and every entry's queued unlock plays;
// deselected, it hides at once.

#include <vector>

#include "engine/core/template.hpp"
#include "engine/ui/canvas.hpp"
#include "game/features/profile/ui_profile_image.hpp"

namespace Velmora::Features::Profile {

struct UIProfileImageGroup {
  static constexpr float kFadeSeconds = 0.2f;

  engine::Template<UIProfileImage> pfProfile;
  engine::GameObject* holder = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  ProfileImageType type = ProfileImageType::None;
  std::vector<UIProfileImage*> profiles;
  engine::RectTransform* TabRectTransform = nullptr;

  const std::vector<UIProfileImage*>& Profiles() const { return profiles; }
  engine::Vector2 TabAnchorPosition() const;

  // An entry per image, named by its kind and id ("Avatar3").
  void InitList(const ProfileImages& images);
  void OnSelect(bool selected);
};

}  // namespace Velmora::Features::Profile
