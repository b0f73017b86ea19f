#pragma once
// What the boosters did that a player would see, raised as it happens: front
// ends and tests listen. Process-wide like the mechanics' events; a listener
// removes itself before it goes. Arguments are plain values read at the moment.

#include "game/level/cell_position.hpp"
#include "game/level/level_enums.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

struct BoosterEvents {
  // The magnet took a car of `color` from parking slot `slot`.
  static inline MulticastEvent<ContentColor, int> OnMagnetTookParkedCar;
  // The magnet pulled a car of `color` off the board cell `cell`.
  static inline MulticastEvent<ContentColor, CellPosition> OnMagnetPulledBoardCar;
  // The magnet's three cars of `color` have merged (no stars).
  static inline MulticastEvent<ContentColor> OnMagnetMerged;
  // The extra slot lifted the car of `color` from slot `slot` to bonus position `bonus`.
  static inline MulticastEvent<ContentColor, int, int> OnCarLiftedToBonus;
  // The shuffle dealt the car of `color` from cell `from` to cell `to` (only cars that moved).
  static inline MulticastEvent<ContentColor, CellPosition, CellPosition> OnCarShuffled;
};

}  // namespace Velmora::Gameplay
