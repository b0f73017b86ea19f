/*
 * Runs the door of one fenced area from its level record. Init keeps the record, sets up the door
 * and registers the area as a strike target; merges and strikes then lower the record's count and
 * meet in OnCountedDown. Init also empties the edge list, so the door's edges have to be added
 * after it.
 */
#include "game/mechanics/locked_area.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/ui/vfx_manager.hpp"

namespace Velmora::Gameplay {

std::vector<CellPosition> LockedArea::DoorCells(const LockedAreaContent& content) {
  std::vector<CellPosition> doors;
  if (!content.Doors || !content.Area) return doors;
  const auto& area = *content.Area;
  // With (1,1) in the area and (9,9) outside, the list (1,1), (1,1), (9,9) yields just (1,1).
  for (const CellPosition& door : *content.Doors)
    if (std::find(area.begin(), area.end(), door) != area.end() &&
        std::find(doors.begin(), doors.end(), door) == doors.end())
      doors.push_back(door);
  return doors;
}

void LockedArea::Init(std::shared_ptr<LockedAreaContent> content) {
  lockedAreaContent = std::move(content);
  SetUpDoor();
  doorBlockedMovements.clear();
  if (GridManager::HasInstance()) GridManager::Instance()->RegisterTriggerable(this);
}

void LockedArea::SetUpDoor() {
  if (Door == nullptr) return;
  const std::vector<CellPosition> doors = lockedAreaContent ? DoorCells(*lockedAreaContent) : std::vector<CellPosition>{};
  const bool shut = BreakCount() > 0 && !doors.empty();
  Door->gameObject().SetActive(shut);
  if (!shut) return;
  // The door is drawn below its cells whatever side it opens on.
  float sumX = 0;
  for (const CellPosition& door : doors) sumX += static_cast<float>(door.X);
  // Centred on the mean X: doors at X 2, 3 and 4 put it at 3. Y comes from the first door alone.
  Door->transform().localPosition = {sumX / static_cast<float>(doors.size()),
                                     static_cast<float>(doors.front().Y) + DOOR_Y_OFFSET, 0};
  Door->SetWidth(static_cast<float>(doors.size()) * 2.4f);
  Door->SetBreakCountText(BreakCount(), false);
  if (lockGo != nullptr) {
    engine::Vector3& lock = lockGo->transform().localPosition;
    lock = {-static_cast<float>(doors.size()), lock.y, 0};
  }
}

engine::GameObject* LockedArea::TriggerableObject() const {
  return Door != nullptr ? &Door->gameObject() : &gameObject();
}

void LockedArea::OnTriggered(Mechanic*) {
  if (BreakCount() <= 0) return;  // a late propeller
  // A count above 0 implies a record, since BreakCount gives 0 without one.
  lockedAreaContent->BreakCount -= 1;
  OnCountedDown();
}

void LockedArea::OnMergeCars(int count) {
  if (BreakCount() <= 0) return;
  lockedAreaContent->BreakCount = std::max(0, lockedAreaContent->BreakCount - count);
  OnCountedDown();
}

// Both callers return early at 0, so the opening branch runs once per countdown.
void LockedArea::OnCountedDown() {
  if (Door != nullptr) Door->SetBreakCountText(BreakCount(), true);
  if (BreakCount() == 0) {
    if (Door != nullptr) Door->gameObject().SetActive(false);
    if (GridManager::HasInstance() && lockedAreaContent->Area)
      GridManager::Instance()->UpdateCarsCanMoveVisual(*lockedAreaContent->Area);
    PlayDoorBreakParticle();
  }
  // Sent last, so listeners find the door already hidden and the cars refreshed.
  OnDoorCountDown.Invoke(*this);
}

void LockedArea::PlayDoorBreakParticle() {
  if (!VFX::VFXManager::HasInstance() || Door == nullptr) return;
  if (engine::ParticleSystem* particle = VFX::VFXManager::Instance()->GetParticle(VFX::VFXType::BlueDoorBreak)) {
    // The particle is placed by world position on its own transform, so it does not depend on the
    // door, which is inactive by now.
    particle->transform().SetPosition(Door->transform().position());
    particle->Play();
  }
}

}  // namespace Velmora::Gameplay
