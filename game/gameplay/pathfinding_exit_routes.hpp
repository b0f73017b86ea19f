#pragma once
// ExitRoutes: which cells of a PathfindingGrid have a route to the exit row,
// and how far each road cell is from it. One flood fill from the exit row's
// road answers, for every start, the yes or no of Pathfinding::TryGetPath: a
// start has a route when it is on row 0, or when a neighbour it may step to
// is road the flood reached. Kept between passes and brought to a newer grid
// of the same board, it floods on only from the cells that opened (a car
// left, an edge opened), which can only shorten ways; anything that closes a
// way floods afresh. On the grid it last saw, the distances lead the route
// search straight along the shortest routes.

#include <cstdint>
#include <limits>
#include <vector>

#include "game/gameplay/pathfinding.hpp"

namespace Velmora::Gameplay::PathFinding {

class ExitRoutes {
 public:
  ExitRoutes() = default;
  explicit ExitRoutes(const PathfindingGrid& grid) { Update(grid); }

  // The answers for `grid` from now on; it need not outlive them. True when
  // it flooded afresh, so that any answer may have changed; otherwise only
  // those of Touched() may have.
  bool Update(const PathfindingGrid& grid);
  // The opened cells and the neighbours of road newly reached.
  const std::vector<CellPosition>& Touched() const { return touched_; }
  // The route Pathfinding::TryGetPath gives on `grid`: searched only along
  // the shortest routes when `grid` is the grid last seen, else in full.
  bool TryGetPath(const PathfindingGrid& grid, CellPosition start, std::vector<CellPosition>& path) const;

  bool HasPath(CellPosition start) const {
    if (start.Y == 0) return true;
    const FlatCells flat = Flat();
    if (start.X < 0 || start.Y < 0 || start.X > flat.maxX || start.Y > flat.maxY) return false;
    if (static_cast<PathCell>(flat.cells[flat.Index(start.X, start.Y)] & PathfindingGrid::kKindMask) == PathCell::None)
      return false;
    bool reached = false;
    ForEachOpenNeighbour(flat, start.X, start.Y, [&](int, int, int next) { reached = reached || distance_[next] != kUnreached; });
    return reached;
  }

 private:
  static constexpr std::uint32_t kUnreached = std::numeric_limits<std::uint32_t>::max();

  FlatCells Flat() const { return FlatCells(cells_.data(), maxX_, maxY_); }
  // False when some cell of `grid` closed since the last grid seen.
  bool OnlyOpened(const PathfindingGrid& grid) const;
  void FloodFromExitRow();
  void FloodFromOpened();
  // From the queued cells over road that comes nearer the exit through them;
  // the neighbours of road newly reached are touched.
  void Flood(bool touchNewlyReached);
  void TouchAround(CellPosition at);
  // The shortest routes only, on the grid last seen.
  bool SearchAlongShortestRoutes(CellPosition start, std::vector<CellPosition>& path) const;

  int maxX_ = -1;
  int maxY_ = -1;
  std::vector<std::uint8_t> cells_;    // the last grid's
  // Steps from each road cell to the exit row's road; kUnreached where
  // none leads there (and off the road). By the grid's cell index.
  std::vector<std::uint32_t> distance_;
  std::vector<CellPosition> touched_;
};

}  // namespace Velmora::Gameplay::PathFinding
