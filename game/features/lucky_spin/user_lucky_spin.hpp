#pragma once
// UserLuckySpin: the wheel's saved record (a `.dat` record, asset key
// "UserLuckySpin"): the prizes won once, the spins made, and per weekday
// (Monday 0 … Sunday 6) the free spin left and the advertisements watched
// towards an advertisement spin. FreeSpinDay, the day stamp of the last free
// spin (kit/core/game_day.hpp; 0 before any), keeps a switch of clocks from
// giving two free spins in one day; a record without it reads as 0.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/ranges.hpp"
#include "engine/time/date_time.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::LuckySpin {

struct DailyFreeSpin {
  int dailyFreeSpin = 1;
  int dailyWatchAdsSpin = 0;
};
VELMORA_FIELDS(DailyFreeSpin, dailyFreeSpin, dailyWatchAdsSpin)
// One free spin a day; the advertisements up to the price of an advertisement spin.
VELMORA_RANGES(DailyFreeSpin, (dailyFreeSpin, 0, 1), (dailyWatchAdsSpin, 0, 100))

class UserLuckySpin : public ZIDeroRor::Data::QDDataAsset<UserLuckySpin> {
 public:
  static constexpr int kWeekdays = 7;

  int LevelProgress = 0;
  std::optional<std::vector<int>> OneTimeRewardIds;
  int TotalSpin = 0;
  bool ShouldShowFirstTimeOnProgressFull = false;
  std::vector<LuckySpin::DailyFreeSpin> DailyFreeSpin = std::vector<LuckySpin::DailyFreeSpin>(kWeekdays);
  int today = 0;
  std::int64_t FreeSpinDay = 0;

  explicit UserLuckySpin(std::string assetName = "UserLuckySpin") : QDDataAsset(std::move(assetName)) {}

  void Reset() override {
    TotalSpin = 0;
    LevelProgress = 0;
    OneTimeRewardIds.reset();
    ShouldShowFirstTimeOnProgressFull = false;
    today = 0;
    DailyFreeSpin.assign(kWeekdays, {});
    FreeSpinDay = 0;
  }
  // The entry of a weekday; a saved list short of seven entries is filled up.
  LuckySpin::DailyFreeSpin& Weekday(int index) {
    if (DailyFreeSpin.size() < kWeekdays) DailyFreeSpin.resize(kWeekdays);
    return DailyFreeSpin[static_cast<std::size_t>(index < 0 || index >= kWeekdays ? 0 : index)];
  }
  LuckySpin::DailyFreeSpin Weekday(int index) const {
    const std::size_t at = static_cast<std::size_t>(index < 0 || index >= kWeekdays ? 0 : index);
    return at < DailyFreeSpin.size() ? DailyFreeSpin[at] : LuckySpin::DailyFreeSpin{};
  }
};
VELMORA_FIELDS_WITH_BASE(UserLuckySpin, ZIDeroRor::Data::QDDataAsset<UserLuckySpin>, LevelProgress, OneTimeRewardIds,
                         TotalSpin, ShouldShowFirstTimeOnProgressFull, DailyFreeSpin, today, FreeSpinDay)
// A prize won once per slot of the wheel's hundred at most; an entry per weekday.
VELMORA_RANGES(UserLuckySpin, (LevelProgress, 0, engine::json::kAnyAmount), (OneTimeRewardIds, 0, 100),
               (TotalSpin, 0, engine::json::kAnyAmount), (DailyFreeSpin, 0, UserLuckySpin::kWeekdays), (today, 0, 6),
               (FreeSpinDay, engine::DateTime::MinUnixSeconds, engine::DateTime::MaxUnixSeconds))

}  // namespace Velmora::Features::LuckySpin
