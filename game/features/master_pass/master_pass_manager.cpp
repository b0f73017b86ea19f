/*
 * Turns won levels into ranks and ranks into payable rewards, and carries a season through its end
 * phase. A win arrives through the listener manager, AddProgress adds its points,
 * CheckLevelUpRankRecursive appends one Progress entry per completed rank, and the claim methods
 * set the flags in those entries before Pay saves and credits. The state lives in the shared
 * record `data`; views hear of changes through the events, so a newly spawned view is bound first
 * and then sent the current values. Subscribe and Unsubscribe must stay paired, because the static
 * events outlive the manager and their handlers capture it.
 */
#include "game/features/master_pass/master_pass_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/events/base_event.hpp"
#include "game/features/events/time_based_event.hpp"
#include "game/features/master_pass/master_pass_icon.hpp"
#include "game/features/master_pass/master_pass_popups.hpp"
#include "game/features/master_pass/panel_mini_master_pass.hpp"
#include "game/features/master_pass/screen_master_pass.hpp"
#include "game/features/premium_pass_tier.hpp"
#include "kit/core/collection_extensions.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::MasterPass {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

namespace {

constexpr const char* kScreenName = "ScreenMasterPass";

}  // namespace

engine::Task<void> MasterPassManager::OnInited() {
  // Without a shop or its config the id stays empty, and OnPackageTaken_ActivatePremiumPass then
  // matches no package.
  if (ShopManager::HasInstance() && ShopManager::Instance()->shopConfig != nullptr)
    premiumPackageId_ = ShopManager::Instance()->shopConfig->GoldPassPackageId;
  Subscribe();
  SetupMiniPanel();
  co_return;
}

void MasterPassManager::SetupMiniPanel() {
  if (!miniPanelTemplate) return;
  // The exchange empties the template, so a second call returns at the test above and no second
  // panel is made.
  PanelMiniMasterPass* panel = std::exchange(miniPanelTemplate, nullptr)(&gameObject());
  if (panel == nullptr) return;
  panel->BindDependencies(*this);
  panel->gameObject().SetActive(false);
  miniPanel_ = engine::Handle<PanelMiniMasterPass>(panel);
}

PanelMiniMasterPass* MasterPassManager::RequestMiniPanel(engine::GameObject* container) {
  PanelMiniMasterPass* panel = miniPanel_.get();
  // A manager without a template never gets a panel, so callers have to expect null here.
  if (panel == nullptr || container == nullptr) return nullptr;
  panel->gameObject().SetParent(container, false);
  panel->gameObject().SetActive(true);
  return panel;
}

void MasterPassManager::BindDependentFeatures() {
  if (tierBound_) return;
  tierBound_ = true;
  // The two flags and the extra hearts are a snapshot of this moment; a later activation reaches
  // the lives and the profile through the two events passed by address. OnNotifyChangeMaxHeart is
  // a member, so its address is good only while this manager exists.
  const PremiumPassTier tier{IsEventOngoing(), data->IsPremium, config->PremiumExtraHeart, &OnNotifyChangeMaxHeart,
                             &OnPremiumPassActivated};
  PremiumPassTier::OnBindLives.Invoke(tier);
  PremiumPassTier::OnBindProfile.Invoke(tier);
}

// Keeps the id of each handler, since Unsubscribe can remove a handler only by its id. A new
// subscription here needs its removal there.
void MasterPassManager::Subscribe() {
  takenHandler_ = ShopManager::OnPackageTaken.Add(
      std::function<void(std::string)>([this](std::string id) { OnPackageTaken_ActivatePremiumPass(std::move(id)); }));
  screenHandler_ = ScreenMasterPass::OnScreenSpawned.Add(
      std::function<void(ScreenMasterPass*)>([this](ScreenMasterPass* screen) { OnScreenSpawned_SetupDependencies(screen); }));
  // Armed before the show handler is added, so the first show of the screen finds it set.
  endSequenceArmed_ = true;
  screenShowHandler_ = ScreenMasterPass::OnScreenShow.Add(std::function<void()>([this] { ScreenMasterPass_OnScreenShow(); }));
  iconHandler_ = Events::SpawnedIcons<MasterPassIcon>::Bind(
      std::function<void(MasterPassIcon*)>([this](MasterPassIcon* icon) { OnIconSpawned_SetupDependencies(icon); }));
  goldPassHandler_ = PopupGoldPass::OnPopupSpawned.Add(
      std::function<void(PopupGoldPass*)>([this](PopupGoldPass* popup) { OnPopupSpawned_SetupDependencies(popup); }));
  endOfSessionHandler_ = PopupEndOfSessionMasterPass::OnPopupSpawned.Add(std::function<void(PopupEndOfSessionMasterPass*)>(
      [this](PopupEndOfSessionMasterPass* popup) { OnEndOfSessionPopupSpawned_SetupDependencies(popup); }));
  bonusCaseHandler_ = PopupBonusCaseMasterPass::OnPopupSpawned.Add(std::function<void(PopupBonusCaseMasterPass*)>(
      [this](PopupBonusCaseMasterPass* popup) { PopupBonusCaseMasterPass_OnPopupSpawned(popup); }));
  subscribed_ = true;
}

