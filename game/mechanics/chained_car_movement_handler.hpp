#pragma once
// ChainedCarMovementHandler: a tap on a chained car moves its whole chain or
// nothing. Every car needs a way to the exit row (for an adjacent chain, on
// the board with only the first movable car's cell freed) and the slots need
// room for the whole chain; then the cars take their planned slots, leave
// their cells and drive out side by side. A refused chain shows nothing.
// Owned by the gameplay manager; the grid and the parking area are held
// weakly through the context. Main thread.

#include <memory>

#include "engine/tasks/task.hpp"
#include "game/mechanics/chain_movement.hpp"

namespace Velmora::Gameplay {

class Cell;
class ICarAssignable;

namespace ChainMovement {

class IChainMovementStrategy {
 public:
  virtual ~IChainMovementStrategy() = default;
  virtual engine::Task<bool> ExecuteMovement(ChainInfo* chainInfo, const PathFinding::PathfindingGrid* pathfindingGrid,
                                             std::shared_ptr<const ChainMovementContext> context) = 0;
};

class AdjacentChainStrategy : public IChainMovementStrategy {
 public:
  engine::Task<bool> ExecuteMovement(ChainInfo* chainInfo, const PathFinding::PathfindingGrid* pathfindingGrid,
                                     std::shared_ptr<const ChainMovementContext> context) override;
};

class NonAdjacentChainStrategy : public IChainMovementStrategy {
 public:
  engine::Task<bool> ExecuteMovement(ChainInfo* chainInfo, const PathFinding::PathfindingGrid* pathfindingGrid,
                                     std::shared_ptr<const ChainMovementContext> context) override;
};

}  // namespace ChainMovement

class ChainedCarMovementHandler {
 public:
  ChainedCarMovementHandler(GridManager* gridManager, ParkingSlotManager* parkingSlotManager);
  // Throws std::invalid_argument naming the first missing argument.
  ChainedCarMovementHandler(std::shared_ptr<const ChainMovement::ChainMovementContext> context,
                            std::unique_ptr<ChainMovement::IChainMovementStrategy> adjacentStrategy,
                            std::unique_ptr<ChainMovement::IChainMovementStrategy> nonAdjacentStrategy);

  // True when the chain started to move. Only the chain id is read.
  engine::Task<bool> HandleChainedCarsMove(Cell* cell, Car* car, ICarAssignable* parkingCell, int chainId);

 private:
  std::shared_ptr<const ChainMovement::ChainMovementContext> context_;
  std::unique_ptr<ChainMovement::IChainMovementStrategy> adjacentChainStrategy_;
  std::unique_ptr<ChainMovement::IChainMovementStrategy> nonAdjacentChainStrategy_;
};

}  // namespace Velmora::Gameplay
