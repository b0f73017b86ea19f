/*
 * Resolves the input asset's action map, subscribes to its click action and turns each callback
 * into a point sent through OnClickPosition. InitializeAsync has to run first: until it has found
 * the map, SetActiveGameInput returns without effect. It does not enable the map itself, which is
 * left to SetActiveGameInput. OnDestroy takes the subscription back.
 */
#include "game/gameplay/input_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/tasks/awaitables.hpp"

namespace Velmora::Gameplay {

engine::Task<void> InputManager::InitializeAsync() {
  gameplayActionMap = gameplayInput ? gameplayInput->FindActionMap("Gameplay") : nullptr;
  if (gameplayActionMap == nullptr) {
    engine::Log::Error("Gameplay action map not found in InputActionAsset.");
    co_return;
  }
  clickAction = gameplayActionMap->FindAction("ClickAction");
  // An id of 0 means not subscribed, so a second InitializeAsync call does not add the handler
  // again and announce one tap twice.
  if (clickAction != nullptr && clickHandler_ == 0)
    clickHandler_ = clickAction->performed.Add([this](const engine::InputAction::CallbackContext& c) { OnClick(c); });
  if (!gameCamera) gameCamera = engine::Camera::main();
  co_await engine::Yield();
}

void InputManager::SetActiveGameInput(bool value) {
  if (gameplayActionMap == nullptr) return;
  if (value)
    gameplayActionMap->Enable();
  else
    gameplayActionMap->Disable();
}

void InputManager::OnDestroy() {
  // The asset may outlive the scene; leave no handler pointing at this component.
  if (clickAction != nullptr && clickHandler_ != 0) clickAction->performed.Remove(clickHandler_);
  clickHandler_ = 0;
}

void InputManager::OnClick(const engine::InputAction::CallbackContext& context) {
  engine::Camera* camera = gameCamera.get();
  if (camera == nullptr) return;

  engine::Vector2 screen;
  const engine::Touchscreen* touch = engine::Touchscreen::current();
  const engine::Mouse* mouse = engine::Mouse::current();
  // A press that began this frame counts even if it is already released, so a very quick tap is
  // still read from the touchscreen and not from the mouse.
  if (touch != nullptr &&
      (touch->primaryTouch().press().isPressed() || touch->primaryTouch().press().wasPressedThisFrame())) {
    screen = touch->primaryTouch().position().ReadValue();
  } else if (mouse != nullptr) {
    screen = mouse->position().ReadValue();
  } else if (!context.TryReadValue(screen)) {
    engine::Log::Warning("InputAction context doesn't contain valid position data");
    return;
  }

  if (engine::IsPointerOverUI(screen)) return;

  // The near plane's depth only serves the conversion; the z announced is a plain 0.
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane});
  OnClickPosition.Invoke({world.x, world.y, 0});
}

}  // namespace Velmora::Gameplay
