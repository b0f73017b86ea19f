#pragma once
// ParkingSlot: one of the parking area's slots, with the anchors a car uses
// (where it stands, where it turns in, its bonus position) and the tap target
// on the bonus position. ParkingSlotBonusInput: that tap target. Both are
// scene components; the anchors are scene objects the slot's template builds.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/pointer_events.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

class ParkingSlotBonusInput;

class ParkingSlot : public engine::Component {
 public:
  int Id = 0;
  engine::GameObject* main = nullptr;   // a parked car is its child at local zero
  engine::GameObject* entry = nullptr;  // in front of the slot, where the car turns in
  engine::GameObject* bonus = nullptr;  // this slot's bonus position
  ParkingSlotBonusInput* bonusInput = nullptr;

  // Raised with Id when the bonus position is tapped.
  MulticastEvent<int> OnBonusSlotClicked;

  void Init(int id);
  void OnClickBonusSlot() { OnBonusSlotClicked.Invoke(Id); }
};

// Presses reach it through the event system when its object has a collider
// (the scene's camera casts for colliders).
class ParkingSlotBonusInput : public engine::Component, public engine::IPointerDownHandler {
 public:
  ParkingSlot* parkingSlot = nullptr;

  void Initialize(ParkingSlot* slot) { parkingSlot = slot; }
  // The player pressed on the tap area; ignored over UI.
  void OnPointerDown(const engine::PointerEventData& eventData) override;
};

}  // namespace Velmora::Gameplay
