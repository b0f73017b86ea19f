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
// gone inactive since gets none. Another pointer's release is not that
// pointer's.
// Drag events: the object that takes the press's drag is the hit object, or
// else its nearest ancestor, with an enabled IDragHandler (none: no drag).
// Once the pressed pointer has moved the event system's pixelDragThreshold
// from where it pressed, that object gets OnBeginDrag (on its, or else its
// nearest ancestor's, IBeginDragHandler), then OnDrag; every later move of
// that pointer while it is down gets OnDrag; its release, after OnPointerUp,
// gets OnEndDrag (IEndDragHandler). An object destroyed or gone inactive
// since the press gets none of them.
// Leaves out: click, enter, exit, drop and scroll events, selection,
// presses of keys.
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

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

namespace detail {
// Called by the input phase for each press of the pointer `pointerId` at
// `screen`, each of its moves and its release.
void SendPointerDown(int pointerId, Vector2 screen);
void SendPointerMove(int pointerId, Vector2 screen);
void SendPointerUp(int pointerId, Vector2 screen);
}  // namespace detail

}  // namespace engine