void MasterPassManager::Unsubscribe() {
  if (!subscribed_) return;
  ShopManager::OnPackageTaken.Remove(takenHandler_);
  ScreenMasterPass::OnScreenSpawned.Remove(screenHandler_);
  ScreenMasterPass::OnScreenShow.Remove(screenShowHandler_);
  Events::SpawnedIcons<MasterPassIcon>::OnIconSpawned.Remove(iconHandler_);
  PopupGoldPass::OnPopupSpawned.Remove(goldPassHandler_);
  PopupEndOfSessionMasterPass::OnPopupSpawned.Remove(endOfSessionHandler_);
  PopupBonusCaseMasterPass::OnPopupSpawned.Remove(bonusCaseHandler_);
  subscribed_ = false;
}

void MasterPassManager::OnDestroy() {
  Unsubscribe();
  StopListeningForDeactivation();
  // The listener is built again from the same object and method, which is what identifies the one
  // that was registered.
  if (winRegistered_)
    ListenerManager::Instance().Unregister(ListenType::RequestUpdateMasterPassOnWin,
                                           Listener(this, &MasterPassManager::OnWin_AddProgress));
  winRegistered_ = false;
  SingletonComponent::OnDestroy();
}

// The unlock level itself counts: at LevelUnlock 5, level 5 passes and level 4 does not.
// AddProgress asks this, but the claim methods do not, so earned rewards can still be collected in
// the end phase.
bool MasterPassManager::CanClaimLeafe() const {
  return data->State == Status::Ongoing && UserDataManager::HasInstance() &&
         UserDataManager::Instance()->CurrentLevel() >= config->LevelUnlock;
}

void MasterPassManager::AddProgress(int points) {
  // Zero and negative points stop here, so the two sums below never shrink through this method.
  if (!CanClaimLeafe() || points <= 0) return;
  data->CurrentPoints = engine::AddToBalance(data->CurrentPoints, points);
  // CurrentPoints is used up as ranks complete; this total keeps every point counted and is what
  // FinalBonusCoins multiplies.
  data->TotalLevelPassed = engine::AddToBalance(data->TotalLevelPassed, points);
  CheckLevelUpRankRecursive();
  // Saved even when the rank check returns early, so points after the last rank are kept too.
  // Listeners of OnRankCompleted run before this save.
  data->Save();
}

// Completes ranks until the points no longer suffice. With ranks of 3, 3 and 3 and 10 points, the
// first pass leaves 7 at rank 1, the second 4 at rank 2, and the third takes the last-rank branch,
// which cuts 4 to 3. Progress then has three entries and CurrentRank stays at 2, the last index.
void MasterPassManager::CheckLevelUpRankRecursive() {
  const int ranks = config->RankCount();
  if (ranks == 0) return;
  if (data->CurrentRank >= ranks - 1 && data->CurrentPoints >= config->GetRequiredPointForLastRank()) {
    if (data->CompletedRanks() >= ranks) return;  // everything is complete: later points only add up
    // The last rank has no successor to carry a surplus into, so the points rest at exactly the
    // requirement and the bar reads full.
    data->CurrentPoints = config->GetRequiredPointForLastRank();
    if (!data->Progress) data->Progress.emplace();
    data->Progress->push_back({});
    OnRankCompleted.Invoke(data->CurrentRank, data->Progress->back(), data->IsPremium);
    InvokeNotifyAvailableClaimableRewards();
  } else {
    const int required = config->GetRequiredPointForRank(data->CurrentRank);
    if (data->CurrentPoints >= required) {
      // The surplus carries over into the next rank, and the recursive call below tests it against
      // that rank's own requirement.
      data->CurrentPoints -= required;
      data->CurrentRank = std::clamp(data->CurrentRank + 1, 0, ranks - 1);
      if (!data->Progress) data->Progress.emplace();
      data->Progress->push_back({});
      // CurrentRank has already moved on, so the rank just completed is one less. The last-rank
      // branch does not move it and passes it unchanged.
      OnRankCompleted.Invoke(data->CurrentRank - 1, data->Progress->back(), data->IsPremium);
      InvokeNotifyAvailableClaimableRewards();
      CheckLevelUpRankRecursive();
    }
  }
  // Reached once for each level of recursion as the calls return, so a win that completes several
  // ranks repeats the same final values to the listeners.
  RaiseProgress();
}

