/*
 * Carries a press on a slot's bonus area to the slot's listeners: the tap target filters the
 * press, then the slot raises its event with the id given in Init().
 */
#include "game/gameplay/parking_slot.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/input/ui_raycast.hpp"
#include "game/gameplay/input_manager.hpp"

namespace Velmora::Gameplay {

void ParkingSlot::Init(int id) {
  Id = id;
  // The id is set before this check, so a slot without a tap target can still park cars.
  if (bonusInput == nullptr) {
    engine::Log::Warning("[ParkingSlot] No bonus input on parking slot " + std::to_string(id));
    return;
  }
  bonusInput->Initialize(this);
}

void ParkingSlotBonusInput::OnPointerDown(const engine::PointerEventData& eventData) {
  if (parkingSlot == nullptr) {
    engine::Log::Warning("[ParkingSlotBonusInput] parkingSlot is null. Initialize() may not have been called.");
    return;
  }
  // Without a UI event system nothing counts as UI.
  if (engine::EventSystem::current() != nullptr && engine::IsPointerOverUI(eventData.position)) return;
  parkingSlot->OnClickBonusSlot();
}

}  // namespace Velmora::Gameplay
