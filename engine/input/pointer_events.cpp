#include "engine/input/pointer_events.hpp"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine::detail {
namespace {

template <typename Handler>
Handler* FindHandler(GameObject* object) {
  for (; object != nullptr; object = object->parent())
    for (Component* component : object->GetComponents<Component>())
      if (auto* handler = dynamic_cast<Handler*>(component); handler != nullptr && component->isActiveAndEnabled())
        return handler;
  return nullptr;
}

// The object that took the last press, until its pointer is released.
Handle<GameObject> g_pressed;

}  // namespace

void SendPointerDown(Vector2 screen) {
  g_pressed = nullptr;
  EventSystem* eventSystem = EventSystem::current();
  if (eventSystem == nullptr) return;
  PointerEventData eventData(eventSystem);
  eventData.position = screen;
  std::vector<RaycastResult> hits;
  eventSystem->RaycastAll(eventData, hits);
  if (hits.empty() || !hits.front().isValid()) return;
  eventData.pointerCurrentRaycast = hits.front();
  g_pressed = hits.front().gameObject;
  auto* handler = FindHandler<IPointerDownHandler>(hits.front().gameObject);
  if (handler == nullptr) return;
  try {
    handler->OnPointerDown(eventData);
  } catch (const std::exception& error) {
    Log::Error(std::string("A pointer-down handler failed: ") + error.what());
  }
}

void SendPointerUp(Vector2 screen) {
  GameObject* pressed = g_pressed.get();
  g_pressed = nullptr;
  if (pressed == nullptr || !pressed->activeInHierarchy()) return;
  auto* handler = FindHandler<IPointerUpHandler>(pressed);
  if (handler == nullptr) return;
  PointerEventData eventData(EventSystem::current());
  eventData.position = screen;
  try {
    handler->OnPointerUp(eventData);
  } catch (const std::exception& error) {
    Log::Error(std::string("A pointer-up handler failed: ") + error.what());
  }
}

}  // namespace engine::detail
