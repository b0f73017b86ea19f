#pragma once
// PathfindingGrid: a snapshot of the board for one search or one batch of
// searches: what each cell is to the search and the closed edges. It reads
// the records and the live cells only while it is built; later moves on the
// board are not seen. The snapshot is one flat array of bytes, so copying it
// is the whole cost of taking one.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "game/gameplay/cell_lookup.hpp"
#include "game/gameplay/movement_blockable.hpp"
#include "game/level/level_data.hpp"

namespace Velmora::Gameplay {
class Cell;
class IHaveMechanics;
}  // namespace Velmora::Gameplay

namespace Velmora::Gameplay::PathFinding {

// What the search sees of one cell.
enum class PathCell : std::uint8_t {
  None,       // no cell data
  Road,       // walkable: empty road
  ParkedCar,  // road with a car: passes only when walkability is ignored
  Blocked,    // walls, curtains, tunnels
};

class PathfindingGrid {
 public:
  // Cell i of the flat array is (i / (MaxY + 1), i % (MaxY + 1)). A cell's
  // byte holds its PathCell in the low bits and, from bit kSideShift on, one
  // bit per entry of Pathfinding::Directions whose edge is blocked.
  static constexpr int kSideShift = 2;
  static constexpr std::uint8_t kKindMask = 3;

  static PathCell KindOf(const CellData* data);

  PathfindingGrid(const CellList& cellData, const CellLookup* cells, const IMovementBlockable* lockedAreaManager);
  // The board's own snapshot: `cells` as described above, sides still open.
  PathfindingGrid(int maxX, int maxY, std::vector<std::uint8_t> cells);

  // The edges closed by a cell's mechanics and those of the car it holds.
  void CollectBlockedMovementsFromCell(const Cell& cell);
  void CollectBlockedMovementsFromLockedArea(const IMovementBlockable* lockedAreaManager);

  // None off the grid.
  PathCell GetCellAt(int x, int y) const {
    return InBounds(x, y) ? static_cast<PathCell>(cells_[Index(x, y)] & kKindMask) : PathCell::None;
  }
  bool IsMovementBlocked(CellPosition fromPos, CellPosition toPos) const;
  bool CanMoveTo(CellPosition fromPos, int toX, int toY) const;
  // Occupied road cells pass too; walls, curtains and tunnels still stop.
  bool CanMoveToIgnoringWalkability(CellPosition fromPos, int toX, int toY) const;
  int MaxX() const { return maxX_; }
  int MaxY() const { return maxY_; }
  std::size_t BlockedCount() const { return blockedMovementIds_.size(); }
  const std::vector<std::uint8_t>& Cells() const { return cells_; }

 private:
  void CollectBlockedMovementsFromMechanicContainer(const IHaveMechanics& container);
  void Block(std::int64_t movementId);
  bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x <= maxX_ && y <= maxY_; }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * (maxY_ + 1) + y; }

  int maxX_ = 0;
  int maxY_ = 0;
  std::vector<std::uint8_t> cells_;
  std::unordered_set<std::int64_t> blockedMovementIds_;
};

}  // namespace Velmora::Gameplay::PathFinding
