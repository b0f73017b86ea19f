/*
 * Runs the week over a saved list of day stamps, one per claim, whose length is both the number of
 * claims and the index of the next reward row. OnInited loads the record, subscribes to the popup,
 * the icon and the time fetch, and reaches Initialize at once or at the first fetch. Initialize
 * settles whether the week restarts before it sets IsReady, which ClaimReward requires. A claim
 * stamps the day, pays the row and then raises the events that tell listeners.
 */
#include "game/features/daily_reward/daily_reward_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/daily_reward/daily_reward_icon.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::DailyReward {

namespace {

using ZIDeroRor::Data::UserDataManager;

constexpr const char* kScreen = "PopupDailyReward";

}  // namespace

engine::Task<void> DailyRewardManager::OnInited() {
  // A record that does not read is kept aside by the store and the week
  // starts afresh: a damaged file never stops the game's start.
  co_await ZIDeroRor::Data::InitAndLoad(data);
  // An inactive configuration ends the manager before it subscribes to anything, so subscribed_
  // stays false for OnDestroy.
  if (!config->IsActive) {
    engine::Destroy(&gameObject());
    co_return;
  }
  PopupDailyReward::OnPopupSpawned.Add(Listener(this, &DailyRewardManager::OnPopupSpawned_SetupDependencies));
  DailyRewardIcon::OnIconSpawned.Add(Listener(this, &DailyRewardManager::OnIconSpawned_SetupDependencies));
  subscribed_ = true;
  // This listener stays for later fetches too, unlike OnFetchedTimeFirst, which removes itself
  // when it runs.
  RealTimeUtility::OnFetchedSuccess.Add(Listener(this, &DailyRewardManager::OnFetchedTime));
  if (config->UseLocalTime || RealTimeUtility::HasFetched())
    Initialize();
  else
    RealTimeUtility::OnFetchedSuccess.Add(Listener(this, &DailyRewardManager::OnFetchedTimeFirst));
  // An icon made before the manager (the home screen is built early) is
  // bound now.
  if (DailyRewardIcon* icon = engine::Find<DailyRewardIcon>()) OnIconSpawned_SetupDependencies(icon);
}

void DailyRewardManager::OnFetchedTimeFirst() {
  RealTimeUtility::OnFetchedSuccess.Remove(Listener(this, &DailyRewardManager::OnFetchedTimeFirst));
  Initialize();
}

// The day rule at a fetch: a claim made before it belongs to the day the web
// time gives that moment when that day is later; a claim never moves back.
void DailyRewardManager::OnFetchedTime() {
  // Nothing is written when no claim waits for a fetched day, when the list is empty (the week may
  // have restarted since the claim) or when the last stamp is not earlier than the fetched day.
  if (const std::optional<std::int64_t> claimed = lastClaimMoment_.TakeFetchedDay();
      claimed && !data->DaysClaimReward.empty() && GameDay::IsPast(data->DaysClaimReward.back(), *claimed)) {
    data->DaysClaimReward.back() = *claimed;
    data->Save();
  }
  OnUpdatedRemainingRewardsToClaim.Invoke();
}

// With a last stamp on the 23rd and a clock set back to the 22nd this gives the 23rd, so
// CheckCanClaimDailyReward answers false and a new stamp is never earlier than the one before it.
std::int64_t DailyRewardManager::Today() const {
  const std::int64_t today = GameDay::Today();
  return data->DaysClaimReward.empty() ? today : GameDay::Latest(data->DaysClaimReward.back(), today);
}

void DailyRewardManager::Initialize() {
  // The week is settled first, so no claim can be stamped into a list that is about to be reset.
  // Listeners called from here still see IsReady false.
  SetupRewardSystem();
  IsReady = true;
}

void DailyRewardManager::SetupRewardSystem() {
  // Both tests are needed: seven claims on consecutive days pass the first one, and only EndOfWeek
  // restarts them.
  if (!HasThreeConsecutiveDays() || EndOfWeek()) RefreshUserDailyRewardData();
  OnUpdatedRemainingRewardsToClaim.Invoke();
}

// Reads no more than the first three stamps, so a gap after the third claim does not restart the
// week: days 21, 22, 23, 27 pass, while 21, 22, 25 fail because 25 is not 21 + 2. An empty list
// gives false, which only resets a week that has no claims.
bool DailyRewardManager::HasThreeConsecutiveDays() const {
  const std::vector<std::int64_t>& days = data->DaysClaimReward;
  if (days.empty()) return false;
  const std::int64_t d0 = GameDay::StampDay(days[0]);
  const std::int64_t today = GameDay::StampDay(Today());
  if (d0 == today) return true;
  // A single claim is measured against today: one made on the 21st holds on the 22nd and fails on
  // the 23rd.
  if (days.size() == 1) return d0 + 1 == today;
  const bool secondNext = GameDay::StampDay(days[1]) == d0 + 1;
  // With two claims today no longer matters; 21 and 22 still hold on the 25th.
  if (days.size() == 2) return secondNext;
  return secondNext && GameDay::StampDay(days[2]) == d0 + 2;
}

void DailyRewardManager::RefreshUserDailyRewardData() {
  // The flag is carried across Reset, so a new week does not undo what
  // CheckAndUnactiveFirstTimeShow has saved.
  const bool firstTime = data->firstTimeActiveEvent;
  data->Reset();
  data->firstTimeActiveEvent = firstTime;
  data->Save();
}

