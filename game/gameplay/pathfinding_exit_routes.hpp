#pragma once
// ExitRoutes: which cells of one PathfindingGrid have a route to the exit row.
// One flood fill from the exit row's road answers, for every start, the yes
// or no of Pathfinding::TryGetPath (not the route): a start has a route when
// it is on row 0, or when a neighbour it may step to is road the flood
// reached. The grid must outlive it.

#include <cstdint>
#include <vector>

#include "game/gameplay/pathfinding_grid.hpp"

namespace Velmora::Gameplay::PathFinding {

class ExitRoutes {
 public:
  explicit ExitRoutes(const PathfindingGrid& grid);

  bool HasPath(CellPosition start) const;

 private:
  const PathfindingGrid& grid_;
  std::vector<std::uint8_t> reached_;  // by the grid's cell index
};

}  // namespace Velmora::Gameplay::PathFinding
