/*
 * Searches outward from the start until a cell of row 0 leaves the queue, then follows the
 * back-links to build the route. Both public functions share one template and differ only in
 * whether parked cars can be crossed. The back-link table also serves as the visited marks.
 */
#include "game/gameplay/pathfinding.hpp"


namespace Velmora::Gameplay::PathFinding {
namespace {

// Reused between searches: the search runs on the main thread only and never
// nests, so one set of buffers serves all.
struct SearchBuffers {
  std::vector<int> cameFrom;
  std::vector<CellPosition> queue;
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
  // Only the absence of a cell rules a start out; its kind is never put to passes, so a parked car
  // can search from its own cell.
  if (grid.GetCellAt(start.X, start.Y) == PathCell::None) return false;

  const FlatCells flat(grid);
  const int height = flat.maxY + 1;
  auto passes = [](std::uint8_t cell) {
    const auto kind = static_cast<PathCell>(cell & PathfindingGrid::kKindMask);
    return kind == PathCell::Road || (IgnoringWalkability && kind == PathCell::ParkedCar);
  };

  SearchBuffers& buffers = Buffers();
  std::vector<int>& cameFrom = buffers.cameFrom;
  cameFrom.assign(grid.Cells().size(), -1);
  // Each cell joins the queue at most once.
  buffers.queue.resize(grid.Cells().size());
  CellPosition* queue = buffers.queue.data();
  int* from = cameFrom.data();
  std::size_t tail = 0;
  const int first = flat.Index(start.X, start.Y);
  queue[tail++] = start;
  // The start links to itself, which marks it visited, since any value from 0 up counts.
  from[first] = first;

  int goal = -1;
  for (std::size_t head = 0; head < tail; ++head) {
    const CellPosition at = queue[head];
    const int current = flat.Index(at.X, at.Y);
    if (at.Y == 0) {
      goal = current;
      break;
    }
    ForEachOpenNeighbour(flat, at.X, at.Y, [&](int x, int y, int next) {
      // Marking on entry, not on exit, keeps the unchecked writes within the queue's size.
      if (!passes(flat.cells[next]) || from[next] >= 0) return;
      queue[tail++] = {x, y};
      from[next] = current;
    });
  }
  if (goal < 0) return false;

  // Filled from the goal back, at its final length.
  std::size_t length = 1;
  // With height 5, start (2,2) is index 12 and goal (2,0) is index 10: the links 10, 11, 12 give
  // length 3.
  for (int at = goal; at != first; at = cameFrom[at]) ++length;
  path.resize(length);
  std::size_t i = length;
  for (int at = goal; at != first; at = cameFrom[at]) path[--i] = {at / height, at % height};
  path[0] = start;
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
