#pragma once
// UserRoadRaceQuestDebug: a developer's look at a race window, kept inside
// the saved race. It holds its own two ticks (local, 0 = none), set only by
// UpdateTime, which the game never calls, and reads them as an inspector
// shows them: the start and the end ("dd/MM/yyyy HH:mm:ss"), the time left
// and the window's status against the device's local now.

#include <cstdint>
#include <string>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "engine/time/date_time.hpp"

namespace Velmora::Features::RoadRace {

class UserRoadRaceQuestDebug {
 public:
  void UpdateTime(std::int64_t startTick, std::int64_t endTick);

  std::string StartTime() const;
  std::string EndTime() const;
  // "Ended" once the end has passed, else "{0}d {1}h {2}m", "{0}h {1}m {2}s",
  // "{0}m {1}s" or "{0}s" by what is left.
  std::string RemainingTime() const;
  // "Not Started", "Active", "Ended", or "Unknown".
  std::string Status() const;
  std::int64_t StartTimeTick() const { return _startTimeTick; }
  std::int64_t EndTimeTick() const { return _endTimeTick; }

  std::int64_t _startTimeTick = 0;
  std::int64_t _endTimeTick = 0;
};
VELMORA_FIELDS(UserRoadRaceQuestDebug, _startTimeTick, _endTimeTick)
VELMORA_RANGES(UserRoadRaceQuestDebug, (_startTimeTick, 0, engine::DateTime::MaxTicks),
               (_endTimeTick, 0, engine::DateTime::MaxTicks))

}  // namespace Velmora::Features::RoadRace
