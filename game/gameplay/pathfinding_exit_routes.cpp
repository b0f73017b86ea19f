#include "game/gameplay/pathfinding_exit_routes.hpp"

#include "game/gameplay/pathfinding.hpp"

namespace Velmora::Gameplay::PathFinding {
namespace {

bool IsRoad(std::uint8_t cell) { return (cell & PathfindingGrid::kKindMask) == static_cast<int>(PathCell::Road); }

// Reused by every pass: passes run on the main thread only and never nest.
std::vector<CellPosition>& Queue() {
  static std::vector<CellPosition> queue;
  return queue;
}

}  // namespace

ExitRoutes::ExitRoutes(const PathfindingGrid& grid) : flat_(grid), reached_(grid.Cells().size(), 0) {
  const int width = flat_.maxX + 1;
  // Each cell joins the queue at most once.
  std::vector<CellPosition>& buffer = Queue();
  buffer.resize(grid.Cells().size());
  CellPosition* queue = buffer.data();
  std::uint8_t* reached = reached_.data();
  const FlatCells flat = flat_;
  std::size_t tail = 0;
  for (int x = 0; x < width; ++x) {
    const int index = flat.Index(x, 0);
    if (!IsRoad(flat.cells[index])) continue;
    reached[index] = 1;
    queue[tail++] = {x, 0};
  }
  // Edges are closed both ways, so walking out from the exit row over road
  // finds exactly the road from which a car could drive down to it.
  for (std::size_t head = 0; head < tail; ++head) {
    const CellPosition at = queue[head];
    ForEachOpenNeighbour(flat, at.X, at.Y, [&](int x, int y, int next) {
      if (reached[next] != 0 || !IsRoad(flat.cells[next])) return;
      reached[next] = 1;
      queue[tail++] = {x, y};
    });
  }
}

}  // namespace Velmora::Gameplay::PathFinding