void MasterPassManager::RaiseProgress() {
  OnProgressUpdated.Invoke(data->CurrentPoints, config->GetRequiredPointForRank(data->CurrentRank), data->CurrentRank);
}

void MasterPassManager::CompleteCurrentRank() {
  if (data->CompletedRanks() >= config->RankCount()) return;
  // With 2 of 5 points held, 3 are added. They go through AddProgress, so they also count in the
  // season's total and are refused when the season does not run.
  const int missing = config->GetRequiredPointForRank(data->CurrentRank) - data->CurrentPoints;
  AddProgress(std::max(missing, 0));
}

// The caller must have set its claimed flag already, because the first save here writes the record
// as it stands.
void MasterPassManager::Pay(const Items& items, const Items& reported) {
  // Held until the function returns, so both saves land as one commit. Ending its scope earlier
  // would let the claim reach the disk without its payment.
  auto commit = ZIDeroRor::Data::data_store::Together();
  data->Save();
  if (UserDataManager::HasInstance()) {
    UserDataManager::Instance()->Claim(items);
    UserDataManager::Instance()->Save();
  }
  if (ZIDeroRor::AnalyticsManager::HasInstance())
    ZIDeroRor::AnalyticsManager::Instance()->KW_Track_Feature_Reward(kScreenName, ZIDeroRor::FeatureName::master_pass,
                                                                     reported);
  for (const Item& item : items)
    if (item.Type == ItemType::Coin)
      ListenerManager::Instance().Broadcast(ListenType::OnCoinCollected, std::cref(item.Amount));
}

void MasterPassManager::ClaimFree(int rank) {
  // The upper bound is within both Progress and the configured Items, which makes the two index
  // accesses below valid. With no completed rank it refuses any index.
  if (rank < 0 || rank >= ClaimableRanks()) return;
  MasterPassItemStatus& status = (*data->Progress)[static_cast<std::size_t>(rank)];
  if (status.IsFreeClaimed) return;
  const Items items = config->Items[static_cast<std::size_t>(rank)].FreeReward;
  // Set before Pay, which saves the record: in the other order the saved record would still offer
  // the reward.
  status.IsFreeClaimed = true;
  Pay(items, items);
  OnClaimedFreePassItem.Invoke(rank, items);
  InvokeNotifyAvailableClaimableRewards();
}

void MasterPassManager::ClaimPremium(int rank) {
  // The season's state is not asked, so a gold pass activated in the end phase still opens the
  // premium rewards of the completed ranks.
  if (!data->IsPremium || rank < 0 || rank >= ClaimableRanks()) return;
  MasterPassItemStatus& status = (*data->Progress)[static_cast<std::size_t>(rank)];
  if (status.IsPremiumClaimed) return;
  const Items items = config->Items[static_cast<std::size_t>(rank)].PremiumReward;
  status.IsPremiumClaimed = true;
  Pay(items, items);
  OnClaimedPremiumPassItem.Invoke(rank, items);
  InvokeNotifyAvailableClaimableRewards();
}

// Collects what is open on the completed ranks and pays it as one sum. With rank 0 fully claimed
// and rank 1 holding 20 free and 200 premium coins, a premium player gets 220 in one payment.
void MasterPassManager::ClaimAllAvailable() {
  const bool premium = data->IsPremium;
  std::vector<int> ranks;
  CollectionExtensions::ItemAmountMap sums;
  const int completed = ClaimableRanks();
  for (int index = 0; index <= data->CurrentRank && index < completed; ++index) {
    MasterPassItemStatus& status = (*data->Progress)[static_cast<std::size_t>(index)];
    // Without the premium tier a rank whose free reward is taken still passes this test, since its
    // premium flag is unset. It is then listed in `ranks` but adds nothing to the sums.
    if (status.IsFreeClaimed && status.IsPremiumClaimed) continue;
    ranks.push_back(index);
    const MasterPassItem& item = config->Items[static_cast<std::size_t>(index)];
    if (!status.IsFreeClaimed) {
      CollectionExtensions::Join(sums, item.FreeReward);
      status.IsFreeClaimed = true;
    }
    if (premium && !status.IsPremiumClaimed) {
      CollectionExtensions::Join(sums, item.PremiumReward);
      status.IsPremiumClaimed = true;
    }
  }
  const Items items = CollectionExtensions::ToItemList(sums);
  Pay(items, items);
  OnClaimedAllAvailableRewards.Invoke(ranks, items, premium);
  OnNotifyAvailableRewardsCount.Invoke(0);
  RewardsCanClaimCount = 0;
}

