#pragma once
// SlotHandler: the extra-slot booster: the last three parked cars go up to the
// bonus positions, freeing three slots. Its state is the parking area's bonus
// list; the parking area is a scene component held weakly.

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"

namespace Velmora::Gameplay {

class ParkingSlotManager;

class SlotHandler {
 public:
  static constexpr int NUM_CAR_EFFECTED = 3;

  explicit SlotHandler(ParkingSlotManager* parkingSlotManager);

  // Three parked cars, three free bonus positions, no car driving in or sliding.
  bool CanUseBonusSlot() const;
  // False with nothing changed when it cannot act.
  engine::Task<bool> Execute();

 private:
  engine::Handle<ParkingSlotManager> parkingSlotManager;
};

}  // namespace Velmora::Gameplay
