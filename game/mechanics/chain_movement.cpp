/*
 * Plans and carries out the move of a whole chain, which goes either completely or not at all. The
 * builder is initialised first, then one of its two validations fills the list of movable cars,
 * and the later steps work on that list until Build hands a copy to the execution. The execution
 * reserves the parking slots and starts one drive per car; the drives share a flag so that the
 * first arrival breaks the chain. Managers are fetched again after each wait, since they may be
 * gone by then.
 */
#include "game/mechanics/chain_movement.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/gameplay/pathfinding.hpp"
#include "game/mechanics/chain.hpp"
#include "game/mechanics/chain_manager.hpp"
#include "game/mechanics/mechanic_events.hpp"
#include "game/mechanics/mechanic_pool.hpp"
#include "game/mechanics/mysterious_box.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"

namespace Velmora::Gameplay::ChainMovement {

namespace {

template <class T>
T* Required(T* value, const char* name) {
  if (value == nullptr) throw std::invalid_argument(name);
  return value;
}

}  // namespace

ChainMovementContext::ChainMovementContext(Velmora::Gameplay::GridManager* gridManager,
                                           Velmora::Gameplay::ParkingSlotManager* parkingSlotManager)
    : gridManager_(Required(gridManager, "gridManager")),
      parkingSlotManager_(Required(parkingSlotManager, "parkingSlotManager")) {}

// The cell is looked up from the car's own position, so this must run before that position
// changes. A cell that cannot hold cars is left as it is, but the grid is still notified.
void ChainMovementContext::RemoveCarFromGrid(Car* car) const {
  Velmora::Gameplay::GridManager* grid = gridManager_.get();
  if (grid == nullptr || car == nullptr) return;
  Cell* cell = nullptr;
  grid->TryGetCell(car->CellPosition(), cell);
  if (auto* holder = dynamic_cast<ICarAssignable*>(cell)) holder->RemoveCar();
  grid->OnCarMove(cell, car);
}

void ChainMovementContext::BreakChainCompletely(const ChainInfo& chainInfo) const {
  Velmora::Gameplay::GridManager* grid = gridManager_.get();
  // The bridges go first; if the grid knows no such chain, the cars keep their mechanics and no
  // event is sent.
  if (grid == nullptr || !grid->BreakChain(chainInfo.Id)) return;
  MechanicPool* pool = MechanicPool::HasInstance() ? MechanicPool::Instance() : nullptr;
  for (Car* car : chainInfo.Cars) {
    Chain* chain = nullptr;
    if (car == nullptr || !car->TryGetMechanic(MechanicType::Chain, chain)) continue;
    // Taken off the car before the pool gets it, so the car no longer holds a mechanic that may be
    // handed out again.
    car->RemoveMechanic(chain);
    // Back to its pool like every mechanic a car lets go of.
    if (pool != nullptr) pool->Release(chain);
  }
  // Sent last, when listeners can no longer find the chain on its cars.
  MechanicEvents::OnChainBroken.Invoke(chainInfo.Id);
}

ChainMovementExecution::ChainMovementExecution(std::vector<MovableCarData> movableCars,
                                               std::shared_ptr<const ChainMovementContext> context)
    : movableCars_(std::move(movableCars)), context_(std::move(context)) {
  if (!context_) throw std::invalid_argument("context");
}

void ChainMovementExecution::ExecuteParallelMovementWithChainBreaking(const ChainInfo& chainInfo) {
  if (ZIDeroRor::QDHapticsManager* haptics = ZIDeroRor::QDHaptics::Service())
    haptics->Trigger(ZIDeroRor::HapticType::LIGHT);
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::CarTap);
  // One flag for all drives of this move, kept alive by the drives themselves.
  auto flag = std::make_shared<ChainBrokenFlag>();
  ParkingSlotManager* parking = context_->Parking();
  if (parking == nullptr) return;
  for (const MovableCarData& data : movableCars_) {
    // Slots are reserved in list order and before the car sets off, so the list should already be
    // sorted by insert index.
    parking->Insert(data.Car, data.InsertIndex);
    MoveCarToExitWithParkingAndChainBreaking(context_, data.Car, data.Path, chainInfo.Id, flag).Forget();
  }
}

