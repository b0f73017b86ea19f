#pragma once
// PopupProfile: the player's profile popup, opened from the header's avatar
// outside a level; the header shows nothing while it is up, and the popup
// wears the player's picture (UIProfile). Two tabs: the stats tab
// (ProfileStatsController) and the edit tab (ProfileEditController). Each
// showing starts on the stats tab; closing from the edit tab goes back to the
// stats tab first; choosing the edit tab clears the profile's notify flag. A
// tab switch plays its transition, during which taps on the tabs are
// ignored, and the tab shown takes input when it ends. Built once and reused.

#include <any>

#include "engine/ui/animation.hpp"
#include "game/features/profile/tab_profile.hpp"
#include "game/features/profile/ui_profile.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Profile {

class PopupProfile : public ZIDeroRor::UI::BasePopup {
 public:
  engine::AnimationSequencer* selectStatsASC = nullptr;
  engine::AnimationSequencer* selectEditASC = nullptr;
  TabProfile* statsTab = nullptr;
  TabProfile* editTab = nullptr;
  UIProfile* uiProfile = nullptr;
  bool isSelectEdit = false;
  UI::Header::GameHeaderSettings headerSettings;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void OnClickEdit();
  void OnClickAvatar();
  void OnClickClose();
  void OnCompleteShowEdit();
  void OnCompleteHideEdit();

 private:
  bool TransitionPlaying() const;
  void SelectEditTab();
  void SelectStatsTab();
  void OnSelectStats();
  void OnSelectEdit();
  bool listening_ = false;
};

}  // namespace Velmora::Features::Profile
