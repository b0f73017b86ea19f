/*
 * Sends one car from its board cell to the parking area. A move is first checked for a free route
 * and then for a place in the parking; a refusal at either point leaves cell and slots as they
 * were. Once admitted, the car gets its slot, leaves its cell, drives the path and is handed to
 * the parking area on arrival.
 */
#include "game/gameplay/single_car_movement_handler.hpp"

#include "engine/core/log.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"

namespace Velmora::Gameplay {

SingleCarMovementHandler::SingleCarMovementHandler(GridManager* gridManager, ParkingSlotManager* parkingSlotManager)
    : gridManager(gridManager), parkingSlotManager(parkingSlotManager) {}

engine::Task<bool> SingleCarMovementHandler::HandleSingleCarMove(Cell* cell, Car* car, ICarAssignable* parkingCell) {
  GridManager* grid = gridManager.get();
  ParkingSlotManager* parking = parkingSlotManager.get();
  if (grid == nullptr || parking == nullptr || cell == nullptr || car == nullptr) {
    engine::Log::Error("[SingleCarMovementHandler] A move needs the grid, the parking area, a cell and its car");
    co_return false;
  }
  std::vector<CellPosition> path;
  // The route is tested before the parking, so a boxed-in car plays its stuck animation even when
  // the slots are full. A refusal by the parking plays nothing here.
  if (!grid->TryGetPathToExit(cell->Position(), path)) {
    car->PlayMoveStuckAnimation();
    co_return false;
  }
  // The index fits the slots as they are now, so nothing may suspend or insert between this and
  // Insert().
  const auto [admitted, insertIndex] = parking->CanInsertCar(car);
  if (!admitted) co_return false;
  co_await ExecuteCarMovement(gridManager, parkingSlotManager, insertIndex, car, cell, parkingCell, std::move(path));
  co_return true;
}

// Handles and path are taken by value, so they live in the coroutine's frame, and a handle can be
// tested after the drive.
engine::Task<void> SingleCarMovementHandler::ExecuteCarMovement(engine::Handle<GridManager> grid,
                                                                engine::Handle<ParkingSlotManager> parking,
                                                                int insertIndex, Car* car, Cell* cell,
                                                                ICarAssignable* parkingCell,
                                                                std::vector<CellPosition> path) {
  // The slot is reserved and the cell left before the first suspension.
  parking->Insert(car, insertIndex);
  if (parkingCell != nullptr) parkingCell->RemoveCar();
  grid->OnCarMove(cell, car);
  if (ZIDeroRor::QDHapticsManager* haptics = ZIDeroRor::QDHaptics::Service())
    haptics->Trigger(ZIDeroRor::HapticType::LIGHT);
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::CarTap);
  // Comes after the car has left its cell, since the gap may open a route for others.
  grid->UpdateAllCarCanMoveVisual();
  // Taken before the drive, because the parking area may be gone afterwards.
  const engine::CancellationToken level = parking->LevelCancellation();
  car->SetState(CarState::Moving);
  try {
    co_await car->MoveAlongPath(std::move(path), nullptr, level);
  } catch (const engine::OperationCanceledException&) {
    // Cleared while driving: the hand-over is dropped below.
  }
  // A level cleared during the drive has released the car: it is no longer
  // this move's to hand over.
  if (!parking || level.IsCancellationRequested()) co_return;
  parking->OnCarReachedExit(car);
}

}  // namespace Velmora::Gameplay