// Static, with its path and shared pointers passed by value: the drive runs on after the execution
// object that started it is gone, so it must own what it uses.
engine::Task<void> ChainMovementExecution::MoveCarToExitWithParkingAndChainBreaking(
    std::shared_ptr<const ChainMovementContext> context, Car* car, std::vector<CellPosition> path, int chainId,
    std::shared_ptr<ChainBrokenFlag> chainBrokenFlag) {
  ParkingSlotManager* parking = context->Parking();
  if (parking == nullptr) co_return;
  // Taken before the wait, so that the check afterwards asks about the level this drive began in.
  const engine::CancellationToken level = parking->LevelCancellation();
  car->SetState(CarState::Moving);
  // Cancellation only ends the wait. The token then decides: if the level was cleared nothing more
  // happens, otherwise the car is still treated as having arrived.
  try {
    co_await car->MoveAlongPath(std::move(path), nullptr, level);
  } catch (const engine::OperationCanceledException&) {
  }
  // A level cleared during the drive has released the car and its chain.
  if (level.IsCancellationRequested()) co_return;
  GridManager* grid = context->Grid();
  // The chain is looked up by id again, because a pointer kept over the drive could be stale.
  // Later arrivals find the flag taken and skip the break.
  if (chainBrokenFlag->TryBreakChain() && grid != nullptr)
    if (const ChainInfo* info = grid->TryGetChainInfo(chainId)) context->BreakChainCompletely(*info);
  // Reported for every car, not just the one that broke the chain.
  if ((parking = context->Parking()) != nullptr) parking->OnCarReachedExit(car);
}

ChainMovementBuilder::ChainMovementBuilder(std::shared_ptr<const ChainMovementContext> context)
    : context_(std::move(context)) {
  if (!context_) throw std::invalid_argument("context");
}

// Both pointers are kept without ownership, so the chain info and the board must outlive the
// validation.
ChainMovementBuilder& ChainMovementBuilder::Initialize(ChainInfo* chainInfo,
                                                       const PathFinding::PathfindingGrid* pathfindingGrid) {
  chainInfo_ = Required(chainInfo, "chainInfo");
  pathfindingGrid_ = Required(pathfindingGrid, "pathfindingGrid");
  isInitialized_ = true;
  return *this;
}

void ChainMovementBuilder::RequireInitialized() const {
  if (!isInitialized_) throw std::logic_error("Builder must be initialized before use. Call Initialize() first.");
}

// Counts the whole chain: three cars with two free slots are refused outright.
bool ChainMovementBuilder::HasRoomForChain() const {
  const ParkingSlotManager* parking = context_->Parking();
  return parking != nullptr && parking->GetRemainingSlotCount() >= static_cast<int>(chainInfo_->Cars.size());
}

MovableCarData ChainMovementBuilder::ValidateCarMovement(Car* car, const PathFinding::PathfindingGrid& grid) const {
  if (car == nullptr) return MovableCarData::Invalid();
  Mechanic* blocking = nullptr;
  if (!car->CanMove(blocking)) {
    // A car still being revealed or coming out of a tunnel cannot drive yet:
    // the chain waits for it.
    if (blocking == nullptr) return MovableCarData::Invalid();
    // The last plate of a box breaks as its car leaves; more plates hold it.
    const auto* box = dynamic_cast<const MysteriousBox*>(blocking);
    // One plate left passes and two or more refuse. Any other named blocker is passed over here,
    // and the path search decides.
    if (box != nullptr && box->BreakCount() >= 2) return MovableCarData::Invalid();
  }
  std::vector<CellPosition> path;
  if (!PathFinding::Pathfinding::TryGetPath(grid, car->CellPosition(), path)) return MovableCarData::Invalid();
  return MovableCarData::Create(car, std::move(path));
}

