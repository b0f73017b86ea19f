#pragma once
// LuckySpinManager: the lucky wheel's manager. It loads the configuration and
// the record, owns the rules service, keeps the per-weekday counters of free
// and advertisement spins on the one day rule (kit/core/game_day.hpp), and
// wires the wheel's popup and home icon when they are created.
//
// The free spin is counted per weekday as before and, besides, by the day of
// the last free spin (FreeSpinDay): while the clock reads a day before it the
// wheel reads as on that day (its weekday, its counters, no free spin), so a
// clock moved back and forth or a switch to the web time never offers a
// second free spin for one real day.

#include <memory>
#include <utility>
#include <vector>

#include "game/features/lucky_spin/lucky_spin_config.hpp"
#include "game/features/lucky_spin/lucky_spin_service.hpp"
#include "game/features/lucky_spin/user_lucky_spin.hpp"
#include "kit/core/game_day.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::LuckySpin {

class LuckySpinIcon;
class PopupLuckySpin;

class LuckySpinManager : public SingletonComponent<LuckySpinManager> {
 public:
  std::shared_ptr<LuckySpinConfig> config =
      ShippedConfigByKey<LuckySpinConfig>(ZIDeroRor::Data::CONST::LUCKY_SPIN_CONFIG_PATH);
  std::shared_ptr<UserLuckySpin> data = std::make_shared<UserLuckySpin>(ZIDeroRor::Data::CONST::LUCKY_SPIN_DATA_PATH);
  std::unique_ptr<VelmoraLuckySpinService> luckySpinService;

  MulticastEvent<> OnUsedFreeSpin;
  MulticastEvent<std::vector<int>> OnUpdatedOneTimeRewards;
  MulticastEvent<int, int> OnLevelProgressUpdated;  // nothing raises it

  int GetTodayOfWeek() const { return GameDay::WeekdayIndex(Today()); }
  // Today as the wheel reads it: the last free spin's day while the clock is
  // behind it.
  std::int64_t Today() const;
  void CheckFreeSpin();
  bool UsedFreeSpinToday() const;
  // Books the free spin just made (the popup spins only while today's is
  // left).
  void FreeSpinClicked();
  bool CanAdSpins() const;
  void IncreaseAdSpin();
  void ResetAdSpin();
  int GetCurrentWatchAds() const;
  int GetSpinCost() const { return config->SpinCoinCost; }
  int GetAdsSpinCost() const { return config->WatchAdsCost; }
  bool CanSpin() const { return luckySpinService && luckySpinService->CanSpin(); }
  bool ShouldShowFirstTimeOnProgressFull() const { return data->ShouldShowFirstTimeOnProgressFull; }
  void UpdateShowFirstTimeOnProgressFullFlag(bool value);
  bool IsReachedExactNextUnlockLevel() const;
  void OnSpinAnimationCompleted_UpdateWheelSpinUI();
  void OnWin_AddLevelProgress() {}
  void SaveData() { data->Save(); }

  void OnScreenSpawned_SetupDependencies(PopupLuckySpin* popup);
  void OnIconSpawned_SetupDependencies(LuckySpinIcon* icon);

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  void OnFetchedTime();
  LuckySpin::DailyFreeSpin& Now() { return data->Weekday(GetTodayOfWeek()); }
  LuckySpin::DailyFreeSpin Now() const { return std::as_const(*data).Weekday(GetTodayOfWeek()); }

  GameDay::UnfetchedMoment freeSpinMoment_;
  bool subscribed_ = false;
};

}  // namespace Velmora::Features::LuckySpin
