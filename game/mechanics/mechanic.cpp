/*
 * Enters a mechanic in the grid's target registry after Init and removes it on release, provided
 * it also implements ITriggerable; without a grid instance both steps do nothing.
 */
#include "game/mechanics/mechanic.hpp"

#include "game/gameplay/grid_manager.hpp"
#include "game/mechanics/triggerable.hpp"

namespace Velmora::Gameplay {

void Mechanic::OnReleaseToPool() {
  if (auto* target = dynamic_cast<ITriggerable*>(this); target != nullptr && GridManager::HasInstance())
    GridManager::Instance()->UnregisterTriggerable(target);
}

void Mechanic::RegisterIfTriggerable() {
  if (auto* target = dynamic_cast<ITriggerable*>(this); target != nullptr && GridManager::HasInstance())
    GridManager::Instance()->RegisterTriggerable(target);
}

}  // namespace Velmora::Gameplay
