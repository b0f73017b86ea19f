/*
 * Drives the edit tab: the name field and three picture groups, of which SelectTab marks one as
 * selected. currentTab remembers the choice between Show, which resets it, and Select, which
 * applies it.
 */
#include "game/features/profile/profile_edit_controller.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/features/profile/profile_ui_actions.hpp"

namespace Velmora::Features::Profile {

void ProfileEditController::Init() {
  if (chanegNameCtrl != nullptr) chanegNameCtrl->Init();
  if (ProfileManager::HasInstance()) {
    ProfileManager& manager = *ProfileManager::Instance();
    avatarGroup.InitList(manager.Avatars());
    bgGroup.InitList(manager.Backgrounds());
    frameGroup.InitList(manager.Frames());
  }
  currentTab = ProfileImageType::Avatar;
  // Comes after the three InitList calls, so the lists are set up before the equipped images get
  // their first marking.
  if (ProfileManager::HasInstance()) ProfileManager::Instance()->InitialSelect();
}

void ProfileEditController::Show() {
  if (chanegNameCtrl != nullptr) chanegNameCtrl->Show();
  // Only the remembered sub-tab is reset; the groups and the marker follow when Select runs.
  currentTab = ProfileImageType::Avatar;
}

void ProfileEditController::Select() {
  TabProfile::Select();
  SelectTab(currentTab);
}

void ProfileEditController::Deselect() {
  if (chanegNameCtrl != nullptr) chanegNameCtrl->Hide();
}

void ProfileEditController::OnClickTab(ProfileImageType type) {
  // A tap on the open sub-tab does nothing, not even the click feedback.
  if (type == currentTab) return;
  ClickFeedback();
  currentTab = type;
  SelectTab(type);
}

void ProfileEditController::SelectTab(ProfileImageType type) {
  UIProfileImageGroup* chosen = nullptr;
  for (UIProfileImageGroup* group : {&avatarGroup, &bgGroup, &frameGroup}) {
    const bool selected = group->type == type;
    group->OnSelect(selected);
    if (selected) chosen = group;
  }
  if (tabEnable == nullptr || chosen == nullptr) return;
  // The slide carries tabEnable as its id, so a quick second tap can stop the first slide here
  // before two of them move the marker.
  engine::Tweens::Kill(tabEnable);
  engine::Tweens::AnchorPos(*tabEnable, chosen->TabAnchorPosition(), kMarkerSlideSeconds).SetId(tabEnable);
}

}  // namespace Velmora::Features::Profile
