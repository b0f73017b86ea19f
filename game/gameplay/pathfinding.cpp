#include "game/gameplay/pathfinding.hpp"

#include <algorithm>

namespace Velmora::Gameplay::PathFinding {
namespace {

// Reused between searches: the search runs on the main thread only and never
// nests, so one set of buffers serves all.
struct SearchBuffers {
  std::vector<int> cameFrom;
  std::vector<int> queue;
};

SearchBuffers& Buffers() {
  static SearchBuffers buffers;
  return buffers;
}

template <bool IgnoringWalkability>
bool Search(const PathfindingGrid& grid, CellPosition start, std::vector<CellPosition>& path) {
  path.clear();
  if (start.Y == 0) {
    path.push_back(start);
    return true;
  }
  if (grid.GetCellAt(start.X, start.Y) == PathCell::None) return false;

  const std::vector<std::uint8_t>& cells = grid.Cells();
  const int height = grid.MaxY() + 1;
  auto passes = [](std::uint8_t cell) {
    const auto kind = static_cast<PathCell>(cell & PathfindingGrid::kKindMask);
    return kind == PathCell::Road || (IgnoringWalkability && kind == PathCell::ParkedCar);
  };

  SearchBuffers& buffers = Buffers();
  std::vector<int>& cameFrom = buffers.cameFrom;
  std::vector<int>& queue = buffers.queue;
  cameFrom.assign(cells.size(), -1);
  queue.clear();
  const int first = start.X * height + start.Y;
  queue.push_back(first);
  cameFrom[first] = first;

  int goal = -1;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int current = queue[head];
    if (current % height == 0) {
      goal = current;
      break;
    }
    ForEachOpenNeighbour(grid, current, [&](int next) {
      if (!passes(cells[next]) || cameFrom[next] >= 0) return;
      queue.push_back(next);
      cameFrom[next] = current;
    });
  }
  if (goal < 0) return false;

  for (int at = goal; at != first; at = cameFrom[at]) path.push_back({at / height, at % height});
  path.push_back(start);
  std::reverse(path.begin(), path.end());
  return true;
}

}  // namespace

bool Pathfinding::TryGetPath(const PathfindingGrid& grid, CellPosition start, std::vector<CellPosition>& path) {
  return Search<false>(grid, start, path);
}

bool Pathfinding::TryGetPathIgnoringWalkability(const PathfindingGrid& grid, CellPosition start,
                                                 std::vector<CellPosition>& path) {
  return Search<true>(grid, start, path);
}

}  // namespace Velmora::Gameplay::PathFinding
