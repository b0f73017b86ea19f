#pragma once
// Breadth-first search from a cell to the exit row (Y 0) on a PathfindingGrid.
// Steps are tried down, left, right, up, so among equally short routes the
// one turning down first wins. Results are new lists owned by the caller.

#include <array>
#include <cstdint>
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

// A grid's flat array and bounds taken once for a search, so the search keeps
// them at hand while it writes its own byte tables.
struct FlatCells {
  explicit FlatCells(const PathfindingGrid& grid) : FlatCells(grid.Cells().data(), grid.MaxX(), grid.MaxY()) {}
  FlatCells(const std::uint8_t* cells, int maxX, int maxY) : cells(cells), maxX(maxX), maxY(maxY) {}
  int Index(int x, int y) const { return x * (maxY + 1) + y; }

  const std::uint8_t* cells;
  int maxX;
  int maxY;
};

// Calls visit(x, y, index) for each neighbour of the cell (x, y), in the order
// of Pathfinding::Directions, that lies on the grid behind an open edge;
// `index` is the neighbour's place in the flat array.
template <class Visit>
void ForEachOpenNeighbour(const FlatCells& grid, int x, int y, Visit&& visit) {
  static_assert(Pathfinding::Directions ==
                    std::array<std::pair<int, int>, 4>{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}},
                "the steps below follow Directions");
  const int height = grid.maxY + 1;
  const int index = x * height + y;
  const unsigned sides = grid.cells[index] >> PathfindingGrid::kSideShift;
  if ((sides & 1u) == 0 && y > 0) visit(x, y - 1, index - 1);
  if ((sides & 2u) == 0 && x > 0) visit(x - 1, y, index - height);
  if ((sides & 4u) == 0 && x < grid.maxX) visit(x + 1, y, index + height);
  if ((sides & 8u) == 0 && y < grid.maxY) visit(x, y + 1, index + 1);
}

}  // namespace Velmora::Gameplay::PathFinding
