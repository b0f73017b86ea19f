#pragma once
// What the board's mechanics did that a player would see, raised as it
// happens: front ends (the text shell, later a window) and tests listen. The
// events are process-wide like the grid's merge event; a listener removes
// itself before it goes. Arguments are plain values read at the moment.

#include <optional>
#include <vector>

#include "game/level/cell_position.hpp"
#include "game/level/level_enums.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

struct MechanicEvents {
  // A part of the box over the car on `cell` broke; `partsLeft` remain.
  static inline MulticastEvent<CellPosition, int> OnBoxPartBroken;
  // The box has gone and the car on `cell` is in view.
  static inline MulticastEvent<CellPosition, ContentColor> OnBoxCarRevealed;
  // A key of `color` took off for the front curtain at `frontCurtain`.
  static inline MulticastEvent<ContentColor, CellPosition> OnKeyLaunched;
  // The key reached its curtains and the group opens, front first.
  static inline MulticastEvent<ContentColor, const std::vector<CellPosition>&> OnCurtainsOpened;
  // A propeller landed: on the cell of its target, or nowhere (no target).
  static inline MulticastEvent<std::optional<CellPosition>> OnPropellerStruck;
  // The lane blocker on the wall `cell` closed or opened.
  static inline MulticastEvent<CellPosition, LaneBlockerState> OnLaneBlockerSwitched;
  // The break-count lane blocker on `cell` counted down to `breakCount`.
  static inline MulticastEvent<CellPosition, int> OnLaneBlockerCountedDown;
  // Chain `chainId` broke: its first car reached the exit row.
  static inline MulticastEvent<int> OnChainBroken;
};

}  // namespace Velmora::Gameplay
