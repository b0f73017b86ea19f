#pragma once
// UserDailyReward: the saved week of login claims (a `.dat` record, asset key
// "UserDailyReward"): one day stamp per claim, oldest first (the Unix seconds
// of 00:00 UTC of the claim's day, kit/core/game_day.hpp).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/ranges.hpp"
#include "engine/time/date_time.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::DailyReward {

class UserDailyReward : public ZIDeroRor::Data::QDDataAsset<UserDailyReward> {
 public:
  std::int64_t LogInDateTick = 0;  // nothing reads it
  std::vector<std::int64_t> DaysClaimReward;
  // True until the event's own show step has opened the daily popup.
  bool firstTimeActiveEvent = true;

  explicit UserDailyReward(std::string assetName = "UserDailyReward") : QDDataAsset(std::move(assetName)) {}

  void Reset() override {
    LogInDateTick = 0;
    DaysClaimReward.clear();
    firstTimeActiveEvent = true;
  }
};
VELMORA_FIELDS_WITH_BASE(UserDailyReward, ZIDeroRor::Data::QDDataAsset<UserDailyReward>, LogInDateTick,
                         DaysClaimReward, firstTimeActiveEvent)
// One stamp per claim, a claim per row of the configuration (a hundred at most).
VELMORA_RANGES(UserDailyReward, (LogInDateTick, 0, engine::DateTime::MaxTicks), (DaysClaimReward, 0, 100))
// Every claim's day inside the calendar.
inline std::string ClaimDaysFailure(const UserDailyReward& record) {
  for (const std::int64_t day : record.DaysClaimReward)
    if (day < engine::DateTime::MinUnixSeconds || day > engine::DateTime::MaxUnixSeconds)
      return "a claim day outside the calendar";
  return "";
}
VELMORA_RULE(UserDailyReward, ClaimDaysFailure)

}  // namespace Velmora::Features::DailyReward
