#include "game/features/lucky_spin/lucky_spin_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/lucky_spin/lucky_spin_icon.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::LuckySpin {

engine::Task<void> LuckySpinManager::OnInited() {
  // A record that does not read is kept aside by the store; the wheel starts
  // from a fresh one instead of failing the start.
  co_await ZIDeroRor::Data::InitAndLoad(data);
  if (!config->IsActive) {
    engine::Destroy(&gameObject());
    co_return;
  }
  luckySpinService = std::make_unique<VelmoraLuckySpinService>(config, data);
  PopupLuckySpin::OnScreenSpawned.Add(Listener(this, &LuckySpinManager::OnScreenSpawned_SetupDependencies));
  LuckySpinIcon::OnIconSpawned.Add(Listener(this, &LuckySpinManager::OnIconSpawned_SetupDependencies));
  RealTimeUtility::OnFetchedSuccess.Add(Listener(this, &LuckySpinManager::OnFetchedTime));
  subscribed_ = true;
  // An icon made before the manager (the home screen is built early) is
  // bound now.
  if (LuckySpinIcon* icon = engine::Find<LuckySpinIcon>()) OnIconSpawned_SetupDependencies(icon);
  co_await engine::Yield();
}

// The day rule at a fetch: a free spin used before it belongs to the day the
// web time gives that moment when that day is later (its booking moves
// along: the weekday it was booked on gets its spin back); it never moves
// back.
void LuckySpinManager::OnFetchedTime() {
  const std::optional<std::int64_t> used = freeSpinMoment_.TakeFetchedDay();
  if (used && data->FreeSpinDay != 0 && GameDay::IsPast(data->FreeSpinDay, *used)) {
    data->Weekday(GameDay::WeekdayIndex(data->FreeSpinDay)).dailyFreeSpin = 1;
    data->Weekday(GameDay::WeekdayIndex(*used)).dailyFreeSpin = 0;
    data->FreeSpinDay = *used;
    data->Save();
  }
  if (UsedFreeSpinToday()) OnUsedFreeSpin.Invoke();
}

std::int64_t LuckySpinManager::Today() const {
  const std::int64_t today = GameDay::Today();
  return data->FreeSpinDay == 0 ? today : GameDay::Latest(data->FreeSpinDay, today);
}

void LuckySpinManager::CheckFreeSpin() {
  const int day = GetTodayOfWeek();
  if (day != data->today) {
    if (data->today == 6)
      for (int i = 0; i < UserLuckySpin::kWeekdays; ++i) data->Weekday(i) = {};
    data->today = day;
    data->Save();
  }
  if (UsedFreeSpinToday()) OnUsedFreeSpin.Invoke();
}

bool LuckySpinManager::UsedFreeSpinToday() const {
  if (Now().dailyFreeSpin <= 0) return true;
  return data->FreeSpinDay != 0 && !GameDay::IsPast(data->FreeSpinDay, Today());
}

void LuckySpinManager::FreeSpinClicked() {
  // Booked on the weekday of now, which a popup shown across midnight may
  // not have noted yet.
  data->today = GetTodayOfWeek();
  LuckySpin::DailyFreeSpin& entry = data->Weekday(data->today);
  --entry.dailyFreeSpin;
  data->FreeSpinDay = Today();
  freeSpinMoment_.Note();
  data->ShouldShowFirstTimeOnProgressFull = true;
  data->Save();
  OnUsedFreeSpin.Invoke();
}

bool LuckySpinManager::CanAdSpins() const { return Now().dailyWatchAdsSpin >= config->WatchAdsCost; }

void LuckySpinManager::IncreaseAdSpin() {
  ++Now().dailyWatchAdsSpin;
  data->Save();
}

void LuckySpinManager::ResetAdSpin() {
  Now().dailyWatchAdsSpin = 0;
  data->Save();
}

int LuckySpinManager::GetCurrentWatchAds() const { return Now().dailyWatchAdsSpin; }

void LuckySpinManager::UpdateShowFirstTimeOnProgressFullFlag(bool value) {
  data->ShouldShowFirstTimeOnProgressFull = value;
  data->Save();
}

bool LuckySpinManager::IsReachedExactNextUnlockLevel() const {
  using ZIDeroRor::Data::UserDataManager;
  return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() == config->LevelUnlock;
}

void LuckySpinManager::OnSpinAnimationCompleted_UpdateWheelSpinUI() {
  OnUpdatedOneTimeRewards.Invoke(data->OneTimeRewardIds.value_or(std::vector<int>{}));
}

void LuckySpinManager::OnScreenSpawned_SetupDependencies(PopupLuckySpin* popup) {
  popup->BindDependencies(this);
  if (popup->drawRenderer != nullptr) popup->drawRenderer->InitItems(config->GetLuckySpinRewards(), data->OneTimeRewardIds);
  OnSpinAnimationCompleted_UpdateWheelSpinUI();
  popup->OnFreeSpinClicked.Add(Listener(this, &LuckySpinManager::FreeSpinClicked));
  popup->OnCheckFreeSpin.Add(Listener(this, &LuckySpinManager::CheckFreeSpin));
}

void LuckySpinManager::OnIconSpawned_SetupDependencies(LuckySpinIcon* icon) {
  icon->BindDependencies(this);
  icon->Init();
  icon->UpdateNotify();
}

void LuckySpinManager::OnDestroy() {
  if (luckySpinService) luckySpinService->Dispose();
  if (subscribed_) {
    PopupLuckySpin::OnScreenSpawned.Remove(Listener(this, &LuckySpinManager::OnScreenSpawned_SetupDependencies));
    LuckySpinIcon::OnIconSpawned.Remove(Listener(this, &LuckySpinManager::OnIconSpawned_SetupDependencies));
    RealTimeUtility::OnFetchedSuccess.Remove(Listener(this, &LuckySpinManager::OnFetchedTime));
  }
  SingletonComponent::OnDestroy();
}

}  // namespace Velmora::Features::LuckySpin
