#include "game/gameplay/pathfinding_exit_routes.hpp"

#include <algorithm>
#include <cstring>

#include "game/gameplay/pathfinding.hpp"

namespace Velmora::Gameplay::PathFinding {
namespace {

constexpr std::size_t kWord = sizeof(std::uint64_t);

bool IsRoad(std::uint8_t cell) { return (cell & PathfindingGrid::kKindMask) == static_cast<int>(PathCell::Road); }

// Reused by every pass and search: both run on the main thread only and
// never nest.
std::vector<CellPosition>& Queue() {
  static std::vector<CellPosition> queue;
  return queue;
}

std::vector<std::size_t>& Opened() {
  static std::vector<std::size_t> opened;
  return opened;
}

std::vector<int>& SearchQueue() {
  static std::vector<int> queue;
  return queue;
}

// The cell each searched cell was first stepped to from; -1 between
// searches (a search puts back what it wrote).
std::vector<int>& SearchFrom(std::size_t size) {
  static std::vector<int> from;
  if (from.size() != size) from.assign(size, -1);
  return from;
}

}  // namespace

bool ExitRoutes::Update(const PathfindingGrid& grid) {
  touched_.clear();
  const bool sameBoard = grid.MaxX() == maxX_ && grid.MaxY() == maxY_ && grid.Cells().size() == cells_.size();
  const bool onlyOpened = sameBoard && OnlyOpened(grid);
  if (onlyOpened && Opened().empty()) return false;
  maxX_ = grid.MaxX();
  maxY_ = grid.MaxY();
  cells_ = grid.Cells();
  if (!onlyOpened) {
    FloodFromExitRow();
    return true;
  }
  FloodFromOpened();
  return false;
}

// Road that stays road and edges that stay open keep every route they
// carried, so what was reached stays reached.
bool ExitRoutes::OnlyOpened(const PathfindingGrid& grid) const {
  std::vector<std::size_t>& opened = Opened();
  opened.clear();
  const std::uint8_t* now = grid.Cells().data();
  const std::size_t size = cells_.size();
  // A move changes a few cells: a word of cells that stayed is passed over whole.
  for (std::size_t word = 0; word < size; word += kWord) {
    const std::size_t end = std::min(word + kWord, size);
    if (end - word == kWord && std::memcmp(&cells_[word], now + word, kWord) == 0) continue;
    for (std::size_t i = word; i < end; ++i) {
      const std::uint8_t was = cells_[i];
      if (was == now[i]) continue;
      const unsigned closed = (now[i] >> PathfindingGrid::kSideShift) & ~(was >> PathfindingGrid::kSideShift);
      if (closed != 0 || (IsRoad(was) && !IsRoad(now[i]))) return false;
      opened.push_back(i);
    }
  }
  return true;
}

void ExitRoutes::FloodFromExitRow() {
  distance_.assign(cells_.size(), kUnreached);
  const FlatCells flat = Flat();
  std::vector<CellPosition>& queue = Queue();
  queue.clear();
  for (int x = 0; x <= maxX_; ++x) {
    const int index = flat.Index(x, 0);
    if (!IsRoad(flat.cells[index])) continue;
    distance_[index] = 0;
    queue.push_back({x, 0});
  }
  Flood(false);
}

// An opened cell comes nearer when it is on the exit row or next to road
// nearer than it was; every way that shortened crosses a cell that opened.
void ExitRoutes::FloodFromOpened() {
  const FlatCells flat = Flat();
  std::vector<CellPosition>& queue = Queue();
  queue.clear();
  const int height = maxY_ + 1;
  for (const std::size_t index : Opened()) {
    const int x = static_cast<int>(index) / height;
    const int y = static_cast<int>(index) % height;
    touched_.push_back({x, y});
    if (!IsRoad(flat.cells[index])) continue;
    std::uint32_t nearest = y == 0 ? 0 : kUnreached;
    ForEachOpenNeighbour(flat, x, y, [&](int, int, int next) {
      if (distance_[next] != kUnreached) nearest = std::min(nearest, distance_[next] + 1);
    });
    if (nearest >= distance_[index]) continue;
    if (distance_[index] == kUnreached) TouchAround({x, y});
    distance_[index] = nearest;
    queue.push_back({x, y});
  }
  Flood(true);
}

void ExitRoutes::TouchAround(CellPosition at) {
  for (const auto& [dx, dy] : Pathfinding::Directions) touched_.push_back({at.X + dx, at.Y + dy});
}

// Edges are closed both ways, so walking out from the exit row's road over
// road finds exactly the road from which a car could drive down to it, and
// how far. From a fresh exit row each cell is queued once; from cells that
// came nearer a cell may be queued again as a shorter way reaches it.
void ExitRoutes::Flood(bool touchNewlyReached) {
  std::vector<CellPosition>& queue = Queue();
  std::uint32_t* distance = distance_.data();
  const FlatCells flat = Flat();
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const CellPosition at = queue[head];
    const std::uint32_t step = distance[flat.Index(at.X, at.Y)] + 1;
    ForEachOpenNeighbour(flat, at.X, at.Y, [&](int x, int y, int next) {
      if (distance[next] <= step || !IsRoad(flat.cells[next])) return;
      if (touchNewlyReached && distance[next] == kUnreached) TouchAround({x, y});
      distance[next] = step;
      queue.push_back({x, y});
    });
  }
}

