/*
 * Draws the daily popup and passes its clicks on to the two daily managers. Init raises
 * OnPopupSpawned; a manager then binds itself, fills the cells or rows and pushes later changes
 * through its events. Day cells get their state from a claim count, while quest rows keep a copy
 * of their quest and pay out their own rewards once the quest manager accepts the claim. Managers
 * are held through handles and tweens capture handles too, so either side may be destroyed first.
 * Fills and panel slides are tweens with an id, killed before a new one starts.
 */
#include "game/features/daily_reward/popup_daily_reward.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/features/daily_reward/daily_quest_manager.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/ui/popup_header.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/ui_extensions.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::DailyReward {

namespace {

using CellState = DailyRewardClaimButtonState;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

constexpr const char* kScreen = "PopupDailyReward";
// One id for the fades and slides of both panels, so a single Kill stops a whole tab change.
constexpr const char* kPanelTween = "ChangeContentPanel";

// Lets a layout leave out a part: a null object is skipped.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void Feedback() { ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact); }

}  // namespace

void FlyRewardsToHeader(const std::vector<Item>& rewards, engine::Vector3 from) {
  using Particles::VelmoraParticleSystem;
  // The coin sound plays once per coin reward, even when there is no particle system to fly the
  // icons. Flights are started and not awaited, so the caller goes on at once.
  for (const Item& reward : rewards) {
    if (reward.Type == ItemType::Coin) ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::SoundEndingCoin);
    if (VelmoraParticleSystem::HasInstance())
      VelmoraParticleSystem::Instance()->CreateItemUIParticleToHeaderView(reward, from, reward.Amount, true).Play().Forget();
  }
}

// ---- day cells

void DailyRewardBaseItemUI::InitItems(const ZIDeroRor::Data::ItemSO& itemSO, const std::vector<Item>& rewards) {
  if (!itemPf) return;
  for (const Item& reward : rewards) engine::Instantiate(itemPf, spawnParent)->Init(reward, itemSO);
}

void DailyRewardItemUI::SetClaimState(CellState state) {
  // At most one of the three overlays is left on; passing null turns all of them off, which
  // uncovers the claim button for the ready state.
  const auto show = [this](engine::GameObject* shown, bool interactable, bool animate) {
    for (engine::GameObject* object : {claimedButtonGO, notReadyToClaimButtonGO, lastClaimButtonGO})
      SetActive(object, object == shown);
    if (claimButton != nullptr) claimButton->interactable = interactable;
    if (animator != nullptr) animator->ToggleAnim(animate);
  };
  switch (state) {
    case CellState::Claimed:
      show(claimedButtonGO, false, false);
      SetActive(claimedIcon, true);
      break;
    case CellState::ReadyToClaim: show(nullptr, true, true); break;
    case CellState::Locked: show(notReadyToClaimButtonGO, false, false); break;
    case CellState::LastClaim: show(lastClaimButtonGO, false, false); break;
    // These two leave the overlays, the button and the animation as they were; just the title
    // below changes.
    case CellState::None:
    case CellState::Cooldown: break;
  }
  state_ = state;
  for (engine::GameObject* title : {claimedTitle, readyToClaimTitle, lastClaimTitle}) SetActive(title, false);
  // A locked cell carries the same title as a claimed one; states other than these two and
  // ReadyToClaim fall through to the last title.
  if (state == CellState::Claimed || state == CellState::Locked)
    SetActive(claimedTitle, true);
  else if (state == CellState::ReadyToClaim)
    SetActive(readyToClaimTitle, true);
  else
    SetActive(lastClaimTitle, true);
}

void ProgressDailyRewardItems::InitItems(const ZIDeroRor::Data::ItemSO& itemSO, const std::vector<DailyRewardItem>& rows) {
  // Too few rows is logged, while surplus rows are ignored. With 5 rows for 7 cells, cells 0 to 4
  // are filled and 5 and 6 stay empty.
  if (rows.size() < items.size())
    engine::Log::Error("[PopupDailyReward] " + std::to_string(rows.size()) + " reward rows for " +
                       std::to_string(items.size()) + " day cells; the cells past them stay empty.");
  for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i) items[i]->InitItems(itemSO, rows[i].rewards);
}

