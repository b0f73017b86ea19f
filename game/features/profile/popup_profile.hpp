#pragma once
// PopupProfile: the player's profile popup, opened from the header's avatar
// outside a level; the header shows nothing while it is up, and the popup
// wears the player's picture (UIProfile). Two tabs: the
// stats tab (name, level, join month and the statistics) and the edit tab
// (the name field, and the picker of avatars, backgrounds and frames with
// their locks). Closing from the edit tab goes back to the stats tab first;
// choosing the edit tab clears the profile's notify flag. A locked entry
// tells how it unlocks, or unlocks for coins or a rewarded ad; an unlocked one
// is equipped. Entries unlocked while the popup was hidden show their lock
// until their sub-tab is shown, then the lock fades. Built once and reused.

#include <string>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/input_field.hpp"
#include "game/features/profile/i_profile_image.hpp"
#include "game/features/profile/profile_stats_config.hpp"
#include "game/features/profile/ui_profile.hpp"
#include "game/features/profile/user_profile.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Profile {

// An unlock badge: the picture of its unlock type with the description.
class UIProfileUnlockCondition : public engine::Component {
 public:
  Profile::UnlockType UnlockType = Profile::UnlockType::Level;
  engine::Text* unlockValue = nullptr;
};

// An authored badge and the unlock type it stands for.
struct UnlockBadgeTemplate {
  Profile::UnlockType type = Profile::UnlockType::Level;
  engine::Template<UIProfileUnlockCondition> badge;
};

// One picker entry. Its button equips an unlocked image and otherwise tells
// or pays for the unlock; over it the lock overlay carries the badge of the
// image's unlock type. An unlock queues the overlay's fade, which plays when
// the entry's page shows.
class UIProfileImage : public engine::Component {
 public:
  static constexpr float kUnlockFadeSeconds = 0.5f;
  static constexpr float kSelectPunch = 0.25f;

  engine::Text* iconLabel = nullptr;  // the button's label: the image's icon
  engine::CanvasGroup* lockedGroup = nullptr;  // the lock overlay
  engine::Text* selectObj = nullptr;
  engine::GameObject* unlockDescriptionTransform = nullptr;  // the badge's parent
  // The badges by unlock type; a type without its own takes the first.
  std::vector<UnlockBadgeTemplate> unlockConditionsTemplates;
  bool queueToUnlock = false;
  std::shared_ptr<IProfileImage> _profileImage;

  // The entry as the popup's pages hold it.
  static engine::Template<UIProfileImage> Template();

  void Init(std::shared_ptr<IProfileImage> image);
  void OnClick();
  void OnClickLock();
  void Lock(Profile::UnlockType type, const std::string& description);
  // The queued unlock plays: the overlay fades out, then the entry shows unlocked.
  void AnimationUnlock();
  void ShowUnlocked();
};

class PopupProfile : public ZIDeroRor::UI::BasePopup {
 public:
  static constexpr const char* kComingSoon = "Coming soon";
  static constexpr float kPageFadeSeconds = 0.2f;
  static constexpr float kMarkerSlideSeconds = 0.2f;

  UIProfile* uiProfile = nullptr;
  engine::Template<UIProfileImage> pfProfile;  // a picker entry, with its badges
  engine::CanvasGroup* statsTab = nullptr;
  engine::CanvasGroup* editTab = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* joinText = nullptr;
  engine::GameObject* statsList = nullptr;
  engine::InputField* nameInput = nullptr;
  // The three sub-tab pages, avatars, backgrounds, frames, and their buttons.
  engine::CanvasGroup* groups[3] = {nullptr, nullptr, nullptr};
  engine::RectTransform* tabButtons[3] = {nullptr, nullptr, nullptr};
  // The marker under the chosen sub-tab's button.
  engine::RectTransform* tabEnable = nullptr;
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
