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

// Calls visit(next) for each neighbour of the grid's flat cell `current`, in
// the order of Pathfinding::Directions, that lies on the grid behind an open edge.
template <class Visit>
void ForEachOpenNeighbour(const PathfindingGrid& grid, int current, Visit&& visit) {
  const int height = grid.MaxY() + 1;
  const int width = grid.MaxX() + 1;
  const int x = current / height;
  const int y = current % height;
  const std::uint8_t sides = grid.Cells()[current] >> PathfindingGrid::kSideShift;
  for (std::size_t d = 0; d < Pathfinding::Directions.size(); ++d) {
    const auto [dx, dy] = Pathfinding::Directions[d];
    const int nx = x + dx;
    const int ny = y + dy;
    if ((sides >> d & 1) != 0 || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
    visit(nx * height + ny);
  }
}

}  // namespace Velmora::Gameplay::PathFinding
