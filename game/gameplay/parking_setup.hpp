#pragma once
// The parking area's scene objects as the gameplay scene authors them: the
// parking manager on the given object (the one already there, or a new one),
// its slots one unit apart centred on
// it, each with its parked, entry and bonus anchors and a bonus tap target
// (a one-unit collider, pressed through the camera's raycaster), and the
// parking area's picture. The objects belong to the scene.

#include "engine/core/game_object.hpp"
#include "game/gameplay/parking_slot_manager.hpp"

namespace Velmora::Gameplay {

class CarFactory;

struct ParkingLayout {
  static constexpr float kRowY = -3;         // the slots' row, below the board's row 0
  static constexpr float kEntryOffset = 1;   // a slot's entry, above its parked position
  static constexpr float kBonusOffset = -2;  // a slot's bonus position, below it
};

// Not yet initialised: await InitializeAsync().
ParkingSlotManager* CreateParkingArea(engine::GameObject* parkingArea, CarFactory* carFactory,
                                      int slotCount = ParkingSlotManager::DEFAULT_MAX_CAPACITY);

}  // namespace Velmora::Gameplay
