#include "game/gameplay/pathfinding_grid.hpp"

#include <algorithm>

#include "game/gameplay/cell.hpp"
#include "game/gameplay/car.hpp"
#include "game/mechanics/have_mechanics.hpp"

namespace Velmora::Gameplay::PathFinding {

PathfindingGrid::PathfindingGrid(const CellList& cellData, const CellLookup* cells,
                                 const IMovementBlockable* lockedAreaManager)
    : cellLookup_(cells) {
  for (const auto& data : cellData) {
    if (!data) continue;
    maxX_ = std::max(maxX_, data->Pos.X);
    maxY_ = std::max(maxY_, data->Pos.Y);
  }
  grid_.resize(static_cast<std::size_t>(maxX_ + 1) * static_cast<std::size_t>(maxY_ + 1));
  for (const auto& data : cellData) {
    if (!data || data->Pos.X < 0 || data->Pos.Y < 0) continue;
    grid_[static_cast<std::size_t>(data->Pos.X) * (maxY_ + 1) + data->Pos.Y] = data;
  }
  CollectBlockedMovementsFromLaneBlockers();
  CollectBlockedMovementsFromLockedArea(lockedAreaManager);
}

void PathfindingGrid::CollectBlockedMovementsFromLaneBlockers() {
  if (cellLookup_ == nullptr) return;
  for (const auto& [position, cell] : *cellLookup_) {
    if (cell == nullptr) continue;
    if (const auto* container = dynamic_cast<const IHaveMechanics*>(cell))
      CollectBlockedMovementsFromMechanicContainer(*container);
    if (const auto* holder = dynamic_cast<const ICarAssignable*>(cell); holder != nullptr && holder->Car() != nullptr)
      CollectBlockedMovementsFromMechanicContainer(*holder->Car());
  }
}

void PathfindingGrid::CollectBlockedMovementsFromMechanicContainer(const IHaveMechanics& container) {
  for (Mechanic* mechanic : container.Mechanics()) {
    const auto* blockable = dynamic_cast<const IMovementBlockable*>(mechanic);
    if (blockable == nullptr || !blockable->IsBlocking()) continue;
    if (const auto* edges = blockable->BlockedMovements())
      for (const auto& edge : *edges) blockedMovementIds_.insert(edge.MovementId);
  }
}

void PathfindingGrid::CollectBlockedMovementsFromLockedArea(const IMovementBlockable* lockedAreaManager) {
  if (lockedAreaManager == nullptr) return;
  if (const auto* edges = lockedAreaManager->BlockedMovements())
    for (const auto& edge : *edges) blockedMovementIds_.insert(edge.MovementId);
}

const CellData* PathfindingGrid::GetCellAt(int x, int y) const {
  if (!InBounds(x, y)) return nullptr;
  return grid_[static_cast<std::size_t>(x) * (maxY_ + 1) + y].get();
}

bool PathfindingGrid::IsMovementBlocked(CellPosition fromPos, CellPosition toPos) const {
  return blockedMovementIds_.contains(BlockedMovement::GenerateMovementId(fromPos, toPos));
}

bool PathfindingGrid::CanMoveTo(CellPosition fromPos, int toX, int toY) const {
  const CellData* target = GetCellAt(toX, toY);
  return target != nullptr && target->IsWalkable() && !IsMovementBlocked(fromPos, {toX, toY});
}

bool PathfindingGrid::CanMoveToIgnoringWalkability(CellPosition fromPos, int toX, int toY) const {
  const CellData* target = GetCellAt(toX, toY);
  if (target == nullptr) return false;
  const bool passes = target->IsWalkable() || (target->Content && target->Content->Type() == CellType::Parking);
  return passes && !IsMovementBlocked(fromPos, {toX, toY});
}

}  // namespace Velmora::Gameplay::PathFinding
