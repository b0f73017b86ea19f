/*
 * Keeps the state of the level's locked areas between setup and cleanup. Setup clears the previous
 * level, has the visualizer build the area objects, then copies its fence edges, which stay fixed.
 * Door edges are read from the areas on each query instead, so a door that a merge has opened
 * drops out of the next list. Merges arrive through a listener held from construction to
 * destruction.
 */
#include "game/mechanics/locked_area_manager.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/gameplay/grid_manager.hpp"

namespace Velmora::Gameplay {

// The visualizer keeps a reference to the context member, so this-> is needed: the plain name
// means the parameter, already moved from. The member must stay declared before the visualizer.
LockedAreaManager::LockedAreaManager(LockedAreaContext context) : context(std::move(context)), visualizer(this->context) {
  GridManager::OnMergeCarCallback.Add(Listener(this, &LockedAreaManager::OnMergeCarsCallback));
}

LockedAreaManager::~LockedAreaManager() {
  GridManager::OnMergeCarCallback.Remove(Listener(this, &LockedAreaManager::OnMergeCarsCallback));
}

void LockedAreaManager::SetupLockedAreas(const LockedAreaList& contents) {
  CleanupAll();
  // A level without records ends here, already cleared. Going on would reach the pole step, which
  // logs an error when there are no fences.
  if (contents.empty()) return;
  visualizer.VisualizeAreas(contents, lockedAreas);
  barrierBlockedMovements = visualizer.GetBarrierBlockedMovements();
}

const std::vector<PathFinding::BlockedMovement>* LockedAreaManager::BlockedMovements() const {
  // This overwrites the list handed out by the previous read, so a caller that needs the old edges
  // has to copy them.
  cachedBlockedMovements.clear();
  cachedBlockedMovements.insert(cachedBlockedMovements.end(), barrierBlockedMovements.begin(),
                                barrierBlockedMovements.end());
  for (const auto& area : lockedAreas) {
    if (!area || area->BreakCount() <= 0) continue;
    const auto& door = area->GetDoorBlockMovement();
    cachedBlockedMovements.insert(cachedBlockedMovements.end(), door.begin(), door.end());
  }
  return &cachedBlockedMovements;
}

// Runs inside the merge broadcast, so whatever else hears the same merge
// and looks at the board once the broadcast is over sees the door open.
void LockedAreaManager::OnMergeCarsCallback(const std::vector<Car*>&) {
  for (const auto& area : lockedAreas)
    if (area && area->BreakCount() > 0) area->OnMergeCars(1);
}

void LockedAreaManager::CleanupAll() {
  for (const auto& area : lockedAreas)
    if (area) engine::Destroy(&area->gameObject());
  lockedAreas.clear();
  visualizer.Clear();
  barrierBlockedMovements.clear();
  cachedBlockedMovements.clear();
}

std::vector<LockedArea*> LockedAreaManager::LockedAreas() const {
  std::vector<LockedArea*> areas;
  for (const auto& area : lockedAreas)
    if (area) areas.push_back(area.get());
  return areas;
}

const LockedArea* LockedAreaManager::AreaAt(CellPosition cell) const {
  for (const auto& area : lockedAreas) {
    if (!area || !area->Content() || !area->Content()->Area) continue;
    const auto& cells = *area->Content()->Area;
    if (std::find(cells.begin(), cells.end(), cell) != cells.end()) return area.get();
  }
  return nullptr;
}

}  // namespace Velmora::Gameplay
