#include "engine/input/pointer_events.hpp"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine::detail {
namespace {

IPointerDownHandler* FindHandler(GameObject* object) {
  for (; object != nullptr; object = object->parent())
    for (Component* component : object->GetComponents<Component>())
      if (auto* handler = dynamic_cast<IPointerDownHandler*>(component); handler != nullptr && component->isActiveAndEnabled())
        return handler;
  return nullptr;
}

}  // namespace

void SendPointerDown(Vector2 screen) {
  EventSystem* eventSystem = EventSystem::current();
  if (eventSystem == nullptr) return;
  PointerEventData eventData(eventSystem);
  eventData.position = screen;
  std::vector<RaycastResult> hits;
  eventSystem->RaycastAll(eventData, hits);
  if (hits.empty() || !hits.front().isValid()) return;
  eventData.pointerCurrentRaycast = hits.front();
  IPointerDownHandler* handler = FindHandler(hits.front().gameObject);
  if (handler == nullptr) return;
  try {
    handler->OnPointerDown(eventData);
  } catch (const std::exception& error) {
    Log::Error(std::string("A pointer-down handler failed: ") + error.what());
  }
}

}  // namespace engine::detail
