#pragma once
// PopupProfile: the player's profile popup, opened from the header's avatar
// outside a level; the header shows nothing while it is up. Two tabs: the
// stats tab (name, level, join month and the statistics) and the edit tab
// (the name field, and the picker of avatars, backgrounds and frames with
// their locks). Closing from the edit tab goes back to the stats tab first;
// choosing the edit tab clears the profile's notify flag. A locked entry
// tells how it unlocks, or unlocks for coins or a rewarded ad; an unlocked one
// is equipped. Entries unlocked while the popup was hidden show their lock
// until their sub-tab is shown, then open. Built once and reused.

#include <string>
#include <vector>

#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/input_field.hpp"
#include "game/features/profile/profile_images.hpp"
#include "game/features/profile/profile_stats_config.hpp"
#include "game/features/profile/user_profile.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Profile {

// One picker entry.
class UIProfileImage : public engine::Component {
 public:
  engine::Text* lockText = nullptr;
  engine::Text* selectObj = nullptr;
  bool queueToUnlock = false;
  std::shared_ptr<BaseProfileImage> _profileImage;

  void Init(std::shared_ptr<BaseProfileImage> image);
  void OnClick();
  void OnClickLock();
  // The queued unlock shows: the lock goes.
  void AnimationUnlock();
  void ShowUnlocked();
};

class PopupProfile : public ZIDeroRor::UI::BasePopup {
 public:
  static constexpr const char* kComingSoon = "Coming soon";

  engine::CanvasGroup* statsTab = nullptr;
  engine::CanvasGroup* editTab = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* joinText = nullptr;
  engine::GameObject* statsList = nullptr;
  engine::InputField* nameInput = nullptr;
  // The three sub-tab pages, avatars, backgrounds, frames.
  engine::CanvasGroup* groups[3] = {nullptr, nullptr, nullptr};
  ProfileImageType currentTab = ProfileImageType::Avatar;
  bool isSelectEdit = false;
  UI::Header::GameHeaderSettings headerSettings;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void OnClickEdit();
  void OnClickAvatar();
  void OnClickClose();
  void OnClickAvatarTab() { OnClickSubTab(ProfileImageType::Avatar); }
  void OnClickBackgroundTab() { OnClickSubTab(ProfileImageType::Background); }
  void OnClickFrameTab() { OnClickSubTab(ProfileImageType::Frame); }
  void OnClickChange();
  void SelectTab(ProfileImageType type);

  ProfileStatsConfig config = ProfileStatsConfig::Load();
  StatsS0 spriteConfig = StatsS0::Load();

 private:
  void SelectEditTab();
  void SelectStatsTab();
  void ShowStats();
  void ShowNameField();
  void OnClickSubTab(ProfileImageType type);
  engine::Task<void> ChangeNameAsync(std::string name);
  std::vector<UIProfileImage*> entries_[3];
};

}  // namespace Velmora::Features::Profile