ChainMovementBuilder& ChainMovementBuilder::ValidateWithFirstCarRemoval() {
  RequireInitialized();
  movableCars_.clear();
  if (!HasRoomForChain()) return *this;
  MovableCarData lead;
  // Keeps the first car in registration order that can go; if none can, the list stays empty.
  for (Car* car : chainInfo_->Cars)
    if ((lead = ValidateCarMovement(car, *pathfindingGrid_)).IsValid()) break;
  if (!lead.IsValid()) return *this;
  ParkingSlotManager* parking = context_->Parking();
  GridManager* grid = context_->Grid();
  // Planned once for the whole chain, so each index takes the other cars into account.
  const TryInsertResult plan = parking->PrecalculatedInsertionData(chainInfo_->Cars);
  lead.SetInsertIndex(plan.GetInsertIndex(lead.Car));
  movableCars_.push_back(lead);

  // Only the lead car's cell is free on the simulated board.
  Cell* leadCell = nullptr;
  grid->TryGetCell(lead.Car->CellPosition(), leadCell);
  auto* holder = dynamic_cast<ICarAssignable*>(leadCell);
  // Lifted off only while the board is copied, then put back: validation may still fail, and the
  // real removal comes later in RemoveCarsFromGrid.
  if (holder != nullptr) holder->RemoveCar();
  const PathFinding::PathfindingGrid simulated = grid->CreatePathfindingGrid();
  if (holder != nullptr) holder->AssignCar(lead.Car, false);

  for (Car* car : chainInfo_->Cars) {
    if (car == lead.Car) continue;
    MovableCarData data = ValidateCarMovement(car, simulated);
    // A refused car is just left out; the shorter list is what makes IsChainMovementValid return
    // false.
    if (!data.IsValid()) continue;
    data.SetInsertIndex(plan.GetInsertIndex(car));
    movableCars_.push_back(std::move(data));
  }
  return *this;
}

ChainMovementBuilder& ChainMovementBuilder::ValidateAllCars() {
  RequireInitialized();
  movableCars_.clear();
  if (!HasRoomForChain()) return *this;
  const TryInsertResult plan = context_->Parking()->PrecalculatedInsertionData(chainInfo_->Cars);
  for (Car* car : chainInfo_->Cars) {
    MovableCarData data = ValidateCarMovement(car, *pathfindingGrid_);
    if (!data.IsValid()) continue;
    data.SetInsertIndex(plan.GetInsertIndex(car));
    movableCars_.push_back(std::move(data));
  }
  return *this;
}

// Four cars with three plans is false. A chain without cars gives 0 == 0 and is true, so callers
// that could meet one also check HasMovableCars.
bool ChainMovementBuilder::IsChainMovementValid() const {
  return chainInfo_ != nullptr && movableCars_.size() == chainInfo_->Cars.size();
}

ChainMovementBuilder& ChainMovementBuilder::SetVisualFeedback() {
  for (const MovableCarData& data : movableCars_) data.Car->SetCarCanMoveVisual(true);
  return *this;
}

ChainMovementBuilder& ChainMovementBuilder::RemoveCarsFromGrid() {
  for (const MovableCarData& data : movableCars_) context_->RemoveCarFromGrid(data.Car);
  return *this;
}

ChainMovementBuilder& ChainMovementBuilder::UpdateVisualState() {
  if (GridManager* grid = context_->Grid()) grid->UpdateAllCarCanMoveVisual();
  return *this;
}

// Puts the cars in the order their slots are reserved. Indices 3, 1, 2 become 1, 2, 3 in the first
// pass; swapping on equal indices would lose the stable order.
ChainMovementBuilder& ChainMovementBuilder::SortMovableCars() {
  // An exchange sort that swaps only on a strictly smaller later index.
  for (std::size_t end = movableCars_.size(); end > 1; --end)
    for (std::size_t i = 0; i + 1 < end; ++i)
      if (movableCars_[i + 1].InsertIndex < movableCars_[i].InsertIndex) std::swap(movableCars_[i], movableCars_[i + 1]);
  return *this;
}

ChainMovementExecution ChainMovementBuilder::Build() const {
  RequireInitialized();
  return ChainMovementExecution(movableCars_, context_);
}

}  // namespace Velmora::Gameplay::ChainMovement
