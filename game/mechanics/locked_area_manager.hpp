#pragma once
// LockedAreaManager: the locked areas of the running level. It builds them
// from the level's records (through its visualizer), tells the path search
// which edges the fences and the shut doors close, and counts every shut
// door down by one on each merge, within the grid's merge broadcast. The
// grid owns it from the first level with locked areas for the rest of the
// run; it owns the area objects it builds (children of the grid's object)
// and destroys them when the board is cleared.

#include <vector>

#include "engine/core/object.hpp"
#include "game/gameplay/movement_blockable.hpp"
#include "game/level/level_data.hpp"
#include "game/mechanics/locked_area.hpp"
#include "game/mechanics/locked_area_config.hpp"
#include "game/mechanics/locked_area_visualizer.hpp"

namespace Velmora::Gameplay {

class Car;

class LockedAreaManager : public PathFinding::IMovementBlockable {
 public:
  explicit LockedAreaManager(LockedAreaContext context);
  ~LockedAreaManager() override;
  LockedAreaManager(const LockedAreaManager&) = delete;
  LockedAreaManager& operator=(const LockedAreaManager&) = delete;

  void SetupLockedAreas(const LockedAreaList& contents);
  // The fences' edges, then the edges of every door still shut, in area
  // order. The same list object on every read, rebuilt by the read.
  const std::vector<PathFinding::BlockedMovement>* BlockedMovements() const override;
  bool IsBlocking() const override { return true; }
  void CleanupAll();

  // The areas of the level, in record order.
  std::vector<LockedArea*> LockedAreas() const;
  // The first area holding `cell`, or null.
  const LockedArea* AreaAt(CellPosition cell) const;
  const LockedAreaVisualizer& Visualizer() const { return visualizer; }

 private:
  void OnMergeCarsCallback(const std::vector<Car*>& cars);

  LockedAreaContext context;
  LockedAreaVisualizer visualizer;
  std::vector<engine::Handle<LockedArea>> lockedAreas;
  std::vector<PathFinding::BlockedMovement> barrierBlockedMovements;
  mutable std::vector<PathFinding::BlockedMovement> cachedBlockedMovements;
};

}  // namespace Velmora::Gameplay
