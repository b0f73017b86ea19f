#pragma once
// PopupDailyReward: the daily popup, with two tabs: the week's day cells over
// a progress bar of marks, and the day's quest rows. It owns no rules: on its
// creation it announces itself (OnPopupSpawned) and the two daily managers
// bind it to their data. A popup kept across a change of day shows the state
// of its creation until it is made again.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/daily_reward/daily_reward_config.hpp"
#include "game/features/daily_reward/user_daily_quest.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/base_math_animator.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/item_ui.hpp"
#include "kit/ui/ui_mark.hpp"

namespace Velmora::Features::DailyReward {

class DailyQuestManager;
class DailyRewardManager;
class IDailyRewardProvider;

enum class DailyRewardClaimButtonState { None = 0, Claimed = 1, ReadyToClaim = 2, Cooldown = 3, Locked = 4, LastClaim = 5 };

// A day cell.
class DailyRewardBaseItemUI : public engine::Component {
 public:
  engine::Button* claimButton = nullptr;
  engine::Template<ZIDeroRor::UI::ItemUI> itemPf;
  engine::GameObject* spawnParent = nullptr;

  virtual void SetClaimState(DailyRewardClaimButtonState state) = 0;
  // One item view per reward.
  void InitItems(const ZIDeroRor::Data::ItemSO& itemSO, const std::vector<ZIDeroRor::Data::Item>& rewards);
};

class DailyRewardItemUI : public DailyRewardBaseItemUI {
 public:
  ZIDeroRor::UI::BaseMathAnimator* animator = nullptr;
  engine::GameObject* claimedButtonGO = nullptr;
  engine::GameObject* notReadyToClaimButtonGO = nullptr;
  engine::GameObject* lastClaimButtonGO = nullptr;
  engine::GameObject* claimedIcon = nullptr;
  engine::GameObject* claimedTitle = nullptr;
  engine::GameObject* readyToClaimTitle = nullptr;
  engine::GameObject* lastClaimTitle = nullptr;

  void SetClaimState(DailyRewardClaimButtonState state) override;
  DailyRewardClaimButtonState State() const { return state_; }

 private:
  DailyRewardClaimButtonState state_ = DailyRewardClaimButtonState::None;
};

// The row of day cells.
class ProgressDailyRewardItems : public engine::Component {
 public:
  std::vector<DailyRewardBaseItemUI*> items;

  void InitItems(const ZIDeroRor::Data::ItemSO& itemSO, const std::vector<DailyRewardItem>& rows);
  // Cell p ready, those before it claimed, the others locked (the last one
  // LastClaim); p is clamped to -1..cells.
  void SetProgress(int progress);
  // Cells up to p claimed, the others locked (the last one LastClaim).
  void UpdateProgress(int progress);
};

// The progress bar: marks done below the progress, a fill by progress.
class ProgressMark : public engine::Component {
 public:
  std::vector<ZIDeroRor::UI::UIMark*> marks;
  float fillDuration = 1.0f;
  std::vector<float> fillAmounts{0, 0.05f, 0.22f, 0.37f, 0.52f, 0.66f, 0.82f, 1.0f};
  bool isAnimation = false;
  engine::Text* progressText = nullptr;  // "N/marks"

  void AnimateProgress(int progress, bool animate);
  void SetProgress(int progress);
  float FillAmount() const { return fill_; }

 private:
  float fill_ = 0;
};

// A quest row.
class DailyQuestItemUI : public engine::Component {
 public:
  engine::Button* claimButton = nullptr;
  engine::GameObject* claimedButton = nullptr;
  engine::GameObject* inProgressButton = nullptr;
  engine::GameObject* claimTxt = nullptr;
  engine::Text* descriptionTxt = nullptr;
  engine::GameObject* progressParent = nullptr;
  engine::Text* progressText = nullptr;  // "current/target"
  engine::Template<ZIDeroRor::UI::ItemUI> itemPf;
  engine::GameObject* itemSpawnerParent = nullptr;
  UserQuestData data;
  std::vector<ZIDeroRor::Data::Item> rewards;
  // After a claim.
  MulticastEvent<> OnSaveData;
  // Marks the quest claimed and saved; false refuses the claim.
  std::function<bool(const std::string& questId)> claimQuest;

  void InitQuestItem(const UserQuestData& quest, std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSO);
  void UpdateUIAndInitItemReward();
  void UpdateQuestProgress();
  void CheckQuestComplete();
  void UpdateData(const UserQuestData& quest);
  void ClaimReward();
  void SwitchButtonActive(bool claimed);
  float FillAmount() const { return fill_; }

 private:
  std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSO_;
  float fill_ = 0;
};

class PopupDailyReward : public ZIDeroRor::UI::BasePopup {
 public:
  static inline MulticastEvent<PopupDailyReward*> OnPopupSpawned;
  MulticastEvent<> OnSaveDailyQuestData;

  // Authored.
  std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSOConfig;
  ProgressDailyRewardItems* progressDailyRewardItems = nullptr;
  ProgressMark* dailyRewardProgressMark = nullptr;
  engine::CanvasGroup* dailyPanel = nullptr;
  engine::CanvasGroup* questPanel = nullptr;
  engine::GameObject* dailyRewardActiveTabImg = nullptr;
  engine::GameObject* dailyQuestActiveTabImg = nullptr;
  engine::GameObject* questLineParent = nullptr;
  engine::Template<DailyQuestItemUI> dailyQuestPf;

  std::vector<DailyQuestItemUI*> QuestRows() const { return questSpawned; }

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  void OnClickClose();
  void ShowDailyRewardPanel();
  void ShowDailyQuestPanel();

  void BindDependencies(DailyRewardManager* manager);
  void InitRewards(const std::vector<DailyRewardItem>& rows);
  void UpdateProgressState(int numClaimed, bool isAnimation, bool updateAllItem);
  // The ready cell's claim.
  void ClaimDailyReward();
  void BindSecondDependencies(DailyQuestManager* manager);
  void InitDailyQuest(const std::vector<UserQuestData>& quests);
  void UpdateQuestUI(std::string questId);
  void SaveQuestData() { OnSaveDailyQuestData.Invoke(); }

 protected:
  void OnDestroy() override;

 private:
  void OnClaimedWatchAdReward_UpdateWatchAdsProgress(int numClaimed, bool updateAllItem);
  void OnClaimedFreeReward_AnimateFlyingParticle(std::vector<ZIDeroRor::Data::Item> rewards, int idx);
  void ChangeContentPanel(engine::CanvasGroup* active, engine::CanvasGroup* inactive, float activeX, float inactiveX);

  IDailyRewardProvider* dailyRewardProvider = nullptr;
  engine::Handle<DailyRewardManager> rewardManager_;
  engine::Handle<DailyQuestManager> questManager_;
  std::vector<DailyQuestItemUI*> questSpawned;
  UI::Header::GameHeaderSettings headerSettings;
};

// Flies each reward's icons from `from` to the header (coins with their sound).
void FlyRewardsToHeader(const std::vector<ZIDeroRor::Data::Item>& rewards, engine::Vector3 from);

}  // namespace Velmora::Features::DailyReward
