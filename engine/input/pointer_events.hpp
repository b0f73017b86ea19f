#pragma once
// Pointer-down events: the event system's hand-over of a press to the scene
// object under the pointer. For each press of a pointer (the primary touch,
// the left mouse button) the engine's input phase, after the press's action
// phases, asks the current EventSystem (none: no event) to RaycastAll at the
// press's screen point. The first hit takes the press: it goes to the first
// enabled IPointerDownHandler component of the hit object, or else of its
// nearest ancestor that has one; a hit without one (a plain UI graphic)
// absorbs it. So UI over a collider keeps the press from it. A handler that
// throws is logged; the press ends there.
// Pointer-up events: when that pointer is released, the object that took its
// press (wherever the pointer is now) gets OnPointerUp on its first enabled
// IPointerUpHandler, or else its nearest ancestor's; an object destroyed or
// gone inactive since gets none.
// Leaves out: click, enter, exit and drag events, selection, presses of
// keys.
// Ownership: the event data lives for the call only.

#include "engine/core/math.hpp"
#include "engine/input/ui_raycast.hpp"

namespace engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

namespace detail {
// Called by the input phase for each press of a pointer at `screen`.
void SendPointerDown(Vector2 screen);
// Called by the input phase when the pointer pressed last is released.
void SendPointerUp(Vector2 screen);
}  // namespace detail

}  // namespace engine
