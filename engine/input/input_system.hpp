#pragma once
// The input module: devices whose state tests and front ends drive, input
// actions with phases (input_action.hpp), the camera (camera.hpp), the
// "is the pointer over UI" raycast (ui_raycast.hpp), colliders under the
// pointer (physics_raycast.hpp) and pointer events (pointer_events.hpp).
//
// Devices: a Touchscreen (its primary touch), a Mouse (left button, position)
// and a Keyboard. All three exist while an engine runs, one of each; a test
// removes one to stand for a platform without it. Pressing, moving and
// releasing (Press, MoveTo, Release) only queue device input: the engine's
// input phase, at the start of the next Step after the fixed steps and before
// Start and Update, applies the queue in order, sets the "this frame" flags and
// turns the changes into action phases, then hands each pointer press, its
// drag and its release to the objects that take them (pointer_events.hpp). So a press and a release queued
// between two Steps are both seen by the next frame, the way a device's input
// update would see them.
//
// "This frame" is the frame of the latest input update: wasPressedThisFrame
// holds from that update until the next one.
//
// Main thread only.
// Leaves out: multi-touch, the mouse's other buttons and wheel, gamepads,
// text input, binding paths and authored asset files.
// Ownership: the running engine owns the devices (through its input phase);
// the pointers `current()` hands out are valid until the device is removed or
// the engine goes. Without a running engine there are no devices.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"

namespace engine {

namespace detail {
struct InputState;
}

class ButtonControl {
 public:
  bool isPressed() const { return pressed_; }
  bool wasPressedThisFrame() const { return pressedThisFrame_; }
  bool wasReleasedThisFrame() const { return releasedThisFrame_; }
  float ReadValue() const { return pressed_ ? 1.0f : 0.0f; }

 private:
  friend struct detail::InputState;
  bool pressed_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
};

class Vector2Control {
 public:
  Vector2 ReadValue() const { return value_; }

 private:
  friend struct detail::InputState;
  Vector2 value_{};
};

class TouchControl {
 public:
  const ButtonControl& press() const { return press_; }
  const Vector2Control& position() const { return position_; }

 private:
  friend struct detail::InputState;
  ButtonControl press_;
  Vector2Control position_;
};

// Screen positions are in pixels, (0, 0) at the lower-left corner.
class Touchscreen {
 public:
  static Touchscreen* current();
  const TouchControl& primaryTouch() const { return primary_; }

  // Queued for the next input update.
  void Press(Vector2 screen);
  void MoveTo(Vector2 screen);
  void Release();

 private:
  friend struct detail::InputState;
  explicit Touchscreen(detail::InputState& state) : state_(&state) {}
  detail::InputState* state_;
  TouchControl primary_;
};

class Mouse {
 public:
  static Mouse* current();
  const ButtonControl& leftButton() const { return left_; }
  const Vector2Control& position() const { return position_; }

  // Queued for the next input update; a press moves the pointer there first.
  void PressLeft(Vector2 screen);
  void MoveTo(Vector2 screen);
  void ReleaseLeft();

 private:
  friend struct detail::InputState;
  explicit Mouse(detail::InputState& state) : state_(&state) {}
  detail::InputState* state_;
  ButtonControl left_;
  Vector2Control position_;
};

enum class Key {
  Space, Enter, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  LeftCtrl, LeftCommand,
  Count
};

class Keyboard {
 public:
  static Keyboard* current();
  // Key::Count (or any value outside the enum) reads as a key never pressed.
  const ButtonControl& key(Key key) const;

  // Queued for the next input update.
  void Press(Key key);
  void Release(Key key);

 private:
  friend struct detail::InputState;
  explicit Keyboard(detail::InputState& state) : state_(&state) {}
  detail::InputState* state_;
  std::array<ButtonControl, static_cast<std::size_t>(Key::Count)> keys_{};
};

class InputSystem {
 public:
  // Adds the device when absent (T: Touchscreen, Mouse or Keyboard) and
  // returns it; nullptr when no engine runs.
  template <typename T>
  static T* AddDevice();
  // Removes the device now: its queued input is dropped, and actions it held
  // are canceled at the next input update.
  template <typename T>
  static void RemoveDevice();

  // Input updates run so far under this engine (0 before the first).
  static std::int64_t updateCount();
};

template <> Touchscreen* InputSystem::AddDevice<Touchscreen>();
template <> Mouse* InputSystem::AddDevice<Mouse>();
template <> Keyboard* InputSystem::AddDevice<Keyboard>();
template <> void InputSystem::RemoveDevice<Touchscreen>();
template <> void InputSystem::RemoveDevice<Mouse>();
template <> void InputSystem::RemoveDevice<Keyboard>();

}  // namespace engine
