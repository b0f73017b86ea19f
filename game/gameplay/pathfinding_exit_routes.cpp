#include "game/gameplay/pathfinding_exit_routes.hpp"

#include "game/gameplay/pathfinding.hpp"

namespace Velmora::Gameplay::PathFinding {
namespace {

bool IsRoad(std::uint8_t cell) { return (cell & PathfindingGrid::kKindMask) == static_cast<int>(PathCell::Road); }

}  // namespace

ExitRoutes::ExitRoutes(const PathfindingGrid& grid) : grid_(grid), reached_(grid.Cells().size(), 0) {
  const std::vector<std::uint8_t>& cells = grid.Cells();
  const int height = grid.MaxY() + 1;
  const int width = grid.MaxX() + 1;
  std::vector<int> queue;
  queue.reserve(cells.size());
  for (int x = 0; x < width; ++x) {
    const int index = x * height;
    if (!IsRoad(cells[index])) continue;
    reached_[index] = 1;
    queue.push_back(index);
  }
  // Edges are closed both ways, so walking out from the exit row over road
  // finds exactly the road from which a car could drive down to it.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    ForEachOpenNeighbour(grid, queue[head], [&](int next) {
      if (reached_[next] != 0 || !IsRoad(cells[next])) return;
      reached_[next] = 1;
      queue.push_back(next);
    });
  }
}

bool ExitRoutes::HasPath(CellPosition start) const {
  if (start.Y == 0) return true;
  if (grid_.GetCellAt(start.X, start.Y) == PathCell::None) return false;
  const int height = grid_.MaxY() + 1;
  const std::uint8_t sides = grid_.Cells()[start.X * height + start.Y] >> PathfindingGrid::kSideShift;
  for (std::size_t d = 0; d < Pathfinding::Directions.size(); ++d) {
    const auto [dx, dy] = Pathfinding::Directions[d];
    const int nx = start.X + dx;
    const int ny = start.Y + dy;
    if ((sides >> d & 1) != 0 || nx < 0 || ny < 0 || nx > grid_.MaxX() || ny >= height) continue;
    if (reached_[nx * height + ny] != 0) return true;
  }
  return false;
}

}  // namespace Velmora::Gameplay::PathFinding