bool ExitRoutes::TryGetPath(const PathfindingGrid& grid, CellPosition start, std::vector<CellPosition>& path) const {
  if (grid.MaxX() != maxX_ || grid.MaxY() != maxY_ || grid.Cells() != cells_)
    return Pathfinding::TryGetPath(grid, start, path);
  return SearchAlongShortestRoutes(start, path);
}

// Breadth-first in the full search's order, stepping only onto road one step
// nearer the exit than the cell it leaves. Every cell on a shortest route is
// first reached, in the full search, from a cell on a shortest route, so the
// cells left out never choose a route: the full search's route comes out.
bool ExitRoutes::SearchAlongShortestRoutes(CellPosition start, std::vector<CellPosition>& path) const {
  path.clear();
  if (start.Y == 0) {
    path.push_back(start);
    return true;
  }
  const FlatCells flat = Flat();
  if (start.X < 0 || start.Y < 0 || start.X > flat.maxX || start.Y > flat.maxY) return false;
  const int first = flat.Index(start.X, start.Y);
  if (static_cast<PathCell>(flat.cells[first] & PathfindingGrid::kKindMask) == PathCell::None) return false;
  // The start need not be road itself: its way begins at its nearest neighbour.
  std::uint32_t nearest = kUnreached;
  ForEachOpenNeighbour(flat, start.X, start.Y, [&](int, int, int next) { nearest = std::min(nearest, distance_[next]); });
  if (nearest == kUnreached) return false;

  std::vector<int>& from = SearchFrom(cells_.size());
  std::vector<int>& queue = SearchQueue();
  queue.clear();
  queue.push_back(first);
  from[first] = first;
  int goal = -1;
  const int height = flat.maxY + 1;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int current = queue[head];
    if (current != first && distance_[current] == 0) {
      goal = current;
      break;
    }
    const std::uint32_t nearer = current == first ? nearest : distance_[current] - 1;
    ForEachOpenNeighbour(flat, current / height, current % height, [&](int, int, int next) {
      if (distance_[next] != nearer || from[next] >= 0) return;
      from[next] = current;
      queue.push_back(next);
    });
  }
  if (goal >= 0) {
    std::size_t length = 1;
    for (int at = goal; at != first; at = from[at]) ++length;
    path.resize(length);
    std::size_t i = length;
    for (int at = goal; at != first; at = from[at]) path[--i] = {at / height, at % height};
    path[0] = start;
  }
  for (const int visited : queue) from[visited] = -1;
  return goal >= 0;
}

}  // namespace Velmora::Gameplay::PathFinding
