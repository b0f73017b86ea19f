#pragma once
// "Is the pointer over UI": the raycast part of a UI event system, on which the
// UI module builds its widgets.
//   EventSystem     a component; current() is the first one active and enabled
//   PointerEventData a pointer at a screen position
//   BaseRaycaster   a component that casts a pointer into what it covers
//   GraphicRaycaster the raycaster of a canvas: hits the Graphics under its
//                   object (not those under a nested GraphicRaycaster)
//   Graphic         a raycast target: hit when active and enabled, with
//                   `raycastTarget` set, and the pointer inside its screen rect
//
// Where a rect lies on the screen: the top of a UI tree (a RectTransform whose
// parent has none) is a screen-space overlay canvas covering the whole Screen,
// one unit a pixel, (0, 0) at the lower-left. Each RectTransform below it is
// placed in its parent's rect by its anchors, pivot, sizeDelta and
// anchoredPosition, and scaled about its pivot by its localScale (inherited by
// its children); its localPosition and Z rotation are not read. A Graphic on an
// object without a RectTransform is never hit. A rect holds its lower and left
// edges, not its upper and right ones.
//
// RaycastAll puts UI hits (an overlay draws over the world) before those of
// the scene's colliders (physics_raycast.hpp).
// Leaves out: sort order between canvases (RaycastAll keeps the raycasters'
// creation order; within one, topmost first: later siblings and children draw
// over earlier ones), canvas scalers, world-space canvases. Pointer-down, up
// and drag events are pointer_events.hpp; enter and click are left out.
// Ownership: all are components owned by their GameObjects; a RaycastResult
// points at objects that live at least until the end of the frame.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/time/application.hpp"

namespace engine {

class BaseRaycaster;
class EventSystem;
class GameObject;
class RectTransform;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  BaseRaycaster* module = nullptr;
  int depth = 0;  // draw order within its raycaster: higher is nearer the front
  Vector2 screenPosition{};
  bool isValid() const { return gameObject != nullptr && module != nullptr; }
};

// Pointer ids: the primary touch and the left mouse button.
inline constexpr int kTouchPointerId = 0;
inline constexpr int kMousePointerId = -1;

struct PointerEventData {
  explicit PointerEventData(EventSystem* eventSystem = nullptr) : eventSystem(eventSystem) {}
  EventSystem* eventSystem;
  int pointerId = kTouchPointerId;
  Vector2 position{};
  Vector2 pressPosition{};  // where the pointer of the event pressed
  Vector2 delta{};          // a drag's move since the last drag event
  RaycastResult pointerCurrentRaycast;  // the hit a pointer event went to
};

class Graphic : public Component {
 public:
  bool raycastTarget = true;

  // Its rect in screen pixels; false without a RectTransform.
  bool TryGetScreenRect(Rect& out) const;
  // Whether the pointer at `screen` hits it. The UI module overrides this to add
  // its own filters (canvas groups that block no raycasts, masks), calling this
  // first.
  virtual bool Raycast(Vector2 screen) const;
};

class BaseRaycaster : public Component {
 public:
  // Appends its hits for the pointer to `results`.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // Whether what it casts into is drawn over the world (a screen overlay).
  virtual bool DrawsOverTheWorld() const { return false; }
};

class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  bool DrawsOverTheWorld() const override { return true; }
};

class EventSystem : public Component {
 public:
  // How far, in pixels, a pressed pointer moves before it drags.
  int pixelDragThreshold = 10;

  static EventSystem* current();
  // Clears `results`, then casts into every raycaster active and enabled;
  // the hits of raycasters drawn over the world come first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
};

// The screen rect of a RectTransform by the rule above.
Rect ScreenRectOf(const RectTransform& rect);

// Whether a pointer at `screen` lands on UI: a hit of a raycaster drawn over
// the world that is active and enabled (a disabled one takes no touches).
// What the world's input asks before it takes a tap.
bool IsPointerOverUI(Vector2 screen);

}  // namespace engine
