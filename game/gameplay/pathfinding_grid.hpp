#pragma once
// PathfindingGrid: a snapshot of the board for one search or one batch of
// searches: the cell data by position and the closed edges. It keeps the
// CellData records it was given (shared) and reads the live cells only while
// it is built; later moves on the board are not seen.

#include <memory>
#include <unordered_set>
#include <vector>

#include "game/gameplay/cell_lookup.hpp"
#include "game/gameplay/movement_blockable.hpp"
#include "game/level/level_data.hpp"

namespace Velmora::Gameplay {
class IHaveMechanics;
}

namespace Velmora::Gameplay::PathFinding {

class PathfindingGrid {
 public:
  PathfindingGrid(const CellList& cellData, const CellLookup* cells, const IMovementBlockable* lockedAreaManager);

  // Null off the grid or where the list had no data.
  const CellData* GetCellAt(int x, int y) const;
  bool IsMovementBlocked(CellPosition fromPos, CellPosition toPos) const;
  bool CanMoveTo(CellPosition fromPos, int toX, int toY) const;
  // Occupied road cells pass too; walls, curtains and tunnels still stop.
  bool CanMoveToIgnoringWalkability(CellPosition fromPos, int toX, int toY) const;
  int MaxX() const { return maxX_; }
  int MaxY() const { return maxY_; }
  std::size_t BlockedCount() const { return blockedMovementIds_.size(); }

 private:
  void CollectBlockedMovementsFromLaneBlockers();
  void CollectBlockedMovementsFromMechanicContainer(const IHaveMechanics& container);
  void CollectBlockedMovementsFromLockedArea(const IMovementBlockable* lockedAreaManager);
  bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x <= maxX_ && y <= maxY_; }

  int maxX_ = 0;
  int maxY_ = 0;
  std::vector<std::shared_ptr<CellData>> grid_;  // [x * (maxY + 1) + y]
  std::unordered_set<std::int64_t> blockedMovementIds_;
  const CellLookup* cellLookup_;
};

}  // namespace Velmora::Gameplay::PathFinding
