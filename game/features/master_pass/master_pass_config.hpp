#pragma once
// MasterPassConfig: the season pass's settings (the event's type, unlock
// level and window switches), its switch, the ranks with their rewards, the
// season schedules and the final bonus's numbers; loaded by the asset key
// "MasterPassConfig" and overwritten from the remote key "master_pass".
// Every rank needs positive points and at least one free reward (the screen
// divides by the points and shows the first free reward): a list of ranks
// that breaks this is refused whole, and the ranks read before stand.

#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/features/events/event_config.hpp"
#include "game/features/events/event_schedule.hpp"
#include "game/features/events/time_based_event.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::MasterPass {

struct MasterPassItem {
  int Points = 1;  // points that complete this rank
  std::vector<ZIDeroRor::Data::Item> FreeReward;
  std::vector<ZIDeroRor::Data::Item> PremiumReward;
};
VELMORA_FIELDS(MasterPassItem, Points, FreeReward, PremiumReward)
VELMORA_RANGES(MasterPassItem, (Points, 1, 10000), (FreeReward, 0, 100), (PremiumReward, 0, 100))
// A rank left without its free reward (also by leaving the member out).
inline std::string RankFailure(const MasterPassItem& rank) {
  return rank.FreeReward.empty() ? "a rank without a free reward" : "";
}
VELMORA_RULE(MasterPassItem, RankFailure)

// The ranks a configuration falls back on.
std::vector<MasterPassItem> DefaultRanks();

class MasterPassConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<MasterPassConfig>, public Events::EventConfig {
 public:
  MasterPassConfig() { Type = Events::GameEventType::MasterPass; }

  bool IsActive = true;
  int PointsPerLevel = 1;
  int PremiumExtraHeart = 0;
  std::vector<MasterPassItem> Items = DefaultRanks();
  std::vector<ZIDeroRor::Data::Item> FinalRewards;
  std::vector<Events::EventSchedule> EventTimes;
  int CoinRewardPerLevel = 10;
  int MaximumCoinsBonusConfig = 10000;

  int RankCount() const { return static_cast<int>(Items.size()); }
  // The points of that rank, the rank clamped into the list.
  int GetRequiredPointForRank(int rank) const;
  int GetRequiredPointForLastRank() const { return GetRequiredPointForRank(RankCount() - 1); }

  // The first valid schedule, in listed order, whose window ends after now
  // (a window still to come counts, even before an open one further down).
  std::optional<Events::ScheduleWindow> GetNearestEventTime() const;
  // HasStarted: the season begun at `lastStartTime` is the open window's;
  // ReadyToStart: a window opened since; NotReadyToStart: none is open now.
  Events::GameEventStartResult CanStart(engine::DateTime lastStartTime) const;
};
VELMORA_FIELDS_WITH_BASE(MasterPassConfig, Events::EventConfig, IsActive, PointsPerLevel, PremiumExtraHeart, Items,
                         FinalRewards, EventTimes, CoinRewardPerLevel, MaximumCoinsBonusConfig)
// Ten times the shipped ten ranks at most; lives as the hearts' own maximum.
VELMORA_RANGES_WITH_BASE(MasterPassConfig, Events::EventConfig, (PointsPerLevel, 1, 1000), (PremiumExtraHeart, 0, 100),
                         (Items, 1, 100), (FinalRewards, 0, 100), (EventTimes, 0, 100), (CoinRewardPerLevel, 0, 100000),
                         (MaximumCoinsBonusConfig, 1, 100000000))

}  // namespace Velmora::Features::MasterPass
