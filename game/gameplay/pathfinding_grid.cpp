/*
 * Builds the flat byte snapshot that a route search runs on and answers whether a step between two
 * cells is open. The constructor sizes the array from the largest coordinates, writes the kind of
 * each recorded cell, and then adds the closed edges of mechanics, held cars and the locked area.
 * That order matters: a kind is written by plain assignment and would wipe side bits set earlier.
 * Closed edges are kept twice, as ids in a set that the step queries read and as side bits in the
 * cell bytes.
 */
#include "game/gameplay/pathfinding_grid.hpp"

#include <algorithm>

#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/pathfinding.hpp"
#include "game/mechanics/have_mechanics.hpp"

namespace Velmora::Gameplay::PathFinding {

// The order of the tests carries the meaning: a parking cell gets to the third one only when it is
// not walkable, which is the occupied case.
PathCell PathfindingGrid::KindOf(const CellData* data) {
  if (data == nullptr) return PathCell::None;
  if (data->IsWalkable()) return PathCell::Road;
  if (data->Content && data->Content->Type() == CellType::Parking) return PathCell::ParkedCar;
  return PathCell::Blocked;
}

PathfindingGrid::PathfindingGrid(const CellList& cellData, const CellLookup* cells,
                                 const IMovementBlockable* lockedAreaManager) {
  // Both maxima start at 0, so an empty list still gives a 1 x 1 grid.
  for (const auto& data : cellData) {
    if (!data) continue;
    maxX_ = std::max(maxX_, data->Pos.X);
    maxY_ = std::max(maxY_, data->Pos.Y);
  }
  // New bytes are zero, which reads as PathCell::None with all sides open, so gaps need no write.
  // With maxX_ 1 and maxY_ 2 this makes 2 * 3 = 6 bytes.
  cells_.resize(static_cast<std::size_t>(maxX_ + 1) * static_cast<std::size_t>(maxY_ + 1));
  for (const auto& data : cellData) {
    if (!data || data->Pos.X < 0 || data->Pos.Y < 0) continue;
    cells_[Index(data->Pos.X, data->Pos.Y)] = static_cast<std::uint8_t>(KindOf(data.get()));
  }
  if (cells != nullptr)
    for (const auto& [position, cell] : *cells)
      if (cell != nullptr) CollectBlockedMovementsFromCell(*cell);
  CollectBlockedMovementsFromLockedArea(lockedAreaManager);
}

PathfindingGrid::PathfindingGrid(int maxX, int maxY, std::vector<std::uint8_t> cells)
    : maxX_(maxX), maxY_(maxY), cells_(std::move(cells)) {}

void PathfindingGrid::CollectBlockedMovementsFromCell(const Cell& cell) {
  if (const auto* container = dynamic_cast<const IHaveMechanics*>(&cell))
    CollectBlockedMovementsFromMechanicContainer(*container);
  if (const auto* holder = dynamic_cast<const ICarAssignable*>(&cell); holder != nullptr && holder->Car() != nullptr)
    CollectBlockedMovementsFromMechanicContainer(*holder->Car());
}

void PathfindingGrid::CollectBlockedMovementsFromMechanicContainer(const IHaveMechanics& container) {
  for (Mechanic* mechanic : container.Mechanics()) {
    const auto* blockable = dynamic_cast<const IMovementBlockable*>(mechanic);
    if (blockable == nullptr || !blockable->IsBlocking()) continue;
    if (const auto* edges = blockable->BlockedMovements())
      for (const auto& edge : *edges) Block(edge.MovementId);
  }
}

// Unlike a mechanic, the manager is not asked IsBlocking(): its edge list alone decides.
void PathfindingGrid::CollectBlockedMovementsFromLockedArea(const IMovementBlockable* lockedAreaManager) {
  if (lockedAreaManager == nullptr) return;
  if (const auto* edges = lockedAreaManager->BlockedMovements())
    for (const auto& edge : *edges) Block(edge.MovementId);
}

// The id's two cells, when they are neighbours on the grid, also get the
// edge in their side bits, so the search never hashes.
void PathfindingGrid::Block(std::int64_t movementId) {
  // An edge named by several mechanics is handled once. Edges reaching off the grid stay in the
  // set and count in BlockedCount(), but get no side bits.
  if (!blockedMovementIds_.insert(movementId).second) return;
  const auto id = static_cast<std::uint64_t>(movementId);
  // Each 16-bit field holds a coordinate plus 32768, so 0x8001 gives 1 and 0x7FFF gives -1.
  auto coordinate = [id](int shift) { return static_cast<int>((id >> shift) & 0xFFFF) - 32768; };
  const CellPosition p{coordinate(48), coordinate(32)};
  const CellPosition q{coordinate(16), coordinate(0)};
  if (!InBounds(p.X, p.Y) || !InBounds(q.X, q.Y)) return;
  const auto& directions = Pathfinding::Directions;
  for (std::size_t d = 0; d < directions.size(); ++d) {
    if (p.X + directions[d].first != q.X || p.Y + directions[d].second != q.Y) continue;
    cells_[Index(p.X, p.Y)] |= static_cast<std::uint8_t>(1u << (kSideShift + d));
    // The far cell gets the opposite side. This relies on Directions being mirrored end to end:
    // with four entries, 0 pairs with 3 and 1 with 2.
    cells_[Index(q.X, q.Y)] |= static_cast<std::uint8_t>(1u << (kSideShift + directions.size() - 1 - d));
  }
}

bool PathfindingGrid::IsMovementBlocked(CellPosition fromPos, CellPosition toPos) const {
  return !blockedMovementIds_.empty() &&
         blockedMovementIds_.contains(BlockedMovement::GenerateMovementId(fromPos, toPos));
}

// Only the target's kind is tested, so a car can leave the occupied cell it stands on. That the
// two cells are neighbours is left to the caller.
bool PathfindingGrid::CanMoveTo(CellPosition fromPos, int toX, int toY) const {
  return GetCellAt(toX, toY) == PathCell::Road && !IsMovementBlocked(fromPos, {toX, toY});
}

bool PathfindingGrid::CanMoveToIgnoringWalkability(CellPosition fromPos, int toX, int toY) const {
  const PathCell target = GetCellAt(toX, toY);
  return (target == PathCell::Road || target == PathCell::ParkedCar) && !IsMovementBlocked(fromPos, {toX, toY});
}

}  // namespace Velmora::Gameplay::PathFinding
