/*
 * Finds an icon's unset parts among its children and runs its stored unbindings on destruction.
 */
#include "game/features/events/base_event_icon.hpp"

namespace Velmora::Features::Events {

void BaseEventIcon::FillUnsetParts() {
  if (!ClickOpenButton) ClickOpenButton = gameObject().GetComponentInChildren<engine::Button>(true);
  if (!MiddleTF)
    if (engine::GameObject* middle = gameObject().Find("Middle")) MiddleTF = &middle->transform();
}

void BaseEventIcon::OnDestroy() {
  // Moved out first, so an unbinding that adds another cannot disturb the loop.
  std::vector<CustomEventHandler> unbindings = std::move(unbindings_);
  for (const CustomEventHandler& unbind : unbindings) unbind();
}

}  // namespace Velmora::Features::Events
