#pragma once
// UIProfile: the profile picture, the equipped background, avatar and frame
// stacked, as the header's avatar and the profile popup show it. It follows
// every pick: a change event of a kind is heard one frame before its
// picture is read again, because the pick records the new id after telling;
// a new avatar punches in. Build() makes its three pictures under a parent;
// Init() shows them and starts listening, until the widget goes.

#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/profile/profile_image_ids.hpp"
#include "game/ui/game_header_views.hpp"

namespace Velmora::Features::Profile {

class UIProfile : public UI::Header::ProfilePicture {
 public:
  engine::Image* avatarImage = nullptr;
  engine::Image* bgImage = nullptr;
  engine::Image* frameImage = nullptr;
  float avatarPunchMag = 0.25f;

  // The widget and its pictures, last under `parent`; they take no touches.
  static UIProfile* Build(engine::GameObject& parent);

  void Init() override;

 protected:
  void OnDestroy() override;

 private:
  void OnChangeAvatar() { Follow(ProfileImageType::Avatar).Forget(); }
  void OnChangeBackground() { Follow(ProfileImageType::Background).Forget(); }
  void OnChangeFrame() { Follow(ProfileImageType::Frame).Forget(); }
  engine::Task<void> Follow(ProfileImageType type);
  void ShowEquipped(ProfileImageType type);
  bool listening_ = false;
};

}  // namespace Velmora::Features::Profile
