#include "game/boosters/slot_handler.hpp"

#include <algorithm>

#include "engine/tasks/awaitables.hpp"
#include "game/boosters/booster_events.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/parking_slot_manager.hpp"

namespace Velmora::Gameplay {

SlotHandler::SlotHandler(ParkingSlotManager* parkingSlotManager) : parkingSlotManager(parkingSlotManager) {}

std::vector<Car*> SlotHandler::CarsToMove() const {
  std::vector<Car*> cars;
  const std::vector<Car*>& parked = parkingSlotManager->GetCarsInParkingSlot();
  for (auto it = parked.rbegin(); it != parked.rend() && static_cast<int>(cars.size()) < NUM_CAR_EFFECTED; ++it)
    if ((*it)->State == CarState::Settled) cars.push_back(*it);
  std::reverse(cars.begin(), cars.end());
  return cars;
}

bool SlotHandler::CanUseBonusSlot() const {
  ParkingSlotManager* parking = parkingSlotManager.get();
  if (parking == nullptr) return false;
  return parking->GetRemainingBonusSlotCount() >= NUM_CAR_EFFECTED && parking->GetCurrentInsertTasks().empty() &&
         parking->GetCurrentShiftTasks().empty() && static_cast<int>(CarsToMove().size()) == NUM_CAR_EFFECTED;
}

engine::Task<bool> SlotHandler::Execute() {
  if (!CanUseBonusSlot()) co_return false;
  ParkingSlotManager* parking = parkingSlotManager.get();
  const std::vector<Car*> cars = CarsToMove();
  const std::vector<Car*>& parked = parking->GetCarsInParkingSlot();
  std::vector<int> slots;
  for (const Car* car : cars) slots.push_back(static_cast<int>(std::find(parked.begin(), parked.end(), car) - parked.begin()));
  const int firstBonus = static_cast<int>(parking->GetBonusCars().size());
  parking->MoveCarsToBonus(cars);
  for (std::size_t k = 0; k < cars.size(); ++k)
    BoosterEvents::OnCarLiftedToBonus.Invoke(cars[k]->Color(), slots[k], firstBonus + static_cast<int>(k));
  co_await engine::Yield();
  co_return true;
}

}  // namespace Velmora::Gameplay
