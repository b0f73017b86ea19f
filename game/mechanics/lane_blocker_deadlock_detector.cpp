/*
 * Decides whether a merge has left the board at a dead end. The constructor gathers the basic
 * gates and tunnels once; IsDeadlocked then rules out the cheap answers before it searches a path
 * for each active car. That search also fills the tunnel colours which the final colour count
 * reads, so the two steps must keep their order. The gathered pointers are raw, so the detector
 * must not be used once the level's cells are gone.
 */
#include "game/mechanics/lane_blocker_deadlock_detector.hpp"

#include <algorithm>
#include <map>

#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/gameplay/pathfinding.hpp"
#include "game/mechanics/lane_blocker_basic.hpp"

namespace Velmora::Gameplay {
namespace {

bool Involves(const MergeTask& task, const std::vector<Car*>& cars) {
  return std::any_of(task.MergeCars().begin(), task.MergeCars().end(),
                     [&](const Car* car) { return std::find(cars.begin(), cars.end(), car) != cars.end(); });
}

// Three cars of one colour side by side in the slot order.
bool HasMergePotential(const std::vector<Car*>& parked) {
  int run = 0;
  for (std::size_t i = 0; i < parked.size(); ++i) {
    // Parked R R B R gives runs of 1, 2, 1, 1 and so no triple; R R R B reaches 3 at the third
    // car.
    run = i > 0 && parked[i]->Color() == parked[i - 1]->Color() ? run + 1 : 1;
    if (run >= LaneBlockerDeadlockDetector::MERGE_THRESHOLD) return true;
  }
  return false;
}

}  // namespace

LaneBlockerDeadlockDetector::LaneBlockerDeadlockDetector(GridManager* gridManager,
                                                         ParkingSlotManager* parkingSlotManager)
    : gridManager_(gridManager), parkingSlotManager_(parkingSlotManager) {
  if (gridManager_ == nullptr) return;
  for (const auto& [position, cell] : gridManager_->GetCellLookup()) {
    if (auto* holder = dynamic_cast<const IHaveMechanics*>(cell)) {
      // Break gates are not gathered, so a board whose only closed gate is a break gate is not
      // judged a dead end.
      for (Mechanic* mechanic : holder->Mechanics())
        if (auto* basic = dynamic_cast<LaneBlockerBasic*>(mechanic)) allLaneBlockers_.push_back(basic);
    }
    if (auto* tunnel = dynamic_cast<TunnelCell*>(cell)) allTunnels_.push_back(tunnel);
  }
}

bool LaneBlockerDeadlockDetector::IsDeadlocked(const std::vector<Car*>& triggeringMergeCars) {
  if (gridManager_ == nullptr || NumClosedLaneBlockers() == 0) return false;
  if (HasOtherActiveMergeTasks(triggeringMergeCars)) return false;
  if (CanCurrentParkingCarsCreateMerges()) return false;
  const CarCategorizationResult cars = CategorizeCarsByBlockedStatus();
  if (cars.BlockedCars.empty()) return false;
  // With no free car the board is a dead end whatever the reachable tunnels hold, because their
  // colours are not consulted then.
  return cars.NonBlockedCars.empty() || !CanNonBlockedCarsCreateMerges(cars.NonBlockedCars);
}

int LaneBlockerDeadlockDetector::NumClosedLaneBlockers() const {
  return static_cast<int>(std::count_if(allLaneBlockers_.begin(), allLaneBlockers_.end(),
                                        [](const LaneBlockerBasic* gate) { return gate->IsBlocking(); }));
}

bool LaneBlockerDeadlockDetector::HasOtherActiveMergeTasks(const std::vector<Car*>& triggeringMergeCars) const {
  if (parkingSlotManager_ == nullptr) return false;
  for (const auto& task : parkingSlotManager_->GetCurrentMergeTasks()) {
    if (!task) continue;
    // An empty trigger list, or a task without cars, cannot be matched to the asking merge, so the
    // task counts as another one and the verdict waits.
    if (triggeringMergeCars.empty() || task->MergeCars().empty() || !Involves(*task, triggeringMergeCars))
      return true;
  }
  return false;
}

bool LaneBlockerDeadlockDetector::CanCurrentParkingCarsCreateMerges() const {
  return parkingSlotManager_ != nullptr && HasMergePotential(parkingSlotManager_->GetCarsInParkingSlot());
}

CarCategorizationResult LaneBlockerDeadlockDetector::CategorizeCarsByBlockedStatus() {
  CarCategorizationResult result;
  const PathFinding::PathfindingGrid grid = gridManager_->CreatePathfindingGrid();
  std::vector<CellPosition> path;
  // Cars in the way are ignored because they may still drive off; what remains is whether the
  // board itself leaves a route.
  auto reachesExit = [&](CellPosition from) {
    return PathFinding::Pathfinding::TryGetPathIgnoringWalkability(grid, from, path);
  };
  for (Car* car : gridManager_->GetActiveCars()) {
    if (car == nullptr) continue;
    (reachesExit(car->CellPosition()) ? result.NonBlockedCars : result.BlockedCars).push_back(car);
  }
  // Bonus cars count as free without a path search.
  if (parkingSlotManager_ != nullptr)
    for (Car* car : parkingSlotManager_->GetBonusCars()) result.NonBlockedCars.push_back(car);
  // Rebuilt on each call, since queues shrink and gates swap between merges.
  tunnelCarColors_.clear();
  for (TunnelCell* tunnel : allTunnels_) {
    const auto data = tunnel->GetCellData();
    const auto* content = data ? dynamic_cast<const TunnelContent*>(data->Content.get()) : nullptr;
    // A tunnel is judged by the cell its cars enter the board on, and its whole queue counts if
    // that cell reaches the exit.
    if (content == nullptr || !content->CarQueue || !reachesExit(tunnel->EntryCellPosition())) continue;
    for (const auto& queued : *content->CarQueue)
      if (queued && queued->IsValid()) tunnelCarColors_.push_back(queued->Color);
  }
  return result;
}

bool LaneBlockerDeadlockDetector::CanNonBlockedCarsCreateMerges(const std::vector<Car*>& nonBlockedCars) const {
  // Cars are tallied by colour alone, so parked order does not matter here: parked R R B R with
  // one free R gives 1 + 3 = 4, enough for a triple. Colours that are only parked are not looked
  // at, as no free car could add to them.
  std::map<ContentColor, int> free;
  for (const Car* car : nonBlockedCars) ++free[car->Color()];
  for (ContentColor color : tunnelCarColors_) ++free[color];
  std::map<ContentColor, int> parked;
  if (parkingSlotManager_ != nullptr)
    for (const Car* car : parkingSlotManager_->GetCarsInParkingSlot()) ++parked[car->Color()];
  for (const auto& [color, count] : free)
    if (count >= MERGE_THRESHOLD || count + parked[color] >= MERGE_THRESHOLD) return true;
  return false;
}

}  // namespace Velmora::Gameplay
