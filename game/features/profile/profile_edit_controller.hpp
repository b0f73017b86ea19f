#pragma once
// ProfileEditController: the profile popup's edit tab: the name field and
// the picture picker's three sub-tabs (avatars, backgrounds, frames), one
// shown at a time with the marker sliding under its tab button (0.2 s).
// Built once; each showing starts on the avatars.

#include "engine/ui/canvas.hpp"
#include "game/features/profile/change_name_controller.hpp"
#include "game/features/profile/tab_profile.hpp"
#include "game/features/profile/ui_profile_image_group.hpp"

namespace Velmora::Features::Profile {

class ProfileEditController : public TabProfile {
 public:
  static constexpr float kMarkerSlideSeconds = 0.2f;

  ChangeNameController* chanegNameCtrl = nullptr;
  UIProfileImageGroup avatarGroup;
  UIProfileImageGroup bgGroup;
  UIProfileImageGroup frameGroup;
  ProfileImageType currentTab = ProfileImageType::Avatar;
  engine::RectTransform* tabEnable = nullptr;

  void Init() override;
  void Show() override;
  // The tab's OnSelect, then its current sub-tab.
  void Select() override;
  void Deselect() override;

  void OnClickAvatarTab() { OnClickTab(ProfileImageType::Avatar); }
  void OnClickBackgroundTab() { OnClickTab(ProfileImageType::Background); }
  void OnClickFrameTab() { OnClickTab(ProfileImageType::Frame); }
  void SelectTab(ProfileImageType type);

 private:
  void OnClickTab(ProfileImageType type);
};

}  // namespace Velmora::Features::Profile
