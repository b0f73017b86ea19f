#include "game/gameplay/pathfinding_exit_routes.hpp"

#include <algorithm>
#include <cstring>

#include "game/gameplay/pathfinding.hpp"

namespace Velmora::Gameplay::PathFinding {
namespace {

constexpr std::size_t kWord = sizeof(std::uint64_t);

bool IsRoad(std::uint8_t cell) { return (cell & PathfindingGrid::kKindMask) == static_cast<int>(PathCell::Road); }

// Reused by every pass: passes run on the main thread only and never nest.
std::vector<CellPosition>& Queue() {
  static std::vector<CellPosition> queue;
  return queue;
}

std::vector<std::size_t>& Opened() {
  static std::vector<std::size_t> opened;
  return opened;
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
  reached_.assign(cells_.size(), 0);
  const FlatCells flat = Flat();
  std::vector<CellPosition>& queue = Queue();
  queue.resize(cells_.size());
  std::size_t tail = 0;
  for (int x = 0; x <= maxX_; ++x) {
    const int index = flat.Index(x, 0);
    if (!IsRoad(flat.cells[index])) continue;
    reached_[index] = 1;
    queue[tail++] = {x, 0};
  }
  Flood(tail);
}

// A cell newly reached is an opened one next to reached road (or on the exit
// row): every way into the new part crosses a cell that opened.
void ExitRoutes::FloodFromOpened() {
  const FlatCells flat = Flat();
  std::vector<CellPosition>& queue = Queue();
  queue.resize(cells_.size());
  std::size_t tail = 0;
  const int height = maxY_ + 1;
  for (const std::size_t index : Opened()) {
    const int x = static_cast<int>(index) / height;
    const int y = static_cast<int>(index) % height;
    touched_.push_back({x, y});
    if (reached_[index] != 0 || !IsRoad(flat.cells[index])) continue;
    bool joins = y == 0;
    ForEachOpenNeighbour(flat, x, y, [&](int, int, int next) { joins = joins || reached_[next] != 0; });
    if (!joins) continue;
    reached_[index] = 1;
    queue[tail++] = {x, y};
  }
  tail = Flood(tail);
  for (std::size_t i = 0; i < tail; ++i) {
    const CellPosition at = queue[i];
    for (const auto& [dx, dy] : Pathfinding::Directions) touched_.push_back({at.X + dx, at.Y + dy});
  }
}

// Edges are closed both ways, so walking out from reached road over road
// finds exactly the road from which a car could drive down to it.
std::size_t ExitRoutes::Flood(std::size_t tail) {
  CellPosition* queue = Queue().data();
  std::uint8_t* reached = reached_.data();
  const FlatCells flat = Flat();
  for (std::size_t head = 0; head < tail; ++head) {
    const CellPosition at = queue[head];
    ForEachOpenNeighbour(flat, at.X, at.Y, [&](int x, int y, int next) {
      if (reached[next] != 0 || !IsRoad(flat.cells[next])) return;
      reached[next] = 1;
      queue[tail++] = {x, y};
    });
  }
  return tail;
}

}  // namespace Velmora::Gameplay::PathFinding
