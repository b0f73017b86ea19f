#pragma once
// SingleCarMovementHandler: carries out a tap on a car that is not chained:
// a route to the exit row, room in the parking slots, the car's place in the
// slot order, off the board, the drive, and the hand-over to the parking
// area. Everything up to the drive happens within the tap, so the board and
// the slot order are consistent before any other tap is handled. A plain
// object; the grid and the parking area are scene components held weakly.

#include <vector>

#include "engine/core/object.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "game/level/cell_position.hpp"

namespace Velmora::Gameplay {

class Car;
class Cell;
class GridManager;
class ICarAssignable;
class ParkingSlotManager;

class SingleCarMovementHandler {
 public:
  SingleCarMovementHandler(GridManager* gridManager, ParkingSlotManager* parkingSlotManager);

  // True once the car has reached the exit row and been handed over; false
  // when it has no route (it shakes) or no room (nothing happens).
  engine::Task<bool> HandleSingleCarMove(Cell* cell, Car* car, ICarAssignable* parkingCell);

 private:
  static engine::Task<void> ExecuteCarMovement(engine::Handle<GridManager> grid,
                                               engine::Handle<ParkingSlotManager> parking, int insertIndex, Car* car,
                                               Cell* cell, ICarAssignable* parkingCell,
                                               std::vector<CellPosition> path);

  engine::Handle<GridManager> gridManager;
  engine::Handle<ParkingSlotManager> parkingSlotManager;
};

}  // namespace Velmora::Gameplay
