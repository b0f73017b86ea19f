/*
 * Moves the last three parked cars to the bonus positions in one call, after checking that nothing
 * in the parking area is in motion.
 */
#include "game/gameplay/slot_handler.hpp"

#include <vector>

#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/parking_slot_manager.hpp"

namespace Velmora::Gameplay {

SlotHandler::SlotHandler(ParkingSlotManager* parkingSlotManager) : parkingSlotManager(parkingSlotManager) {}

bool SlotHandler::CanUseBonusSlot() const {
  ParkingSlotManager* parking = parkingSlotManager.get();
  if (parking == nullptr) return false;
  return static_cast<int>(parking->GetCarsInParkingSlot().size()) >= NUM_CAR_EFFECTED &&
         parking->GetRemainingBonusSlotCount() >= NUM_CAR_EFFECTED && parking->GetCurrentInsertTasks().empty() &&
         parking->GetCurrentShiftTasks().empty();
}

engine::Task<bool> SlotHandler::Execute() {
  if (!CanUseBonusSlot()) co_return false;
  ParkingSlotManager* parking = parkingSlotManager.get();
  const std::vector<Car*>& parked = parking->GetCarsInParkingSlot();
  // The check above guarantees at least three cars, so the range is valid; with five parked it
  // takes indexes 2 to 4. A separate list stays intact while the cars leave the parking area's
  // own.
  const std::vector<Car*> carsToMove(parked.end() - NUM_CAR_EFFECTED, parked.end());
  parking->MoveCarsToBonus(carsToMove);
  co_await engine::Yield();
  co_return true;
}

}  // namespace Velmora::Gameplay
