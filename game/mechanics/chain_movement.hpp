#pragma once
// The parts of one chained move: the context (the grid and the parking area
// it acts on), one car's plan (MovableCarData), the builder that tests every
// car of a chain and takes the cars off the board, and the execution that
// drives them out side by side and breaks the chain once, when the first car
// reaches the exit row. One builder and one execution per tap; the cars stay
// the grid's and the parking area's, the managers are held weakly. Main thread.

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "game/gameplay/pathfinding_grid.hpp"
#include "game/level/cell_position.hpp"

namespace Velmora::Gameplay {
class Car;
class GridManager;
class ParkingSlotManager;
struct ChainInfo;
}  // namespace Velmora::Gameplay

namespace Velmora::Gameplay::ChainMovement {

class ChainMovementContext {
 public:
  // Throws std::invalid_argument naming a missing argument.
  ChainMovementContext(GridManager* gridManager, ParkingSlotManager* parkingSlotManager);

  Velmora::Gameplay::GridManager* Grid() const { return gridManager_.get(); }
  Velmora::Gameplay::ParkingSlotManager* Parking() const { return parkingSlotManager_.get(); }

  // The car leaves its cell and the grid hears it.
  void RemoveCarFromGrid(Car* car) const;
  // The bridges go and the cars lose their chain mechanics.
  void BreakChainCompletely(const ChainInfo& chainInfo) const;

 private:
  engine::Handle<Velmora::Gameplay::GridManager> gridManager_;
  engine::Handle<Velmora::Gameplay::ParkingSlotManager> parkingSlotManager_;
};

struct MovableCarData {
  Velmora::Gameplay::Car* Car = nullptr;
  std::vector<CellPosition> Path;  // from the car's cell to the exit row, both ends included
  int InsertIndex = -1;

  MovableCarData() = default;
  MovableCarData(Velmora::Gameplay::Car* car, std::vector<CellPosition> path) : Car(car), Path(std::move(path)) {}
  static MovableCarData Create(Velmora::Gameplay::Car* car, std::vector<CellPosition> path) {
    return MovableCarData(car, std::move(path));
  }
  static MovableCarData Invalid() { return {}; }
  bool IsValid() const { return Car != nullptr && !Path.empty(); }
  void SetInsertIndex(int index) { InsertIndex = index; }
};

// Shared by the drives of one chained move: exactly one breaks the chain.
class ChainBrokenFlag {
 public:
  bool TryBreakChain() {
    int expected = 0;
    return broken_.compare_exchange_strong(expected, 1);
  }

 private:
  std::atomic<int> broken_{0};
};

class ChainMovementExecution {
 public:
  ChainMovementExecution(std::vector<MovableCarData> movableCars, std::shared_ptr<const ChainMovementContext> context);

  // Reserves every car's slot in the list's order and starts the drives.
  void ExecuteParallelMovementWithChainBreaking(const ChainInfo& chainInfo);
  int CarCount() const { return static_cast<int>(movableCars_.size()); }
  bool HasCars() const { return !movableCars_.empty(); }

 private:
  static engine::Task<void> MoveCarToExitWithParkingAndChainBreaking(std::shared_ptr<const ChainMovementContext> context,
                                                                     Car* car, std::vector<CellPosition> path,
                                                                     int chainId,
                                                                     std::shared_ptr<ChainBrokenFlag> chainBrokenFlag);

  std::vector<MovableCarData> movableCars_;
  std::shared_ptr<const ChainMovementContext> context_;
};

class ChainMovementBuilder {
 public:
  explicit ChainMovementBuilder(std::shared_ptr<const ChainMovementContext> context);

  ChainMovementBuilder& Initialize(ChainInfo* chainInfo, const PathFinding::PathfindingGrid* pathfindingGrid);
  // Adjacent chains: the first car with a way out leads; the others are
  // tested on a board where only the lead car's cell is free.
  ChainMovementBuilder& ValidateWithFirstCarRemoval();
  // Every car tested on the tap's board.
  ChainMovementBuilder& ValidateAllCars();
  bool HasMovableCars() const { return !movableCars_.empty(); }
  int MovableCarCount() const { return static_cast<int>(movableCars_.size()); }
  bool IsChainMovementValid() const;
  ChainMovementBuilder& SetVisualFeedback();
  ChainMovementBuilder& RemoveCarsFromGrid();
  ChainMovementBuilder& UpdateVisualState();
  // By insert index; equal indices keep their order.
  ChainMovementBuilder& SortMovableCars();
  ChainMovementExecution Build() const;

 private:
  void RequireInitialized() const;
  // Room in the slots for the whole chain.
  bool HasRoomForChain() const;
  MovableCarData ValidateCarMovement(Car* car, const PathFinding::PathfindingGrid& grid) const;

  std::shared_ptr<const ChainMovementContext> context_;
  std::vector<MovableCarData> movableCars_;
  const PathFinding::PathfindingGrid* pathfindingGrid_ = nullptr;
  ChainInfo* chainInfo_ = nullptr;
  bool isInitialized_ = false;
};

}  // namespace Velmora::Gameplay::ChainMovement
