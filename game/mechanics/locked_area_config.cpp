/*
 * Builds the default look of the locked areas in code, as templates that pair a name with a
 * function creating the object under a given parent.
 */
#include "game/mechanics/locked_area_config.hpp"

#include "engine/core/game_object.hpp"

namespace Velmora::Gameplay {
namespace {

engine::Template<engine::SpriteRenderer> Picture(const std::string& name) {
  // The name is captured by value because the function outlives this call; it serves as both
  // object name and sprite.
  return {name, [name](engine::GameObject* parent) {
            auto* renderer = engine::GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
            renderer->sprite = name;
            return renderer;
          }};
}

LockedArea* BuildArea(engine::GameObject* parent) {
  auto* area = engine::GameObject::Create("LockedArea", parent)->AddComponent<LockedArea>();
  engine::GameObject* door = engine::GameObject::Create("Door", &area->gameObject());
  area->Door = door->AddComponent<LockedAreaDoor>();
  area->Door->doorSpriteView = engine::GameObject::Create("DoorSprite", door)->AddComponent<engine::SpriteRenderer>();
  area->Door->doorSpriteView->sprite = "locked_area_door";
  area->Door->breakCountText = engine::GameObject::CreateUI("BreakCount", door);
  // A child of the door, so the lock position set in SetUpDoor is relative to the door's centre.
  area->lockGo = engine::GameObject::Create("Lock", door);
  return area;
}

}  // namespace

LockedAreaConfig DefaultLockedAreaConfig() {
  return {Picture("locked_area_pole"), Picture("locked_area_fence_horizontal"), Picture("locked_area_fence_vertical"),
          {"LockedArea", BuildArea}};
}

}  // namespace Velmora::Gameplay
