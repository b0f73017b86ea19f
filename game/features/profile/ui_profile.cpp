/*
 * Builds the three stacked pictures and keeps them in step with the equipped images. Init shows
 * all three and subscribes to the change events; each event starts Follow, which waits a frame and
 * calls ShowEquipped for that kind alone. ShowEquipped asks the kind's service what is worn, so
 * the events need to carry no data.
 */
#include "game/features/profile/ui_profile.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Profile {

namespace {

engine::Image* Picture(const char* name, engine::GameObject& parent) {
  return UI::TemplateParts::AddPicture(name, &parent, "")->GetComponent<engine::Image>();
}

}  // namespace

UIProfile* UIProfile::Build(engine::GameObject& parent) {
  engine::GameObject* object = engine::GameObject::CreateUI("ProfilePicture", &parent);
  auto* widget = object->AddComponent<UIProfile>();
  // Creation order is the stacking order: background at the back, avatar over it, frame on top.
  widget->bgImage = Picture("AvatarBackground", *object);
  widget->avatarImage = Picture("AvatarImage", *object);
  widget->frameImage = Picture("AvatarFrame", *object);
  return widget;
}

void UIProfile::Init() {
  ShowEquipped(ProfileImageType::Avatar);
  ShowEquipped(ProfileImageType::Background);
  ShowEquipped(ProfileImageType::Frame);
  // A repeated Init refreshes the pictures above but must not register again, or one pick would be
  // followed twice.
  if (listening_) return;
  listening_ = true;
  ListenerManager& bus = ListenerManager::Instance();
  bus.Register(ListenType::ChangeAvatar, Listener(this, &UIProfile::OnChangeAvatar));
  bus.Register(ListenType::ChangeBackground, Listener(this, &UIProfile::OnChangeBackground));
  bus.Register(ListenType::ChangeFrame, Listener(this, &UIProfile::OnChangeFrame));
}

void UIProfile::OnDestroy() {
  // A widget whose Init never ran has nothing to unregister.
  if (!listening_) return;
  ListenerManager& bus = ListenerManager::Instance();
  bus.Unregister(ListenType::ChangeAvatar, Listener(this, &UIProfile::OnChangeAvatar));
  bus.Unregister(ListenType::ChangeBackground, Listener(this, &UIProfile::OnChangeBackground));
  bus.Unregister(ListenType::ChangeFrame, Listener(this, &UIProfile::OnChangeFrame));
}

engine::Task<void> UIProfile::Follow(ProfileImageType type) {
  // The widget can be destroyed during the wait, so the handle is checked before any member is
  // touched.
  engine::Handle<UIProfile> self(this);
  co_await engine::NextFrame();
  if (!self) co_return;
  ShowEquipped(type);
  // Only a followed change punches; the first showing in Init calls ShowEquipped directly and
  // stays still.
  if (type == ProfileImageType::Avatar && avatarImage != nullptr)
    ZIDeroRor::UI::UIExtensions::PunchScale(avatarImage->transform(), avatarPunchMag, 0.25f);
}

void UIProfile::ShowEquipped(ProfileImageType type) {
  // Until the profile has loaded there is nothing to show.
  if (!ProfileManager::HasInstance() || !ProfileManager::Instance()->IsInitedSingleton()) return;
  ProfileManager& manager = *ProfileManager::Instance();
  // Service and picture start as the avatar's pair, and the branches below must replace both
  // together.
  IProfileService* service = &manager.AvatarService();
  engine::Image* image = avatarImage;
  if (type == ProfileImageType::Background) {
    service = &manager.BackgroundService();
    image = bgImage;
  } else if (type == ProfileImageType::Frame) {
    service = &manager.FrameService();
    image = frameImage;
  }
  const IProfileImage* equipped = service->GetCurrentEquipped();
  // With nothing equipped the picture keeps its earlier sprite.
  if (image != nullptr && equipped != nullptr) image->sprite = equipped->Icon();
}

}  // namespace Velmora::Features::Profile
