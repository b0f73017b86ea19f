/*
 * Runs the configured events and takes back whatever it attached to them. OnInited walks the list
 * once, and each non-null entry gets a Wiring after its Init; the active-window handlers find that
 * Wiring by event pointer and push or pop tick subscriptions in it, and OnDestroy reads it to
 * unsubscribe. Visibility goes another way, through a handle to the icon controller that is
 * resolved on every call, so with none registered the request is dropped.
 */
#include "game/features/events/event_controller.hpp"

#include "game/features/events/ui_event_icon_controller.hpp"
#include "kit/core/game_updater.hpp"

namespace Velmora::Features::Events {

BaseEvent* EventController::FirstOfType(GameEventType type) const {
  for (const auto& event : events)
    if (event && event->Type() == type) return event.get();
  return nullptr;
}

void EventController::ForceSetVisible(GameEventType type, bool visible) {
  BaseEvent* event = FirstOfType(type);
  if (event == nullptr) return;
  if (UIEventIconController* icons = iconController_.get()) icons->SetActiveIcon(event, visible);
}

void EventController::InitUIEventIconController(UIEventIconController* controller) { iconController_ = controller; }

UIEventIconController* EventController::GetUIEventIconController() const { return iconController_.get(); }

void EventController::OnEventStartVisible(BaseEvent* event) {
  if (UIEventIconController* icons = iconController_.get()) icons->SetActiveIcon(event, true);
}

void EventController::OnEventEndVisible(BaseEvent* event) {
  if (UIEventIconController* icons = iconController_.get()) icons->SetActiveIcon(event, false);
}

void EventController::OnEventStartActive(BaseEvent* event) {
  if (Wiring* wiring = WiringOf(event)) AddTick(*wiring);
}

void EventController::OnEventEndActive(BaseEvent* event) {
  Wiring* wiring = WiringOf(event);
  // Pops the newest tick: an event wired with one goes to two on start-active, back to one on
  // end-active, and to none on a further end. A switched-off event may have no tick at all, hence
  // the empty check.
  if (wiring == nullptr || wiring->ticks.empty()) return;
  GameUpdater::OnSecondTick.Remove(wiring->ticks.back());
  wiring->ticks.pop_back();
}

engine::Task<void> EventController::OnInited() {
  userEvent_->Init();
  try {
    co_await userEvent_->Load();
  } catch (const ZIDeroRor::Data::DataLoadError&) {
    // Logged and kept aside by the store: the events start from no windows.
    userEvent_->TimeDatas.clear();
  }
  for (std::size_t index = 0; index < events.size(); ++index) {
    BaseEvent* event = events[index].get();
    if (event == nullptr) {
      engine::Log::Error("offer is null at index: " + std::to_string(index));
      continue;
    }
    engine::Log::Info("Init " + event->name);
    // Set before Init, so the event already holds the loaded record there.
    event->userEvent = userEvent_;
    co_await event->Init();
    // Wired only after Init: whatever the event raises while initialising reaches no handler here,
    // so it begins with the single tick from Wire.
    Wire(*event);
  }
}

void EventController::Wire(BaseEvent& event) {
  const auto to = [this](void (EventController::*handler)(BaseEvent*)) {
    return std::function<void(BaseEvent*)>([this, handler](BaseEvent* raised) { (this->*handler)(raised); });
  };
  Wiring wiring{.event = &event};
  wiring.startVisible = event.OnEventStartVisible.Add(to(&EventController::OnEventStartVisible));
  wiring.endVisible = event.OnEventEndVisible.Add(to(&EventController::OnEventEndVisible));
  wiring.startActive = event.OnEventStartActive.Add(to(&EventController::OnEventStartActive));
  wiring.deactive = event.OnEventDeactive.Add(to(&EventController::OnEventEndActive));
  AddTick(wiring);
  wirings_.push_back(std::move(wiring));
}

void EventController::AddTick(Wiring& wiring) {
  BaseEvent* event = wiring.event;
  if (!event->IsSwitchedOn()) return;  // a switched-off event has nothing to tick
  // Captures the event rather than the wiring, which is moved into wirings_ and moves again when
  // that vector grows.
  wiring.ticks.push_back(GameUpdater::OnSecondTick.Add(std::function<void()>([event] { event->OnTick(); })));
}

EventController::Wiring* EventController::WiringOf(BaseEvent* event) {
  for (Wiring& wiring : wirings_)
    if (wiring.event == event) return &wiring;
  return nullptr;
}

void EventController::OnDestroy() {
  for (Wiring& wiring : wirings_) {
    wiring.event->OnEventStartVisible.Remove(wiring.startVisible);
    wiring.event->OnEventEndVisible.Remove(wiring.endVisible);
    wiring.event->OnEventStartActive.Remove(wiring.startActive);
    wiring.event->OnEventDeactive.Remove(wiring.deactive);
    // Reset comes after the four removals, so no window callback it raises reaches this
    // controller.
    wiring.event->Reset();
    // Every subscription goes, also those of windows opened during the run.
    for (const MulticastEvent<>::HandlerId tick : wiring.ticks) GameUpdater::OnSecondTick.Remove(tick);
  }
  wirings_.clear();
}

}  // namespace Velmora::Features::Events