// With 7 cells and progress 2, cells 0 and 1 are claimed, 2 is ready, 3 to 5 locked and 6
// LastClaim. Progress -1 leaves no cell ready, and 7 shows them all claimed. The ready test comes
// first, so at progress 6 the last cell is ready and not LastClaim.
void ProgressDailyRewardItems::SetProgress(int progress) {
  const int n = static_cast<int>(items.size());
  const int p = std::clamp(progress, -1, n);
  for (int i = 0; i < n; ++i)
    items[i]->SetClaimState(i == p ? CellState::ReadyToClaim : i < p ? CellState::Claimed : i == n - 1 ? CellState::LastClaim : CellState::Locked);
}

// Takes the index of the last claimed cell, not a count, and makes no cell ready. With 7 cells and
// progress 2, cells 0 to 2 are claimed, 3 to 5 locked and 6 LastClaim.
void ProgressDailyRewardItems::UpdateProgress(int progress) {
  const int n = static_cast<int>(items.size());
  const int p = std::clamp(progress, -1, n);
  for (int i = 0; i < n; ++i)
    items[i]->SetClaimState(i <= p ? CellState::Claimed : i == n - 1 ? CellState::LastClaim : CellState::Locked);
}

// ---- progress bar

void ProgressMark::AnimateProgress(int progress, bool animate) {
  // Set before SetProgress, which reads it, and kept afterwards: a later direct SetProgress
  // animates or not as the last call here chose.
  isAnimation = animate;
  SetProgress(progress);
}

void ProgressMark::SetProgress(int progress) {
  const int count = static_cast<int>(marks.size());
  const int p = std::clamp(progress, 0, count);
  // Just the newest mark plays its animation: at progress 3, marks 0 to 2 are done and mark 2 is
  // animated.
  for (int i = 0; i < count; ++i)
    if (marks[i] != nullptr) marks[i]->SetDone(i < p, isAnimation && i == p - 1);
  if (progressText != nullptr) progressText->text = std::to_string(p) + "/" + std::to_string(count);
  // The table is indexed by the number of marks done, with entry 0 for none, so it needs one entry
  // more than there are marks. With the default table progress 3 fills to 0.37; a count past the
  // table fills the bar.
  const float target = static_cast<std::size_t>(p) < fillAmounts.size() ? fillAmounts[static_cast<std::size_t>(p)] : 1.0f;
  // Killed on both paths: a tween still running would go on writing its old values over the new
  // fill.
  engine::Tweens::Kill(engine::TweenId(this));
  if (!isAnimation) {
    fill_ = target;
    return;
  }
  // The tween can outlive this component, so it goes through a handle and writes nothing once the
  // component is gone.
  engine::Handle<ProgressMark> held(this);
  engine::Tweens::Float(fill_, target, fillDuration, [held](float value) {
    if (ProgressMark* alive = held.get()) alive->fill_ = value;
  })
      .SetEase(engine::Ease::OutCirc)
      .SetId(engine::TweenId(this));
}

// ---- quest rows

void DailyQuestItemUI::InitQuestItem(const UserQuestData& quest, std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSO) {
  // The quest and the item data are stored first because the update below reads both. Call this
  // once per row: a further call would add a second click listener, and more item views for an
  // unclaimed quest.
  data = quest;
  itemSO_ = std::move(itemSO);
  UpdateUIAndInitItemReward();
  if (claimButton != nullptr) {
    engine::Handle<DailyQuestItemUI> held(this);
    claimButton->onClick.AddListener([held] {
      if (DailyQuestItemUI* alive = held.get()) alive->ClaimReward();
    });
  }
}