bool DailyRewardManager::CheckCanClaimDailyReward() const {
  const std::vector<std::int64_t>& days = data->DaysClaimReward;
  // A full week waits for the next start, which restarts it.
  if (days.size() >= static_cast<std::size_t>(kDaysInWeek)) return false;
  return days.empty() || GameDay::IsPast(days.back(), Today());
}

bool DailyRewardManager::ClaimReward() {
  // This local lives until the method returns, so the saves below, and those that listeners make
  // from the events at the end, happen within its scope.
  auto commit = ZIDeroRor::Data::data_store::Together();
  if (!IsReady) {
    engine::Log::Warning("[DailyRewardManager] Not ready; the claim is refused.");
    return false;
  }
  if (!CheckCanClaimDailyReward()) {
    engine::Log::Warning("[DailyRewardManager] Today's reward has been claimed; the claim is refused.");
    return false;
  }
  // The count before the new stamp is the row to pay. With two stamps the third claim pays row 2;
  // afterwards claims is 3 and OnClaimedReward gets index 2.
  const std::size_t row = data->DaysClaimReward.size();
  if (row >= config->DailyRewards.size()) {
    engine::Log::Error("[DailyRewardManager] No reward row " + std::to_string(row) + " in the configuration.");
    return false;
  }
  // The day's stamp and the rewards land in one commit: paid once or not at all.
  data->DaysClaimReward.push_back(Today());
  // Lets OnFetchedTime move this stamp later, should the web time put the claim on a later day.
  lastClaimMoment_.Note();
  data->Save();
  const int claims = static_cast<int>(data->DaysClaimReward.size());
  // A copy, so what is paid, tracked and passed to listeners stays the same list even if remote
  // values overwrite the configuration meanwhile.
  const std::vector<ZIDeroRor::Data::Item> rewards = config->DailyRewards[row].rewards;
  if (UserDataManager::HasInstance()) {
    UserDataManager::Instance()->Claim(rewards);
    UserDataManager::Instance()->Save();
  }
  if (ZIDeroRor::AnalyticsManager::HasInstance()) {
    ZIDeroRor::AnalyticsManager* analytics = ZIDeroRor::AnalyticsManager::Instance();
    analytics->KW_Track_Soft_Currency(kScreen, ZIDeroRor::SpendName::daily_reward, 1, rewards);
    analytics->KW_Track_Feature_Reward(kScreen, ZIDeroRor::FeatureName::daily_reward, rewards);
  }
  StartPostClaimTimer();
  OnClaimedWatchAdReward.Invoke(claims, false);
  OnClaimedReward.Invoke(rewards, claims - 1);
  OnUpdatedRemainingRewardsToClaim.Invoke();
  return true;
}

void DailyRewardManager::StartPostClaimTimer() {
  // The earlier timer goes first, so one timer at most belongs to the manager.
  if (timer) timer->Dispose();
  timer = ZIDeroRor::QDUtilities::QDTimer::Create(0, true, true);
  // The callback holds a handle because the timer is shared and may outlive the manager.
  engine::Handle<DailyRewardManager> held(this);
  timer->OnEnd = [held] {
    if (DailyRewardManager* alive = held.get()) {
      alive->OnUpdatedRemainingRewardsToClaim.Invoke();
      alive->data->Save();
    }
  };
}

bool DailyRewardManager::IsUnlock() const {
  return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() >= config->LevelUnlock;
}

void DailyRewardManager::CheckAndUnactiveFirstTimeShow() {
  data->firstTimeActiveEvent = false;
  data->Save();
}

void DailyRewardManager::ResetClaimProgress() {
  if (timer) timer->Complete();
  RefreshUserDailyRewardData();
  if (ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing())
    if (PopupDailyReward* popup = ui->GetExistPopup<PopupDailyReward>()) popup->UpdateProgressState(0, true, true);
}

void DailyRewardManager::OnIconSpawned_SetupDependencies(DailyRewardIcon* icon) {
  icon->BindDependencies(this);
  icon->Init();
  OnUpdatedRemainingRewardsToClaim.Invoke();
}

void DailyRewardManager::OnPopupSpawned_SetupDependencies(PopupDailyReward* popup) {
  popup->BindDependencies(this);
  popup->InitRewards(config->DailyRewards);
  // The popup can appear in the middle of a week, so it is drawn from the saved claims: after
  // five, with today's already made, it gets (5, true, false).
  const int claims = ClaimedDays();
  if (claims == 0)
    popup->UpdateProgressState(0, true, true);
  else
    popup->UpdateProgressState(claims, true, CheckCanClaimDailyReward());
}

void DailyRewardManager::OnApplicationPause(bool paused) {
  if (!paused && IsInitedSingleton() && timer) timer->Complete();
}

void DailyRewardManager::OnDestroy() {
  if (timer) timer->Dispose();
  // These two were added only past the IsActive test. The fetch listeners below are removed
  // without a check, even when OnFetchedTimeFirst was never added or has already removed itself.
  if (subscribed_) {
    PopupDailyReward::OnPopupSpawned.Remove(Listener(this, &DailyRewardManager::OnPopupSpawned_SetupDependencies));
    DailyRewardIcon::OnIconSpawned.Remove(Listener(this, &DailyRewardManager::OnIconSpawned_SetupDependencies));
  }
  RealTimeUtility::OnFetchedSuccess.Remove(Listener(this, &DailyRewardManager::OnFetchedTimeFirst));
  RealTimeUtility::OnFetchedSuccess.Remove(Listener(this, &DailyRewardManager::OnFetchedTime));
  SingletonComponent::OnDestroy();
}

}  // namespace Velmora::Features::DailyReward
