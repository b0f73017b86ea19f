#pragma once
// ExitRoutes: which cells of one PathfindingGrid have a route to the exit row.
// One flood fill from the exit row's road answers, for every start, the yes
// or no of Pathfinding::TryGetPath (not the route): a start has a route when
// it is on row 0, or when a neighbour it may step to is road the flood
// reached. The grid must outlive it.

#include <cstdint>
#include <vector>

#include "game/gameplay/pathfinding.hpp"

namespace Velmora::Gameplay::PathFinding {

class ExitRoutes {
 public:
  explicit ExitRoutes(const PathfindingGrid& grid);

  bool HasPath(CellPosition start) const {
    if (start.Y == 0) return true;
    if (start.X < 0 || start.Y < 0 || start.X > flat_.maxX || start.Y > flat_.maxY) return false;
    if (static_cast<PathCell>(flat_.cells[flat_.Index(start.X, start.Y)] & PathfindingGrid::kKindMask) ==
        PathCell::None)
      return false;
    bool reached = false;
    ForEachOpenNeighbour(flat_, start.X, start.Y, [&](int, int, int next) { reached = reached || reached_[next] != 0; });
    return reached;
  }

 private:
  FlatCells flat_;                     // of the grid, which outlives it
  std::vector<std::uint8_t> reached_;  // by the grid's cell index
};

}  // namespace Velmora::Gameplay::PathFinding
