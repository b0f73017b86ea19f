#pragma once
// SlotHandler: the extra-slot booster: the last three parked cars go up to the
// bonus positions, freeing three slots. Its state is the parking area's bonus
// list; the parking area is a scene component held weakly.

#include <vector>

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"

namespace Velmora::Gameplay {

class Car;
class ParkingSlotManager;

class SlotHandler {
 public:
  static constexpr int NUM_CAR_EFFECTED = 3;

  explicit SlotHandler(ParkingSlotManager* parkingSlotManager);

  // Three settled parked cars, three free bonus positions, no car driving in
  // or sliding.
  bool CanUseBonusSlot() const;
  // False with nothing changed when it cannot act.
  engine::Task<bool> Execute();

 private:
  // The last three settled cars of the parked list, in list order; a car
  // still driving on the board keeps its reserved slot and is never lifted
  // (it would park on its bonus position's way).
  std::vector<Car*> CarsToMove() const;

  engine::Handle<ParkingSlotManager> parkingSlotManager;
};

}  // namespace Velmora::Gameplay
