#pragma once
// MagnetHandler: the magnet booster. It completes the first parked colour
// that free board cars can complete: the parked cars of that colour and the
// missing board cars fly to a point above the first of them and merge there,
// without a path or a free slot and without stars. The grid and the parking
// area are scene components held weakly; the cars stay the car factory's
// (the grid hands them back when the merge is reported, or the handler when
// the level is cleared in flight). Main thread.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "game/level/level_enums.hpp"

namespace Velmora::Gameplay {

class Car;
class GridManager;
class ParkingSlotManager;

class MagnetHandler {
 public:
  static constexpr int MERGE_NUMBER = 3;
  static constexpr int MAX_CARS_FROM_PARKING_SLOT = 2;
  static constexpr float INTERMEDIATE_HEIGHT_OFFSET = 1.2f;
  static constexpr const char* TOP_LAYER = "Top";

  MagnetHandler(GridManager* gridManager, ParkingSlotManager* parkingSlotManager);

  // Whether Execute would merge now.
  bool CanApplyMagnet() const;
  // True once a magnet merge has been reported to the grid; false when
  // nothing was done. Callers need not await it.
  engine::Task<bool> Execute();
  bool IsExecuting() const { return isExecuting; }

 private:
  std::vector<ContentColor> GetUniqueColorsInParkingSlot() const;
  bool CanApplyMagnetForColor(ContentColor color) const;
  // Parked cars of the colour standing in or sliding between slots: a car
  // still driving to the exit row or into its slot keeps driving and is
  // never taken.
  std::vector<Car*> TakeableParkedCars(ContentColor color) const;
  bool IsAvailableGridCar(const Car* car, ContentColor color) const;
  int CountAvailableGridCars(ContentColor color) const;
  void FindAvailableGridCars(ContentColor color);
  void SelectCarsToMove(int needed);
  engine::Task<bool> ExecuteMagnetMerge(engine::Vector3 mergePosition);
  void RemoveCarsFromCurrentPositions();
  engine::Task<void> AnimateAllCarsToMergePosition(engine::Vector3 mergePosition, engine::CancellationToken token);
  engine::Task<void> PerformDirectMerge(engine::CancellationToken token);
  static void SetCarToTopLayer(Car* car);

  engine::Handle<GridManager> gridManager;
  engine::Handle<ParkingSlotManager> parkingSlotManager;
  std::vector<Car*> cachedCars;
  std::vector<Car*> selectedCarsToMove;
  std::vector<Car*> allCarsToMerge;
  bool isExecuting = false;
};

}  // namespace Velmora::Gameplay