void DailyQuestItemUI::UpdateUIAndInitItemReward() {
  if (descriptionTxt != nullptr) descriptionTxt->text = data.description;
  // Hidden before the progress update, which turns it on again through CheckQuestComplete when the
  // quest is complete and unclaimed.
  SetActive(claimTxt, false);
  UpdateQuestProgress();
  rewards = data.rewards;
  if (!data.isClaimed) {
    if (itemPf && itemSO_)
      for (const Item& reward : rewards) engine::Instantiate(itemPf, itemSpawnerParent)->Init(reward, *itemSO_);
    return;
  }
  // Claimed in an earlier show: the row reads as it did right after the claim.
  SetActive(inProgressButton, false);
  SetActive(progressParent, false);
  SwitchButtonActive(true);
}

void DailyQuestItemUI::UpdateQuestProgress() {
  // 3 of 5 gives 0.6. A target of zero or less counts as full, which also avoids dividing by zero.
  const float target = data.targetAmount > 0 ? static_cast<float>(data.currentAmount) / data.targetAmount : 1.0f;
  if (progressText != nullptr)
    progressText->text = std::to_string(data.currentAmount) + "/" + std::to_string(data.targetAmount);
  engine::Tweens::Kill(engine::TweenId(this));
  engine::Handle<DailyQuestItemUI> held(this);
  // Starts from the fill now shown, so an update halfway through a tween continues without a jump.
  engine::Tweens::Float(fill_, target, 1.0f, [held](float value) {
    if (DailyQuestItemUI* alive = held.get()) alive->fill_ = value;
  })
      .SetEase(engine::Ease::Linear)
      .SetId(engine::TweenId(this));
  CheckQuestComplete();
}

void DailyQuestItemUI::CheckQuestComplete() {
  // A claimed quest is still complete, so without the second test each refresh would offer its
  // claim button again.
  if (!data.IsQuestCompleted() || data.isClaimed) return;
  SetActive(inProgressButton, false);
  SetActive(progressParent, false);
  if (claimButton != nullptr) claimButton->gameObject().SetActive(true);
  SetActive(claimTxt, true);
}

void DailyQuestItemUI::UpdateData(const UserQuestData& quest) {
  if (quest.questId != data.questId) {
    engine::Log::Error("Data get fail");
    return;
  }
  // Progress and the claim button follow the new data; the description, the item views and the
  // rewards to be paid stay as InitQuestItem set them.
  data = quest;
  UpdateQuestProgress();
}

// The order matters: claimQuest marks the quest first, and a refusal or a missing callback returns
// before anything is paid, tracked or shown. The rewards are then added and saved, and tracking,
// listeners and the flight follow.
void DailyQuestItemUI::ClaimReward() {
  // Held in a named variable so that it spans the whole method; it has to exist before claimQuest
  // runs for the mark to belong to the same commit as the rewards.
  auto commit = ZIDeroRor::Data::data_store::Together();
  // The quest marked claimed and its rewards are one commit.
  if (!claimQuest || !claimQuest(data.questId)) return;
  data.isClaimed = true;
  using ZIDeroRor::Data::UserDataManager;
  if (UserDataManager::HasInstance()) {
    UserDataManager::Instance()->Claim(rewards);
    UserDataManager::Instance()->Save();
  }
  if (ZIDeroRor::AnalyticsManager::HasInstance()) {
    ZIDeroRor::AnalyticsManager* analytics = ZIDeroRor::AnalyticsManager::Instance();
    analytics->KW_Track_Soft_Currency(kScreen, ZIDeroRor::SpendName::quest_completed, 1, rewards);
    analytics->KW_Track_Feature_Reward(kScreen, ZIDeroRor::FeatureName::daily_quest, rewards);
  }
  OnSaveData.Invoke();
  // The flight starts where the reward icons are, or at the row itself when they have no parent;
  // SwitchButtonActive hides that parent afterwards.
  const engine::GameObject* from = itemSpawnerParent != nullptr ? itemSpawnerParent : &gameObject();
  FlyRewardsToHeader(rewards, from->transform().position());
  SwitchButtonActive(true);
}

