#pragma once
// ShuffleHandler: the shuffle booster. The free cars of the board (those that
// may move now, on cells that release them, and not chained) are dealt a
// random arrangement of their own cells with the engine's shared generator,
// lift, glide to their new cells and drop. No car leaves the board: the grid
// hears no move, the cars keep their mechanics and the active-car order. The
// grid is a scene component held weakly; the cars stay the grid's. Main thread.

#include <vector>

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "game/level/cell_position.hpp"

namespace Velmora::Gameplay {

class Car;
class GridManager;

class ShuffleHandler {
 public:
  static constexpr const char* TOP_LAYER = "Top";

  explicit ShuffleHandler(GridManager* gridManager);

  // No shuffle runs and at least two cars take part.
  bool CanShuffle() const;
  // True once a shuffle was played to its end; false when nothing was done.
  // Callers need not await it.
  engine::Task<bool> Execute();
  bool IsShuffling() const { return isShuffling; }

  static void SetCarToTopLayer(Car* car);
  static void ResetCarLayer(Car* car);

 private:
  bool IsShuffleable(const Car* car) const;
  engine::Task<bool> Deal();

  engine::Handle<GridManager> gridManager;
  std::vector<Car*> shuffleableCars;
  std::vector<CellPosition> originalPositions;
  bool isShuffling = false;
  float liftupHeight = 0.5f;
};

}  // namespace Velmora::Gameplay
