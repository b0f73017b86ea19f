#pragma once
// DailyRewardManager: the week of daily login rewards. Each claim pays the
// next row of the configuration's DailyRewards and stamps today (the one day
// rule of kit/core/game_day.hpp). At its start the week restarts when its
// claims did not begin on consecutive days or when seven were made. It waits
// for the web time unless the configuration's UseLocalTime says not to; until
// then it is not ready and nothing can be claimed.
//
// A claim is refused (logged, nothing paid) unless the manager is ready, a
// claim is possible today and the week has a row left for it; the claim is
// saved before the rewards are granted, so a kill in between never pays a
// day twice.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/daily_reward/daily_reward_config.hpp"
#include "game/features/daily_reward/user_daily_reward.hpp"
#include "kit/core/game_day.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/qd_timer.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/item.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::DailyReward {

class DailyRewardIcon;
class PopupDailyReward;

// What the daily popup claims through.
class IDailyRewardProvider {
 public:
  virtual ~IDailyRewardProvider() = default;
  // True when the day was paid.
  virtual bool ClaimReward() = 0;
};

class DailyRewardManager : public SingletonComponent<DailyRewardManager>, public IDailyRewardProvider {
 public:
  // A week has at most this many claims.
  static constexpr int kDaysInWeek = 7;

  // The shipped configuration (by key "DailyRewardConfig"), the instance the
  // remote values overwrite.
  std::shared_ptr<DailyRewardConfig> config =
      ShippedConfigByKey<DailyRewardConfig>(ZIDeroRor::Data::CONST::DAILY_REWARD_CONFIG_PATH);
  std::shared_ptr<UserDailyReward> data =
      std::make_shared<UserDailyReward>(ZIDeroRor::Data::CONST::DAILY_REWARD_USER_DATA_PATH);
  bool IsReady = false;

  // What can be claimed may have changed.
  MulticastEvent<> OnUpdatedRemainingRewardsToClaim;
  // After a claim: the new number of claims, and false.
  MulticastEvent<int, bool> OnClaimedWatchAdReward;
  // After a claim: the row paid and its index.
  MulticastEvent<std::vector<ZIDeroRor::Data::Item>, int> OnClaimedReward;
  // The watch-ad claim's unlock and a free claim with its cooldown timer:
  // listeners may follow them, but the week's claims raise neither.
  MulticastEvent<> UnlockClaimWatchAdReward;
  MulticastEvent<std::shared_ptr<ZIDeroRor::QDUtilities::QDTimer>> OnClaimedFreeReward;

  bool CheckCanClaimDailyReward() const;
  bool ClaimReward() override;
  int ClaimedDays() const { return static_cast<int>(data->DaysClaimReward.size()); }
  bool IsUnlock() const;
  bool FirstTimeActiveEvent() const { return data->firstTimeActiveEvent; }
  void CheckAndUnactiveFirstTimeShow();
  // Restarts the week now (no flow calls it).
  void ResetClaimProgress();

  void OnIconSpawned_SetupDependencies(DailyRewardIcon* icon);
  void OnPopupSpawned_SetupDependencies(PopupDailyReward* popup);

 protected:
  engine::Task<void> OnInited() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void OnFetchedTimeFirst();
  void OnFetchedTime();
  void Initialize();
  void SetupRewardSystem();
  bool EndOfWeek() const { return ClaimedDays() >= kDaysInWeek; }
  bool HasThreeConsecutiveDays() const;
  void RefreshUserDailyRewardData();
  // Today as the week reads it: the last claim's day while the clock is
  // behind it (the day rule).
  std::int64_t Today() const;
  void StartPostClaimTimer();

  std::shared_ptr<ZIDeroRor::QDUtilities::QDTimer> timer;
  GameDay::UnfetchedMoment lastClaimMoment_;
  bool subscribed_ = false;
};

}  // namespace Velmora::Features::DailyReward