void DailyQuestItemUI::SwitchButtonActive(bool claimed) {
  if (claimButton != nullptr) claimButton->gameObject().SetActive(!claimed);
  SetActive(claimTxt, !claimed);
  SetActive(itemSpawnerParent, !claimed);
  SetActive(claimedButton, claimed);
}

// ---- the popup

void PopupDailyReward::Init() {
  BasePopup::Init();
  // Has to come before OnPopupSpawned: listeners may set the real progress during that call, and
  // this neutral state would overwrite it.
  if (progressDailyRewardItems != nullptr) progressDailyRewardItems->SetProgress(-1);
  OnPopupSpawned.Invoke(this);
  headerSettings = UI::PopupHeader::CoinsLeftLivesRight();
}

void PopupDailyReward::Show(std::any data) {
  BasePopup::Show(std::move(data));
  UI::PopupHeader::Switch(headerSettings, true);
}

void PopupDailyReward::Hide() {
  // Read before the base hides the popup. Hiding one that is already hidden must not switch the
  // header back a second time, since Show switched it once.
  const bool wasShown = !IsHide();
  BasePopup::Hide();
  if (wasShown) UI::PopupHeader::SwitchPrevious(true);
}

void PopupDailyReward::OnClickClose() {
  Feedback();
  Hide();
}

void PopupDailyReward::ShowDailyRewardPanel() {
  Feedback();
  SetActive(dailyRewardActiveTabImg, true);
  SetActive(dailyQuestActiveTabImg, false);
  // The quest panel leaves to the right and, on the other tab, the daily panel leaves to the left,
  // so the two seem to lie side by side.
  ChangeContentPanel(dailyPanel, questPanel, 0, 1120);
}

void PopupDailyReward::ShowDailyQuestPanel() {
  Feedback();
  SetActive(dailyRewardActiveTabImg, false);
  SetActive(dailyQuestActiveTabImg, true);
  ChangeContentPanel(questPanel, dailyPanel, 0, -1120);
}

void PopupDailyReward::ChangeContentPanel(engine::CanvasGroup* active, engine::CanvasGroup* inactive, float activeX,
                                          float inactiveX) {
  engine::Tweens::Kill(kPanelTween);
  const auto slide = [](engine::CanvasGroup* group, float alpha, float x) {
    if (group == nullptr) return;
    engine::Tweens::Fade(*group, alpha, 0.5f).SetId(kPanelTween);
    // The slide changes x alone and keeps the panel's current height.
    engine::RectTransform& rect = *group->gameObject().rectTransform();
    engine::Tweens::AnchorPos(rect, {x, rect.anchoredPosition.y}, 0.5f).SetId(kPanelTween);
  };
  slide(active, 1, activeX);
  slide(inactive, 0, inactiveX);
}

// The manager must not be null. It is kept twice: the raw pointer is what gets called, and the
// handle tells whether the object still exists. The listeners added here are the ones OnDestroy
// removes.
void PopupDailyReward::BindDependencies(DailyRewardManager* manager) {
  dailyRewardProvider = manager;
  rewardManager_ = engine::Handle<DailyRewardManager>(manager);
  manager->OnClaimedWatchAdReward.Add(Listener(this, &PopupDailyReward::OnClaimedWatchAdReward_UpdateWatchAdsProgress));
  manager->OnClaimedReward.Add(Listener(this, &PopupDailyReward::OnClaimedFreeReward_AnimateFlyingParticle));
}

void PopupDailyReward::InitRewards(const std::vector<DailyRewardItem>& rows) {
  if (progressDailyRewardItems != nullptr && itemSOConfig) progressDailyRewardItems->InitItems(*itemSOConfig, rows);
}