void MasterPassManager::ClaimFinalReward() {
  if (data->IsClaimedFinalReward || data->State != Status::Ended || !data->IsPremium) return;
  const Item reward{ItemType::Coin, FinalBonusCoins()};
  data->IsClaimedFinalReward = true;
  // The player receives the computed coins, while analytics is told the configured FinalRewards.
  Pay({reward}, config->FinalRewards);
  OnClaimedFinalRewards.Invoke(reward);
  InvokeNotifyAvailableClaimableRewards();
}

int MasterPassManager::FinalBonusCoins() const {
  // The floor keeps a negative product from being paid out as a debit.
  return std::max(0, engine::SaturatingMultiply(data->TotalLevelPassed, config->CoinRewardPerLevel));
}

// Three completed ranks over a list shortened to one give 1; two completed ranks of ten give 2.
int MasterPassManager::ClaimableRanks() const { return std::min(data->CompletedRanks(), config->RankCount()); }

// Counts free and premium rewards separately: two completed ranks with one free reward taken give
// 1, or 3 with the premium tier. The result is also stored in RewardsCanClaimCount, which
// ShowEndOfSessionPopup reads later. The final bonus is not part of it.
int MasterPassManager::GetCurrentRewardsCanClaimCount() {
  int count = 0;
  for (int index = 0; index < ClaimableRanks(); ++index) {
    const MasterPassItemStatus& status = (*data->Progress)[static_cast<std::size_t>(index)];
    count += (status.IsFreeClaimed ? 0 : 1) + (data->IsPremium && !status.IsPremiumClaimed ? 1 : 0);
  }
  RewardsCanClaimCount = count;
  return count;
}

void MasterPassManager::InvokeNotifyAvailableClaimableRewards() {
  int count = GetCurrentRewardsCanClaimCount();
  // The final bonus raises only the announced number; RewardsCanClaimCount keeps the track's
  // rewards alone.
  if (data->State == Status::Ended && data->IsPremium && !data->IsClaimedFinalReward) ++count;
  OnNotifyAvailableRewardsCount.Invoke(count);
}

void MasterPassManager::ActivatePremiumPass() {
  // The guard spans the listeners' work as well, so what they save while the tier is being
  // switched on belongs to the same commit.
  auto commit = ZIDeroRor::Data::data_store::Together();
  if (data->IsPremium) return;
  data->SetPremiumPass();
  data->Save();
  OnNotifyUnlockPremiumItems.Invoke(data->CurrentRank);
  // The maximum must rise before OnPremiumPassActivated goes out, because the lives are filled on
  // activation and would otherwise be filled to the old maximum.
  OnNotifyChangeMaxHeart.Invoke(config->PremiumExtraHeart);
  OnPremiumPassActivated.Invoke();
  InvokeNotifyAvailableClaimableRewards();
}

// Does not switch the tier on itself: the shop announces the package through OnPackageTaken, and
// that handler activates it.
void MasterPassManager::TakePremiumPass() {
  if (data->IsPremium || !ShopManager::HasInstance()) return;
  ShopManager::Instance()->TakePackage(premiumPackageId_, false);
}

void MasterPassManager::OnPackageTaken_ActivatePremiumPass(std::string packageId) {
  if (!premiumPackageId_.empty() && packageId == premiumPackageId_) ActivatePremiumPass();
}

void MasterPassManager::RegisterMainEventsOnEntryPoint() {
  // A second registration would count each win twice.
  if (winRegistered_) return;
  ListenerManager::Instance().Register(ListenType::RequestUpdateMasterPassOnWin,
                                       Listener(this, &MasterPassManager::OnWin_AddProgress));
  winRegistered_ = true;
}

