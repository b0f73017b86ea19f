/*
 * Simulates a touch screen, a mouse and a keyboard whose input is queued by device calls and
 * applied once per engine input phase. The shared state is created on first use, registers its
 * update with the current engine and is kept alive by that registration. An update clears the
 * per-frame flags, cancels actions whose devices are gone, then applies the queued input in order:
 * device state first, then actions, then pointer events. Devices write to the queue through a
 * reference to this state.
 */
#include "engine/input/input_system.hpp"

#include <optional>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/pointer_events.hpp"

namespace engine {
namespace detail {

struct InputState {
  enum class Kind { Down, Up, Move };
  struct Pending {
    InputBinding control;  // for Move: the press control of the pointer that moved
    Kind kind;
    std::optional<Vector2> position;
  };

  std::unique_ptr<Touchscreen> touch;
  std::unique_ptr<Mouse> mouse;
  std::unique_ptr<Keyboard> keyboard;
  std::vector<Pending> queue;
  std::int64_t updates = 0;

  void Queue(Pending pending) { queue.push_back(pending); }

  // Answers for the device, not the single key, so DropControls keeps a held key as long as there
  // is a keyboard.
  bool Present(const InputBinding& control) const {
    switch (control.control) {
      case InputBinding::Control::PrimaryTouchPress: return touch != nullptr;
      case InputBinding::Control::MouseLeftButton: return mouse != nullptr;
      case InputBinding::Control::KeyboardKey: return keyboard != nullptr;
    }
    return false;
  }

  // Returns null when the device is absent or the key lies outside the key array; Apply then drops
  // the input.
  ButtonControl* Button(const InputBinding& control) {
    switch (control.control) {
      case InputBinding::Control::PrimaryTouchPress: return touch ? &touch->primary_.press_ : nullptr;
      case InputBinding::Control::MouseLeftButton: return mouse ? &mouse->left_ : nullptr;
      case InputBinding::Control::KeyboardKey:
        if (!keyboard || static_cast<std::size_t>(control.key) >= keyboard->keys_.size()) return nullptr;
        return &keyboard->keys_[static_cast<std::size_t>(control.key)];
    }
    return nullptr;
  }

  Vector2Control* Position(const InputBinding& control) {
    switch (control.control) {
      case InputBinding::Control::PrimaryTouchPress: return touch ? &touch->primary_.position_ : nullptr;
      case InputBinding::Control::MouseLeftButton: return mouse ? &mouse->position_ : nullptr;
      case InputBinding::Control::KeyboardKey: return nullptr;
    }
    return nullptr;
  }

  // Runs at the start of an update, so the flags set by one update stay readable for the rest of
  // that frame.
  void ClearFrameFlags() {
    auto clear = [](ButtonControl& b) { b.pressedThisFrame_ = b.releasedThisFrame_ = false; };
    if (touch) clear(touch->primary_.press_);
    if (mouse) clear(mouse->left_);
    if (keyboard)
      for (ButtonControl& k : keyboard->keys_) clear(k);
  }

  void Update() {
    ++updates;
    ClearFrameFlags();
    // Comes before the queue, so actions held by a removed device are canceled before new presses
    // are delivered.
    InputActionDispatch::DropControls([this](const InputBinding& c) { return Present(c); });
    // Input queued by callbacks waits for the next update.
    const std::vector<Pending> due = std::move(queue);
    queue.clear();
    for (const Pending& p : due) Apply(p);
  }

  void Apply(const Pending& p) {
    ButtonControl* button = Button(p.control);
    if (button == nullptr) return;  // its device went after the input was queued
    Vector2Control* position = Position(p.control);
    // Stored before anything is dispatched, so callbacks that read the device see the new
    // position. A release brings none and reuses the stored one: press at (300,400), release, and
    // canceled reports (300,400).
    if (position != nullptr && p.position) position->value_ = *p.position;
    const std::optional<Vector2> at =
        position != nullptr ? std::optional<Vector2>(position->value_) : std::nullopt;
    switch (p.kind) {
      case Kind::Move:
        if (at) Moved(p.control, *at);
        return;
      case Kind::Down:
        if (button->pressed_) {  // pressed again while down: only the position changed
          if (at) Moved(p.control, *at);
          return;
        }
        // The button's state changes before the dispatch, so a handler that asks the device finds
        // it pressed. A release queued in the same update is applied only after these callbacks
        // return.
        button->pressed_ = true;
        button->pressedThisFrame_ = true;
        InputActionDispatch::Button(p.control, true, at);
        if (at) SendPointerDown(PointerId(p.control), *at);  // only pointers have a position
        return;
      case Kind::Up:
        // A release without a press sets no flag and reaches no action.
        if (!button->pressed_) return;
        button->pressed_ = false;
        button->releasedThisFrame_ = true;
        InputActionDispatch::Button(p.control, false, at);
        if (at) SendPointerUp(PointerId(p.control), *at);
        return;
    }
  }

  static int PointerId(const InputBinding& control) {
    // Anything but the mouse gets the touch id. Keys do not come this far, because callers require
    // a position first.
    return control.control == InputBinding::Control::MouseLeftButton ? kMousePointerId : kTouchPointerId;
  }