// numClaimed is a count. With 3 claimed, updating all items makes cell 3 ready; otherwise it
// becomes index 2, so cells 0 to 2 are claimed and none is ready until a later update.
void PopupDailyReward::UpdateProgressState(int numClaimed, bool isAnimation, bool updateAllItem) {
  if (dailyRewardProgressMark != nullptr) dailyRewardProgressMark->AnimateProgress(numClaimed, isAnimation);
  if (progressDailyRewardItems == nullptr) return;
  if (updateAllItem)
    progressDailyRewardItems->SetProgress(numClaimed);
  else
    progressDailyRewardItems->UpdateProgress(numClaimed - 1);
}

void PopupDailyReward::OnClaimedWatchAdReward_UpdateWatchAdsProgress(int numClaimed, bool updateAllItem) {
  UpdateProgressState(numClaimed, true, updateAllItem);
}

void PopupDailyReward::OnClaimedFreeReward_AnimateFlyingParticle(std::vector<Item> rewards, int idx) {
  engine::Vector3 from = transform().position();
  // An index outside the cells makes the icons fly from the popup's own position.
  if (progressDailyRewardItems != nullptr && idx >= 0 && static_cast<std::size_t>(idx) < progressDailyRewardItems->items.size())
    from = progressDailyRewardItems->items[static_cast<std::size_t>(idx)]->transform().position();
  FlyRewardsToHeader(rewards, from);
}

void PopupDailyReward::ClaimDailyReward() {
  // The handle is tested because the raw pointer is not cleared when the manager is destroyed.
  if (dailyRewardProvider != nullptr && rewardManager_) dailyRewardProvider->ClaimReward();
}

void PopupDailyReward::BindSecondDependencies(DailyQuestManager* manager) {
  questManager_ = engine::Handle<DailyQuestManager>(manager);
  manager->OnUpdateQuestProgress.Add(Listener(this, &PopupDailyReward::UpdateQuestUI));
}

// BindSecondDependencies has to run first: the handle copied here would otherwise be empty and the
// rows would refuse their claims. Each call appends rows and removes none.
void PopupDailyReward::InitDailyQuest(const std::vector<UserQuestData>& quests) {
  if (!dailyQuestPf) return;
  engine::Handle<DailyQuestManager> manager = questManager_;
  for (const UserQuestData& quest : quests) {
    DailyQuestItemUI* row = engine::Instantiate(dailyQuestPf, questLineParent);
    // False when the manager is gone, so the row pays nothing that could not be marked as claimed.
    row->claimQuest = [manager](const std::string& id) { return manager && manager->ClaimQuest(id); };
    row->InitQuestItem(quest, itemSOConfig);
    questSpawned.push_back(row);
    row->OnSaveData.Add(Listener(this, &PopupDailyReward::SaveQuestData));
  }
}

void PopupDailyReward::UpdateQuestUI(std::string questId) {
  DailyQuestManager* manager = questManager_.get();
  if (manager == nullptr) return;
  // The row gets a copy of the manager's current quest; an id unknown to the manager or without a
  // row changes nothing.
  const auto& quests = manager->data->userQuestData;
  const auto quest = std::find_if(quests.begin(), quests.end(), [&](const UserQuestData& q) { return q.questId == questId; });
  if (quest == quests.end()) return;
  for (DailyQuestItemUI* row : questSpawned)
    if (row->data.questId == questId) {
      row->UpdateData(*quest);
      return;
    }
}

void PopupDailyReward::OnDestroy() {
  // A manager destroyed earlier gives null here and there is nothing to remove. On a living one
  // the listeners must go, or it would keep calls into a destroyed popup.
  if (DailyRewardManager* manager = rewardManager_.get()) {
    manager->OnClaimedWatchAdReward.Remove(Listener(this, &PopupDailyReward::OnClaimedWatchAdReward_UpdateWatchAdsProgress));
    manager->OnClaimedReward.Remove(Listener(this, &PopupDailyReward::OnClaimedFreeReward_AnimateFlyingParticle));
  }
  if (DailyQuestManager* manager = questManager_.get())
    manager->OnUpdateQuestProgress.Remove(Listener(this, &PopupDailyReward::UpdateQuestUI));
  BasePopup::OnDestroy();
}

}  // namespace Velmora::Features::DailyReward
