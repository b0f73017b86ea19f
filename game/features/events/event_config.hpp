#pragma once
// EventConfig: what every live event's configuration holds. A feature's
// configuration derives from it (adding its master switch `IsActive` and its
// own numbers) and declares its fields after these, so its JSON resource and
// its remote value overwrite them by name.

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/features/events/game_event_type.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Events {

struct EventConfig {
  GameEventType Type = GameEventType::LuckySpin;  // also the key of the event's saved windows
  int LevelUnlock = 1;                            // the event may start from this level on
  bool HasVisibleDuration = false;                // false: the visible window never expires
  int VisibleDurationInMinutes = 0;
  int LevelShowInterval = 0;  // levels between showings (IsReachIntervalLevelCount)
  bool HasActiveDuration = false;  // false: the active window never expires
  int EventDurationInMinutes = 30;
};
VELMORA_FIELDS(EventConfig, Type, LevelUnlock, HasVisibleDuration, VisibleDurationInMinutes, LevelShowInterval,
               HasActiveDuration, EventDurationInMinutes)
VELMORA_RANGES(EventConfig, (LevelUnlock, 0, 100000), (VisibleDurationInMinutes, 0, 527040), (LevelShowInterval, 0, 100000),
               (EventDurationInMinutes, 0, 527040))

}  // namespace Velmora::Features::Events
