#pragma once
// Breadth-first search from a cell to the exit row (Y 0) on a PathfindingGrid.
// Steps are tried down, left, right, up, so among equally short routes the
// one turning down first wins. Results are new lists owned by the caller.

#include <array>
#include <utility>
#include <vector>

#include "game/gameplay/pathfinding_grid.hpp"

namespace Velmora::Gameplay::PathFinding {

class Pathfinding {
 public:
  static constexpr std::array<std::pair<int, int>, 4> Directions{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

  // The route from `start` to row 0, both ends included; false and an empty
  // path when there is none.
  static bool TryGetPath(const PathfindingGrid& grid, CellPosition start, std::vector<CellPosition>& path);
  // The same, passing through parked cars.
  static bool TryGetPathIgnoringWalkability(const PathfindingGrid& grid, CellPosition start,
                                            std::vector<CellPosition>& path);
};

}  // namespace Velmora::Gameplay::PathFinding
