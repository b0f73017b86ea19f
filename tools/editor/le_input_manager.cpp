/*
 * Turns the actions of one input map into the editor's class-wide key events. Init looks up the
 * map and its actions, builds a table that pairs an action's phase with the event to raise, and
 * subscribes. From then on enabling and disabling the component connect and disconnect the whole
 * table along with the map.
 */
#include "tools/editor/le_input_manager.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"

namespace Velmora::LevelEditor {

namespace {

// An event that nobody listens to is not invoked at all.
template <typename... Args>
void RaiseWhenHeard(const MulticastEvent<Args...>& event, Args... args) {
  if (event.HasHandlers()) event.Invoke(args...);
}

}  // namespace

std::shared_ptr<engine::InputActionAsset> LE_InputManager::CreateEditorActions() {
  using engine::InputBinding;
  using engine::Key;
  auto asset = std::make_shared<engine::InputActionAsset>();
  engine::InputActionMap* map = asset->AddActionMap("LevelEditor");
  map->AddAction("Esc", {InputBinding::Keyboard(Key::Escape)});
  map->AddAction("Enter", {InputBinding::Keyboard(Key::Enter)});
  map->AddAction("UpArrow", {InputBinding::Keyboard(Key::UpArrow)});
  map->AddAction("DownArrow", {InputBinding::Keyboard(Key::DownArrow)});
  map->AddAction("LeftArrow", {InputBinding::Keyboard(Key::LeftArrow)});
  map->AddAction("RightArrow", {InputBinding::Keyboard(Key::RightArrow)});
  // Either key drives the same action, so listeners need not know which keyboard is in use.
  map->AddAction("CtrlCmd", {InputBinding::Keyboard(Key::LeftCtrl), InputBinding::Keyboard(Key::LeftCommand)});
  return asset;
}

void LE_InputManager::Awake() {
  if (instance_ != nullptr && instance_ != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
}

engine::Task<void> LE_InputManager::Init() {
  engine::InputActionMap* map = inputActions ? inputActions->FindActionMap("LevelEditor") : nullptr;
  if (map == nullptr) throw std::runtime_error("The input actions have no map LevelEditor");
  const auto find = [map](const char* name) {
    engine::InputAction* action = map->FindAction(name);
    if (action == nullptr) throw std::runtime_error(std::string("The map LevelEditor has no action ") + name);
    return action;
  };
  using engine::InputAction;
  // Returns a handler that carries its direction, so the four arrows share one event.
  const auto arrow = [](ArrowDirection direction) {
    return [direction] { RaiseWhenHeard(OnClickArrowCallback, direction); };
  };
  // All lookups finish before the table is assigned, so a missing action throws before anything is
  // subscribed or the map is enabled.
  bindings_ = {
      {find("Esc"), &InputAction::performed, [] { RaiseWhenHeard(OnClickEscapeCallback); }},
      {find("Enter"), &InputAction::performed, [] { RaiseWhenHeard(OnClickEnterCallback); }},
      {find("UpArrow"), &InputAction::performed, arrow(ArrowDirection::Up)},
      {find("DownArrow"), &InputAction::performed, arrow(ArrowDirection::Down)},
      {find("LeftArrow"), &InputAction::performed, arrow(ArrowDirection::Left)},
      {find("RightArrow"), &InputAction::performed, arrow(ArrowDirection::Right)},
      {find("CtrlCmd"), &InputAction::started, [] { RaiseWhenHeard(OnCtrlCmdPressedCallback); }},
      {find("CtrlCmd"), &InputAction::canceled, [] { RaiseWhenHeard(OnCtrlCmdReleasedCallback); }},
  };
  levelEditorMap_ = map;
  Subscribe();
  co_await engine::Yield();
}

// Called from both OnEnable and Init; the flag lets only the first effective call connect, so a
// key is not raised twice.
void LE_InputManager::Subscribe() {
  if (subscribed_ || levelEditorMap_ == nullptr) return;
  for (Binding& binding : bindings_) {
    // The handler holds its own copy of the function and does not refer back into the table.
    std::function<void()> raise = binding.raise;
    binding.id = (binding.action->*binding.phase).Add([raise](const engine::InputAction::CallbackContext&) { raise(); });
  }
  levelEditorMap_->Enable();
  subscribed_ = true;
}

// Removes handlers by the ids Subscribe stored, so the table must stay unchanged in between.
void LE_InputManager::Unsubscribe() {
  if (!subscribed_) return;
  for (Binding& binding : bindings_) (binding.action->*binding.phase).Remove(binding.id);
  levelEditorMap_->Disable();
  subscribed_ = false;
}

// Before Init has found the map, enabling does nothing.
void LE_InputManager::OnEnable() { Subscribe(); }
void LE_InputManager::OnDisable() { Unsubscribe(); }

void LE_InputManager::OnDestroy() {
  // Does nothing if OnDisable has already disconnected the keys.
  Unsubscribe();
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace Velmora::LevelEditor
