/*
 * Builds the parking area's object tree in one synchronous pass and wires the manager's pointers
 * to it. Slot ids and tap subscriptions come later, from InitializeAsync(), which walks the
 * parkingSlots list filled here.
 */
#include "game/gameplay/parking_setup.hpp"

#include <string>

#include "engine/core/sprite_renderer.hpp"
#include "engine/input/physics_raycast.hpp"

namespace Velmora::Gameplay {

ParkingSlotManager* CreateParkingArea(engine::GameObject* parkingArea, CarFactory* carFactory, int slotCount) {
  using engine::GameObject;
  parkingArea->transform().localPosition.y = ParkingLayout::kRowY;
  // The board's set-up may have put a bare manager there already.
  auto* manager = parkingArea->GetComponent<ParkingSlotManager>();
  if (manager == nullptr) manager = parkingArea->AddComponent<ParkingSlotManager>();
  manager->carFactory = carFactory;

  GameObject* picture = GameObject::Create("ParkingSprite", parkingArea);
  manager->spriteRenderer = picture->AddComponent<engine::SpriteRenderer>();
  manager->spriteRenderer->sprite = "parking_slots";
  manager->spriteRenderer->size = {static_cast<float>(slotCount), 1};
  manager->chapterTheme = GameObject::Create("ChapterTheme", parkingArea)->AddComponent<engine::SpriteRenderer>();
  manager->chapterBgTheme = GameObject::Create("ChapterBackground", parkingArea)->AddComponent<engine::SpriteRenderer>();

  for (int i = 0; i < slotCount; ++i) {
    GameObject* slotObject = GameObject::Create("ParkingSlot" + std::to_string(i), parkingArea);
    // Centres the row on the area's origin: with 7 slots the offset is 3, so slot 0 stands at x =
    // -3 and slot 6 at x = 3; with 4 slots they run from -1.5 to 1.5.
    slotObject->transform().localPosition = {static_cast<float>(i) - (slotCount - 1) * 0.5f, 0, 0};
    auto* slot = slotObject->AddComponent<ParkingSlot>();
    slot->main = GameObject::Create("Main", slotObject);
    slot->entry = GameObject::Create("Entry", slotObject);
    slot->entry->transform().localPosition = {0, ParkingLayout::kEntryOffset, 0};
    slot->bonus = GameObject::Create("Bonus", slotObject);
    slot->bonus->transform().localPosition = {0, ParkingLayout::kBonusOffset, 0};
    slot->bonus->AddComponent<engine::BoxCollider2D>();  // one cell: the bonus car's size
    slot->bonusInput = slot->bonus->AddComponent<ParkingSlotBonusInput>();
    // Push order is slot order: car i of the parked list heads for entry i. A reused manager keeps
    // the entries it has and these go behind them, so call this once per area.
    manager->parkingSlots.push_back(slot);
  }
  return manager;
}

}  // namespace Velmora::Gameplay
