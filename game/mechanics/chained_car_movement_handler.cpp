/*
 * Answers a tap on a chained car by choosing a strategy from the chain's adjacency flag and
 * awaiting its result. Each strategy validates the chain with a builder, and a refusal returns
 * false before any visual is set or any car leaves its cell for good. A chain that passes goes
 * through one shared sequence of steps. The result says that the drives were started, not that
 * they have finished.
 */
#include "game/mechanics/chained_car_movement_handler.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/mechanics/chain_manager.hpp"

namespace Velmora::Gameplay {

namespace ChainMovement {

namespace {

// The steps both strategies take once every car of the chain may go.
engine::Task<bool> MoveValidChain(ChainMovementBuilder& builder, ChainInfo* chainInfo) {
  // The order matters: the cells are given up before the grid refreshes its cars, so the refresh
  // sees the freed board, and the sort comes before Build because the execution reserves slots in
  // list order.
  ChainMovementExecution execution =
      builder.SetVisualFeedback().RemoveCarsFromGrid().UpdateVisualState().SortMovableCars().Build();
  // The drives are not awaited; after one yield the task reports success while the cars are still
  // under way.
  execution.ExecuteParallelMovementWithChainBreaking(*chainInfo);
  co_await engine::Yield();
  co_return true;
}

}  // namespace

engine::Task<bool> AdjacentChainStrategy::ExecuteMovement(ChainInfo* chainInfo,
                                                          const PathFinding::PathfindingGrid* pathfindingGrid,
                                                          std::shared_ptr<const ChainMovementContext> context) {
  ChainMovementBuilder builder(context);
  builder.Initialize(chainInfo, pathfindingGrid).ValidateWithFirstCarRemoval();
  // The first test turns away a chain without cars, whose counts would match at zero; such a chain
  // lands here because fewer than two cars count as adjacent.
  if (!builder.HasMovableCars() || !builder.IsChainMovementValid()) co_return false;
  // Awaited rather than just returned, because the builder is a local passed by reference and must
  // live until the steps are done.
  co_return co_await MoveValidChain(builder, chainInfo);
}

engine::Task<bool> NonAdjacentChainStrategy::ExecuteMovement(ChainInfo* chainInfo,
                                                             const PathFinding::PathfindingGrid* pathfindingGrid,
                                                             std::shared_ptr<const ChainMovementContext> context) {
  ChainMovementBuilder builder(context);
  builder.Initialize(chainInfo, pathfindingGrid).ValidateAllCars();
  // One car without a way out on the current board holds back the whole chain, since none of them
  // is tested with another's cell freed.
  if (!builder.IsChainMovementValid()) co_return false;
  co_return co_await MoveValidChain(builder, chainInfo);
}

}  // namespace ChainMovement

ChainedCarMovementHandler::ChainedCarMovementHandler(GridManager* gridManager, ParkingSlotManager* parkingSlotManager)
    : ChainedCarMovementHandler(std::make_shared<ChainMovement::ChainMovementContext>(gridManager, parkingSlotManager),
                                std::make_unique<ChainMovement::AdjacentChainStrategy>(),
                                std::make_unique<ChainMovement::NonAdjacentChainStrategy>()) {}

// Takes ownership of both strategies, so others can be put in place of the default pair; a null
// argument throws, naming it.
ChainedCarMovementHandler::ChainedCarMovementHandler(
    std::shared_ptr<const ChainMovement::ChainMovementContext> context,
    std::unique_ptr<ChainMovement::IChainMovementStrategy> adjacentStrategy,
    std::unique_ptr<ChainMovement::IChainMovementStrategy> nonAdjacentStrategy)
    : context_(std::move(context)),
      adjacentChainStrategy_(std::move(adjacentStrategy)),
      nonAdjacentChainStrategy_(std::move(nonAdjacentStrategy)) {
  if (!context_) throw std::invalid_argument("context");
  if (!adjacentChainStrategy_) throw std::invalid_argument("adjacentStrategy");
  if (!nonAdjacentChainStrategy_) throw std::invalid_argument("nonAdjacentStrategy");
}

engine::Task<bool> ChainedCarMovementHandler::HandleChainedCarsMove(Cell*, Car*, ICarAssignable*, int chainId) {
  GridManager* grid = context_->Grid();
  ChainInfo* chainInfo = grid != nullptr ? grid->TryGetChainInfo(chainId) : nullptr;
  if (chainInfo == nullptr) {
    engine::Log::Error("Cannot find chain info for ID: " + std::to_string(chainId) +
                       ". Check the chain manager configuration.");
    co_return false;
  }
  // A snapshot held in this coroutine's frame, so the pointer given to the strategy stays valid
  // across the wait.
  const PathFinding::PathfindingGrid pathfindingGrid = grid->CreatePathfindingGrid();
  ChainMovement::IChainMovementStrategy& strategy =
      chainInfo->IsCarsAdjacent ? *adjacentChainStrategy_ : *nonAdjacentChainStrategy_;
  const bool moved = co_await strategy.ExecuteMovement(chainInfo, &pathfindingGrid, context_);
  // The grid is fetched again because it may have been destroyed during the wait.
  if (moved)
    if (GridManager* current = context_->Grid()) current->UpdateAllCarCanMoveVisual();
  co_return moved;
}

}  // namespace Velmora::Gameplay