  // A pointer moved: its actions follow, and a drag of its press.
  void Moved(const InputBinding& control, Vector2 at) {
    InputActionDispatch::PointerMoved(control, at);
    // Relies on Apply having found the button already; PointerMoved runs no callbacks, so the
    // device cannot vanish in between. A move with the button up updates the position but sends no
    // drag.
    if (Button(control)->pressed_) SendPointerMove(PointerId(control), at);
  }

  template <typename T>
  static std::unique_ptr<T> Make(InputState& state) {
    // Calls new directly because std::make_unique would need a public constructor.
    return std::unique_ptr<T>(new T(state));
  }
};

namespace {

// The engine's input phase owns the state; this only observes it, so a new
// engine (whatever its address) starts with fresh devices.
std::weak_ptr<InputState> g_state;

// Finds the state of the running engine or builds it. Without an engine it returns null, and so do
// the current() functions. The raw pointer stays valid after the local shared_ptr ends because the
// lambda given to the engine holds another share.
InputState* State() {
  if (auto state = g_state.lock()) return state.get();
  Engine* engine = Engine::Current();
  if (engine == nullptr) return nullptr;
  auto state = std::make_shared<InputState>();
  state->touch = InputState::Make<Touchscreen>(*state);
  state->mouse = InputState::Make<Mouse>(*state);
  state->keyboard = InputState::Make<Keyboard>(*state);
  // The list of enabled actions is static and can outlast an engine, so an action might still
  // think a control of the old devices is held.
  InputActionDispatch::ResetPhases();
  g_state = state;
  engine->AddInputPhase([state] { state->Update(); });
  return state.get();
}

}  // namespace
}  // namespace detail

using detail::InputState;

Touchscreen* Touchscreen::current() {
  InputState* state = detail::State();
  return state != nullptr ? state->touch.get() : nullptr;
}
void Touchscreen::Press(Vector2 screen) {
  state_->Queue({InputBinding::PrimaryTouchPress(), InputState::Kind::Down, screen});
}
void Touchscreen::MoveTo(Vector2 screen) {
  state_->Queue({InputBinding::PrimaryTouchPress(), InputState::Kind::Move, screen});
}
void Touchscreen::Release() { state_->Queue({InputBinding::PrimaryTouchPress(), InputState::Kind::Up, {}}); }

Mouse* Mouse::current() {
  InputState* state = detail::State();
  return state != nullptr ? state->mouse.get() : nullptr;
}
void Mouse::PressLeft(Vector2 screen) {
  state_->Queue({InputBinding::MouseLeftButton(), InputState::Kind::Down, screen});
}
void Mouse::MoveTo(Vector2 screen) { state_->Queue({InputBinding::MouseLeftButton(), InputState::Kind::Move, screen}); }
void Mouse::ReleaseLeft() { state_->Queue({InputBinding::MouseLeftButton(), InputState::Kind::Up, {}}); }

Keyboard* Keyboard::current() {
  InputState* state = detail::State();
  return state != nullptr ? state->keyboard.get() : nullptr;
}
const ButtonControl& Keyboard::key(Key key) const {
  // One shared button that is never pressed answers for keys outside the array, so the returned
  // reference is valid in that case too.
  static const ButtonControl never;
  const auto index = static_cast<std::size_t>(key);
  return index < keys_.size() ? keys_[index] : never;
}
void Keyboard::Press(Key key) { state_->Queue({InputBinding::Keyboard(key), InputState::Kind::Down, {}}); }
void Keyboard::Release(Key key) { state_->Queue({InputBinding::Keyboard(key), InputState::Kind::Up, {}}); }

namespace {

template <typename T>
T* Add(std::unique_ptr<T> InputState::*slot) {
  InputState* state = detail::State();
  if (state == nullptr) return nullptr;
  // A device that is already there is kept with its state; only an empty slot gets a new one,
  // which starts released.
  if (!(state->*slot)) state->*slot = InputState::Make<T>(*state);
  return (state->*slot).get();
}

template <typename T>
void Remove(std::unique_ptr<T> InputState::*slot, InputBinding::Control control) {
  InputState* state = detail::State();
  if (state == nullptr) return;
  // Removes the device's waiting input, so a device added again before the next update does not
  // receive old presses. Matching on the control kind covers every key of the keyboard at once.
  std::erase_if(state->queue, [control](const InputState::Pending& p) { return p.control.control == control; });
  (state->*slot).reset();
}

}  // namespace

template <> Touchscreen* InputSystem::AddDevice<Touchscreen>() { return Add(&InputState::touch); }
template <> Mouse* InputSystem::AddDevice<Mouse>() { return Add(&InputState::mouse); }
template <> Keyboard* InputSystem::AddDevice<Keyboard>() { return Add(&InputState::keyboard); }
template <> void InputSystem::RemoveDevice<Touchscreen>() {
  Remove(&InputState::touch, InputBinding::Control::PrimaryTouchPress);
}
template <> void InputSystem::RemoveDevice<Mouse>() { Remove(&InputState::mouse, InputBinding::Control::MouseLeftButton); }
template <> void InputSystem::RemoveDevice<Keyboard>() {
  Remove(&InputState::keyboard, InputBinding::Control::KeyboardKey);
}

std::int64_t InputSystem::updateCount() {
  // Asking for the count can itself create the devices and register the update, so counting starts
  // at the first use of input, not at the engine's start.
  InputState* state = detail::State();
  return state != nullptr ? state->updates : 0;
}

}  // namespace engine
