#pragma once
// LaneBlockerDeadlockDetector: after a merge, whether closed basic lane
// blockers have left the board without a way on: some car cannot reach the
// exit row (other cars aside) and the cars that can, with the parked cars
// and the queues of reachable tunnels, cannot complete another triple. One
// per level; it references the grid, the parking area, the level's basic
// gates and tunnels, owning none of them.

#include <vector>

#include "game/level/level_enums.hpp"

namespace Velmora::Gameplay {

class Car;
class GridManager;
class LaneBlockerBasic;
class ParkingSlotManager;
class TunnelCell;

struct CarCategorizationResult {
  std::vector<Car*> BlockedCars;
  std::vector<Car*> NonBlockedCars;
};

class LaneBlockerDeadlockDetector {
 public:
  static constexpr int MERGE_THRESHOLD = 3;

  LaneBlockerDeadlockDetector(GridManager* gridManager, ParkingSlotManager* parkingSlotManager);

  // Judged on the board as it stands; `triggeringMergeCars` are the cars of
  // the merge that asked, whose own merge task does not count as running.
  bool IsDeadlocked(const std::vector<Car*>& triggeringMergeCars);

 private:
  int NumClosedLaneBlockers() const;
  bool HasOtherActiveMergeTasks(const std::vector<Car*>& triggeringMergeCars) const;
  bool CanCurrentParkingCarsCreateMerges() const;
  CarCategorizationResult CategorizeCarsByBlockedStatus();
  bool CanNonBlockedCarsCreateMerges(const std::vector<Car*>& nonBlockedCars) const;

  GridManager* gridManager_;
  ParkingSlotManager* parkingSlotManager_;
  std::vector<LaneBlockerBasic*> allLaneBlockers_;
  std::vector<TunnelCell*> allTunnels_;
  std::vector<ContentColor> tunnelCarColors_;
};

}  // namespace Velmora::Gameplay
