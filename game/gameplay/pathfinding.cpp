#include "game/gameplay/pathfinding.hpp"

#include <algorithm>
#include <deque>
#include <optional>

namespace Velmora::Gameplay::PathFinding {
namespace {

template <class CanMove>
bool Search(const PathfindingGrid& grid, CellPosition start, std::vector<CellPosition>& path, CanMove canMove) {
  path.clear();
  if (start.Y == 0) {
    path.push_back(start);
    return true;
  }
  if (grid.GetCellAt(start.X, start.Y) == nullptr) return false;

  // Every queued cell lies on the grid, so the came-from map is a flat array.
  const int height = grid.MaxY() + 1;
  auto index = [height](CellPosition p) { return static_cast<std::size_t>(p.X) * height + p.Y; };
  std::vector<int> cameFrom(static_cast<std::size_t>(grid.MaxX() + 1) * height, -1);
  std::deque<CellPosition> queue{start};
  cameFrom[index(start)] = static_cast<int>(index(start));

  std::optional<CellPosition> goal;
  while (!queue.empty()) {
    const CellPosition current = queue.front();
    queue.pop_front();
    if (current.Y == 0) {
      goal = current;
      break;
    }
    for (const auto& [dx, dy] : Pathfinding::Directions) {
      const CellPosition next{current.X + dx, current.Y + dy};
      if (!canMove(current, next) || cameFrom[index(next)] >= 0) continue;
      queue.push_back(next);
      cameFrom[index(next)] = static_cast<int>(index(current));
    }
  }
  if (!goal) return false;

  for (CellPosition at = *goal; !(at == start);) {
    path.push_back(at);
    const int from = cameFrom[index(at)];
    at = {from / height, from % height};
  }
  path.push_back(start);
  std::reverse(path.begin(), path.end());
  return true;
}

}  // namespace

bool Pathfinding::TryGetPath(const PathfindingGrid& grid, CellPosition start, std::vector<CellPosition>& path) {
  return Search(grid, start, path,
                [&grid](CellPosition from, CellPosition to) { return grid.CanMoveTo(from, to.X, to.Y); });
}

bool Pathfinding::TryGetPathIgnoringWalkability(const PathfindingGrid& grid, CellPosition start,
                                                 std::vector<CellPosition>& path) {
  return Search(grid, start, path, [&grid](CellPosition from, CellPosition to) {
    return grid.CanMoveToIgnoringWalkability(from, to.X, to.Y);
  });
}

}  // namespace Velmora::Gameplay::PathFinding
