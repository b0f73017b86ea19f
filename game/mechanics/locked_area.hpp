#pragma once
// LockedArea: one fenced-in area of the board, built from its level record,
// whose door stays shut while the record's break count is above 0. Every
// merge and every propeller strike lowers the count by one; at 0 the door
// opens for the rest of the level. The area keeps the level's own record and
// lowers its count in place. The locked-area manager makes and destroys the
// area objects; the area registers itself as a propeller target with the
// grid, whose registry is emptied before the next level.

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "game/gameplay/blocked_movement.hpp"
#include "game/level/map_item.hpp"
#include "game/mechanics/locked_area_door.hpp"
#include "game/mechanics/triggerable.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

class LockedArea : public engine::Component, public ITriggerable {
 public:
  static constexpr float DOOR_Y_OFFSET = -0.395f;
  // After a door's count went down; a count of 0 means it has just opened.
  static inline MulticastEvent<const LockedArea&> OnDoorCountDown;

  // Authored children.
  LockedAreaDoor* Door = nullptr;
  engine::GameObject* lockGo = nullptr;

  // The door cells of a record that lie inside its area, each once, in list
  // order; the others cannot carry a door.
  static std::vector<CellPosition> DoorCells(const LockedAreaContent& content);

  void Init(std::shared_ptr<LockedAreaContent> content);
  void AddDoorBlockMovement(PathFinding::BlockedMovement edge) { doorBlockedMovements.push_back(edge); }
  // The edges the door closes while its count is above 0.
  const std::vector<PathFinding::BlockedMovement>& GetDoorBlockMovement() const { return doorBlockedMovements; }
  void OnMergeCars(int count);
  int BreakCount() const { return lockedAreaContent ? lockedAreaContent->BreakCount : 0; }
  const std::shared_ptr<LockedAreaContent>& Content() const { return lockedAreaContent; }

  engine::GameObject* TriggerableObject() const override;
  Velmora::Gameplay::TriggerablePriority TriggerablePriority() const override {
    return TriggerablePriority::CanUnlockWithoutOtherMechanic;
  }
  void OnTriggered(Mechanic* triggeringMechanic) override;
  bool CanBeTriggered() const override { return BreakCount() > 0; }

 private:
  void SetUpDoor();
  void OnCountedDown();
  void PlayDoorBreakParticle();

  std::shared_ptr<LockedAreaContent> lockedAreaContent;
  std::vector<PathFinding::BlockedMovement> doorBlockedMovements;
};

}  // namespace Velmora::Gameplay
