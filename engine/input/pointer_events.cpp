/*
 * Follows one pointer from press to release and turns its input into handler calls on scene
 * objects. A press raycasts through the current event system and stores what it hit in g_press.
 * Moves and the release read that record instead of raycasting again, so they still reach the
 * object after the pointer has left it. Without a record for the same pointer they do nothing.
 */
#include "engine/input/pointer_events.hpp"

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine::detail {
namespace {

// The object, `object` or its nearest ancestor, with an enabled Handler.
template <typename Handler>
GameObject* HolderOf(GameObject* object) {
  // Handler interfaces are not Components, so dynamic_cast looks across to them. A disabled
  // handler does not stop the climb to the parent.
  for (; object != nullptr; object = object->parent())
    for (Component* component : object->GetComponents<Component>())
      if (dynamic_cast<Handler*>(component) != nullptr && component->isActiveAndEnabled()) return object;
  return nullptr;
}

template <typename Handler>
Handler* FindHandler(GameObject* object) {
  GameObject* holder = HolderOf<Handler>(object);
  if (holder == nullptr) return nullptr;
  for (Component* component : holder->GetComponents<Component>())
    if (auto* handler = dynamic_cast<Handler*>(component); handler != nullptr && component->isActiveAndEnabled())
      return handler;
  return nullptr;
}

// Hands `eventData` to the Handler of `object` (or its nearest ancestor's);
// a failing handler is logged.
template <typename Handler, typename Call>
void Send(GameObject* object, const PointerEventData& eventData, const char* what, Call call) {
  Handler* handler = FindHandler<Handler>(object);
  if (handler == nullptr) return;
  try {
    call(*handler, eventData);
  } catch (const std::exception& error) {
    Log::Error(std::string(what) + " handler failed: " + error.what());
  }
}

// The last press, until its pointer is released.
struct Press {
  int pointerId = kTouchPointerId;
  Handle<GameObject> pressed;  // what took it
  Handle<GameObject> dragged;  // what takes its drag, if anything
  Vector2 pressPosition{};
  Vector2 lastPosition{};  // where its pointer was last seen
  bool dragging = false;
};
std::optional<Press> g_press;

// The null test must come first: the handle is empty when nothing takes the drag.
bool Alive(const Handle<GameObject>& object) { return object.get() != nullptr && object->activeInHierarchy(); }

PointerEventData EventAt(int pointerId, Vector2 screen) {
  PointerEventData eventData(EventSystem::current());
  eventData.pointerId = pointerId;
  eventData.position = screen;
  if (g_press) eventData.pressPosition = g_press->pressPosition;
  return eventData;
}

}  // namespace

void SendPointerDown(int pointerId, Vector2 screen) {
  // Cleared before the early returns, so a press that hits nothing also ends the previous one,
  // even another pointer's, whose later moves and release are then ignored.
  g_press.reset();
  EventSystem* eventSystem = EventSystem::current();
  if (eventSystem == nullptr) return;
  PointerEventData eventData(eventSystem);
  eventData.pointerId = pointerId;
  eventData.position = eventData.pressPosition = screen;
  std::vector<RaycastResult> hits;
  eventSystem->RaycastAll(eventData, hits);
  if (hits.empty() || !hits.front().isValid()) return;
  eventData.pointerCurrentRaycast = hits.front();
  GameObject* hit = hits.front().gameObject;
  // Stored before the handler runs, so a handler that throws still leaves the press held and its
  // release is delivered.
  g_press = Press{pointerId, hit, HolderOf<IDragHandler>(hit), screen, screen, false};
  Send<IPointerDownHandler>(hit, eventData, "A pointer-down",
                            [](IPointerDownHandler& handler, const PointerEventData& data) { handler.OnPointerDown(data); });
}

void SendPointerMove(int pointerId, Vector2 screen) {
  if (!g_press || g_press->pointerId != pointerId) return;
  // Updated even below the drag threshold, so the first OnDrag delta covers only the latest move,
  // not the whole way from the press.
  const Vector2 last = std::exchange(g_press->lastPosition, screen);
  if (!Alive(g_press->dragged)) return;
  PointerEventData eventData = EventAt(pointerId, screen);
  if (!g_press->dragging) {
    const EventSystem* eventSystem = eventData.eventSystem;
    const Vector2 moved = screen - g_press->pressPosition;
    // Straight distance from the press point, not path length. With a threshold of 10, a press at
    // (100, 50) starts dragging at (110, 50), since exactly 10 is enough.
    if (eventSystem == nullptr || std::hypot(moved.x, moved.y) < static_cast<float>(eventSystem->pixelDragThreshold))
      return;
    g_press->dragging = true;
    Send<IBeginDragHandler>(g_press->dragged.get(), eventData, "A begin-drag",
                            [](IBeginDragHandler& handler, const PointerEventData& data) { handler.OnBeginDrag(data); });
    // The begin-drag handler may have deactivated the object or replaced the press, so both are
    // tested again before OnDrag.
    if (!g_press || !Alive(g_press->dragged)) return;
  }
  eventData.delta = screen - last;
  Send<IDragHandler>(g_press->dragged.get(), eventData, "A drag",
                     [](IDragHandler& handler, const PointerEventData& data) { handler.OnDrag(data); });
}

void SendPointerUp(int pointerId, Vector2 screen) {
  if (!g_press || g_press->pointerId != pointerId) return;
  // Copied, and the event built while g_press still holds the press position, because the record
  // is cleared before any handler runs.
  const Press press = *g_press;
  const PointerEventData eventData = EventAt(pointerId, screen);
  g_press.reset();
  if (Alive(press.pressed))
    Send<IPointerUpHandler>(press.pressed.get(), eventData, "A pointer-up",
                            [](IPointerUpHandler& handler, const PointerEventData& data) { handler.OnPointerUp(data); });
  // Tested after OnPointerUp, which may have deactivated the dragged object.
  if (press.dragging && Alive(press.dragged))
    Send<IEndDragHandler>(press.dragged.get(), eventData, "An end-drag",
                          [](IEndDragHandler& handler, const PointerEventData& data) { handler.OnEndDrag(data); });
}

}  // namespace engine::detail