void MasterPassManager::EnterEndPhase() {
  if (data->State == Status::Ended) return;
  data->State = Status::Ended;
  data->ShouldShowFinalRewards = true;
  // Saved before anyone is told, so the ended state is on record when the listeners act on it.
  data->Save();
  OnMasterPassEnded.Invoke(data->IsClaimedFinalReward);
  if (winRegistered_)
    ListenerManager::Instance().Unregister(ListenType::RequestUpdateMasterPassOnWin,
                                           Listener(this, &MasterPassManager::OnWin_AddProgress));
  winRegistered_ = false;
  // Comes after the state change, because the final bonus enters the count only once the state is
  // Ended.
  InvokeNotifyAvailableClaimableRewards();
}

void MasterPassManager::OnEventDeactive_EnterEndPhase(Events::BaseEvent* event) {
  (void)event;
  StopListeningForDeactivation();
  EnterEndPhase();
}

void MasterPassManager::StopListeningForDeactivation() {
  // A handler id of 0 stands for no subscription, which also makes a repeated call harmless.
  if (deactiveSource_ != nullptr && deactiveHandler_ != 0) deactiveSource_->OnEventDeactive.Remove(deactiveHandler_);
  ForgetDeactivationSource();
}

void MasterPassManager::ListenForDeactivation(Events::BaseEvent& event) {
  // One subscription at a time: while one is held, a call with another event changes nothing.
  if (deactiveHandler_ != 0) return;
  deactiveSource_ = &event;
  deactiveHandler_ = event.OnEventDeactive.Add(
      std::function<void(Events::BaseEvent*)>([this](Events::BaseEvent* ended) { OnEventDeactive_EnterEndPhase(ended); }));
}

engine::Task<bool> MasterPassManager::ShowEndOfSessionPopup() {
  // Relies on the count last stored by GetCurrentRewardsCanClaimCount, so an open final bonus
  // alone does not bring up this popup.
  if (data->State != Status::Ended || RewardsCanClaimCount <= 0) co_return false;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing())
    co_await ui->ShowPopupAndWaitForHideAsync<PopupEndOfSessionMasterPass>();
  co_return true;
}

// A player without premium is offered the gold pass first. Returns true when at least one popup
// was shown.
engine::Task<bool> MasterPassManager::ShowBonusCasePopup() {
  if (data->State != Status::Ended || data->IsClaimedFinalReward) co_return false;
  auto* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  if (ui == nullptr) co_return false;
  if (!data->IsPremium) {
    co_await ui->ShowPopupAndWaitForHideAsync<PopupGoldPass>();
    // Read again after the wait, since the pass may have been bought while the popup was open;
    // only then does the bonus popup follow.
    if (!data->IsPremium) co_return true;
  }
  co_await ui->ShowPopupAndWaitForHideAsync<PopupBonusCaseMasterPass>();
  co_return true;
}

void MasterPassManager::ScreenMasterPass_OnScreenShow() {
  if (!endSequenceArmed_) return;
  endSequenceArmed_ = false;  // the first show of a run only, whatever the state
  RunEndOfSeasonSequence().Forget();
}

// A member coroutine: the manager lives for the whole run.
engine::Task<void> MasterPassManager::RunEndOfSeasonSequence() {
  co_await engine::Delay(500);
  const bool shown = co_await ShowEndOfSessionPopup();
  if (shown) co_await engine::Delay(1000);
  co_await ShowBonusCasePopup();
}

void MasterPassManager::ResetMasterPass() {
  data->Reset();
  data->Save();
}

void MasterPassManager::OnScreenSpawned_SetupDependencies(ScreenMasterPass* screen) {
  // Must come before the two notices, which repeat the current values so that the new screen does
  // not wait for the next change. All other subscribers hear them again as well.
  screen->BindDependencies(*this, timer);
  RaiseProgress();
  InvokeNotifyAvailableClaimableRewards();
}

void MasterPassManager::OnIconSpawned_SetupDependencies(MasterPassIcon* icon) {
  icon->BindDependencies(*this, timer);
  RaiseProgress();
  InvokeNotifyAvailableClaimableRewards();
}

void MasterPassManager::OnPopupSpawned_SetupDependencies(PopupGoldPass* popup) { popup->BindDependencies(*this, timer); }

void MasterPassManager::OnEndOfSessionPopupSpawned_SetupDependencies(PopupEndOfSessionMasterPass* popup) {
  // The popup gets the manager as its claim interface, so its claims pass through the same flag
  // tests as those of the track.
  popup->claimItemProvider = this;
}

void MasterPassManager::PopupBonusCaseMasterPass_OnPopupSpawned(PopupBonusCaseMasterPass* popup) {
  popup->claimItemProvider = this;
}

}  // namespace Velmora::Features::MasterPass
