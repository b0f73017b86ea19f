/*
 * Keeps one icon per event type in a map. Init empties the map, hands this object to the
 * EventController and passes the events now visible to SetActiveIcon, which is where icons are
 * made and stored. The lookups only read the map, so they give null for a type not yet shown.
 */
#include "game/features/events/ui_event_icon_controller.hpp"

#include "game/features/events/event_controller.hpp"

namespace Velmora::Features::Events {

void UIEventIconController::Init() {
  eventIcons_.clear();
  inited_ = true;
  if (!EventController::HasInstance()) return;
  EventController* controller = EventController::Instance();
  controller->InitUIEventIconController(this);
  for (const auto& event : controller->events)
    if (event && event->IsVisibleActive()) SetActiveIcon(event.get(), true);
}

void UIEventIconController::SetActiveIcon(BaseEvent* event, bool value) {
  if (event == nullptr) return;
  // A switched-off event shows no icon, whoever asks (below its unlock level
  // an event has not started, so it is not visible either).
  value = value && event->IsSwitchedOn();
  const auto known = eventIcons_.find(event->Type());
  // An entry whose handle tests false falls through, and a new icon takes its place.
  if (known != eventIcons_.end() && known->second) {
    known->second->SetActive(value);
    return;
  }
  // Hiding never creates an icon, and an event without a template gets none.
  if (!value || !event->EventIcon) return;
  engine::GameObject* holder =
      (event->Allignment == BaseEventIconAllignment::Right ? RightHolder : LeftHolder).get();
  // An unset column falls back to this controller's own object.
  if (holder == nullptr) holder = &gameObject();
  BaseEventIcon* icon = engine::Instantiate(event->EventIcon, holder);
  if (icon == nullptr) return;
  icon->gameObject().SetSiblingIndex(event->AllignmentIndex);
  eventIcons_[event->Type()] = icon;
}

BaseEventIcon* UIEventIconController::GetEventIcon(GameEventType type) const {
  const auto known = eventIcons_.find(type);
  return known != eventIcons_.end() ? known->second.get() : nullptr;
}

engine::Transform* UIEventIconController::GetEventIconTF(GameEventType type) const {
  BaseEventIcon* icon = GetEventIcon(type);
  return icon != nullptr ? &icon->gameObject().transform() : nullptr;
}

}  // namespace Velmora::Features::Events
