/*
 * Answers which season window matters now and whether it calls for a new season, by reading the
 * schedules against the device clock, and supplies the ranks and their points.
 */
#include "game/features/master_pass/master_pass_config.hpp"

#include <algorithm>

#include "engine/time/device_clock.hpp"

namespace Velmora::Features::MasterPass {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

std::vector<MasterPassItem> DefaultRanks() {
  return {
      {3, {{ItemType::Coin, 50}}, {{ItemType::Coin, 100}}},
      {5, {{ItemType::Shuffle, 1}}, {{ItemType::Coin, 150}, {ItemType::Magnet, 1}}},
      {5, {{ItemType::Coin, 100}}, {{ItemType::ExtraSlot, 1}}},
  };
}

int MasterPassConfig::GetRequiredPointForRank(int rank) const {
  // Must come before the clamp, whose upper bound would be -1 on an empty list. With the three
  // default ranks, rank 7 reads the last one (5 points) and rank -1 the first (3 points).
  if (Items.empty()) return 0;
  return Items[static_cast<std::size_t>(std::clamp(rank, 0, RankCount() - 1))].Points;
}

std::optional<Events::ScheduleWindow> MasterPassConfig::GetNearestEventTime() const {
  const engine::DateTime now = engine::DeviceClock::Current()->Now();
  for (const Events::EventSchedule& schedule : EventTimes) {
    if (!schedule.IsValid()) continue;
    const std::optional<Events::ScheduleWindow> window = schedule.WindowAt(now);
    if (window && now < window->end) return window;
  }
  return std::nullopt;
}

Events::GameEventStartResult MasterPassConfig::CanStart(engine::DateTime lastStartTime) const {
  using Events::GameEventStartResult;
  const std::optional<Events::ScheduleWindow> nearest = GetNearestEventTime();
  if (!nearest || !nearest->Contains(engine::DeviceClock::Current()->Now()))
    return GameEventStartResult::NotReadyToStart;
  // A start equal to the window's own counts as the same season: for a window opening on the 10th,
  // a last start on the 10th gives HasStarted and one on the 3rd ReadyToStart.
  return lastStartTime >= nearest->start ? GameEventStartResult::HasStarted : GameEventStartResult::ReadyToStart;
}

}  // namespace Velmora::Features::MasterPass
