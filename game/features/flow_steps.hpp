#pragma once
// The steps a feature's flow entry is made of: find a manager that finished
// its start, find a live event, and the live-event entry (its flags tested in
// the order Start, Show, ShowWithCondition, the last only when the flow's
// condition holds, so an entry with both show flags whose condition holds
// shows twice). Every show ends with 300 ms of blocked input, even when
// nothing appeared. A manager that has not finished its start is never
// called, and an event the build does not configure is logged by the
// controller and skipped.

#include <type_traits>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/flow_entry.hpp"
#include "game/tutorials/tutorial_system.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features {

// The manager when it is alive and its start has completed; otherwise none.
template <class T>
T* ReadyManager() {
  if (!T::HasInstance()) return nullptr;
  T* manager = T::Instance();
  return manager != nullptr && manager->IsInitedSingleton() ? manager : nullptr;
}

// Blocks all UI input for 300 ms (nothing while the UI manager is not ready).
engine::Task<void> BlockInputAfterShow();

// The live event of that type; none when the controller has not started or
// does not hold it (both logged).
template <class T>
T* FindEvent(Events::GameEventType type) {
  Events::EventController* controller = ReadyManager<Events::EventController>();
  if (controller == nullptr) {
    engine::Log::Warning("[EventFlow] EventController has not started; skipping " + ToString(type));
    return nullptr;
  }
  return controller->GetEvent<T>(type);
}

// Whether the live event of that type is on for the player now (its switch
// and its unlock level); off while the controller has not started or holds
// no such event.
inline bool EventOnForPlayer(Events::GameEventType type) {
  const Events::EventController* controller = ReadyManager<Events::EventController>();
  if (controller == nullptr || !controller->HasEvent(type)) return false;
  const Events::BaseEvent* event = controller->GetEvent<Events::BaseEvent>(type);
  return event != nullptr && event->IsOnForPlayer();
}

// The feature's manager and the controller have started, and the controller
// holds the event, visible and active (nothing logged when one has not
// started).
template <class Manager, class Event>
bool IsVisibleActive(Events::GameEventType type) {
  if (ReadyManager<Manager>() == nullptr) return false;
  Events::EventController* controller = ReadyManager<Events::EventController>();
  if (controller == nullptr) return false;
  const Event* event = controller->GetEvent<Event>(type);
  return event != nullptr && event->IsVisibleActive();
}

template <class T>
engine::Task<void> TryStartEvent(Events::GameEventType type) {
  if (T* event = FindEvent<T>(type)) co_await event->TryStartEvent();
}

template <class T>
engine::Task<bool> TryShowEvent(Events::GameEventType type) {
  if (T* event = FindEvent<T>(type)) co_await event->CheckAndShowUI();
  co_await BlockInputAfterShow();
  co_return true;
}

// An event that runs is offered when the feature says so (`whenRunning`); one
// that does not run yet, once it is unlocked (its start step then starts it).
template <class Event>
bool RunningOrUnlocked(const Event* event, bool whenRunning) {
  if (event == nullptr) return false;
  if (event->IsVisibleActive()) return whenRunning;
  return !event->IsActive() && event->IsReachUnlockLevel();
}

// The live-event entry: its flags in order; true unless a show said otherwise.
template <class T>
engine::Task<bool> RunEventEntry(EventFlow::EventFlowInfo info, Events::GameEventType type,
                                 bool passedSpecificCondition) {
  using EventFlow::FlowActionState;
  bool result = true;
  if (HasFlag(info.State, FlowActionState::Start)) co_await TryStartEvent<T>(type);
  if (HasFlag(info.State, FlowActionState::Show)) result = co_await TryShowEvent<T>(type);
  if (HasFlag(info.State, FlowActionState::ShowWithCondition) && passedSpecificCondition)
    result = co_await TryShowEvent<T>(type);
  co_return result;
}

// Completes when the feature tutorial has ended; at once without the system.
engine::Task<void> RunFeatureTutorial(Tutorials::TutorialType type);

// Completes once the element is hidden or gone.
template <class Element>
engine::Task<void> WaitUntilHidden(Element* element) {
  engine::Handle<Element> held(element);
  return engine::WaitUntil([held] { return !held || held->IsHide(); });
}

// The after-win entry of a live event with a tutorial: Start, Show, then with
// ShowWithCondition and `condition()` at that point the feature's tutorial, a
// frame, and the wait until its popup or screen (`Element`) is hidden (a
// missing one is logged as `missingError`). True.
template <class Event, class Element, class Condition>
engine::Task<bool> RunEventEntryWithTutorial(EventFlow::EventFlowInfo info, Events::GameEventType type,
                                             Condition condition, Tutorials::TutorialType tutorial,
                                             const char* missingError) {
  using EventFlow::FlowActionState;
  if (HasFlag(info.State, FlowActionState::Start)) co_await TryStartEvent<Event>(type);
  if (HasFlag(info.State, FlowActionState::Show)) co_await TryShowEvent<Event>(type);
  if (HasFlag(info.State, FlowActionState::ShowWithCondition) && condition()) {
    co_await RunFeatureTutorial(tutorial);
    co_await engine::NextFrame();
    Element* element = nullptr;
    if (auto* ui = ReadyManager<ZIDeroRor::UI::BaseUIManager>()) {
      if constexpr (std::is_base_of_v<ZIDeroRor::UI::BasePopup, Element>)
        element = ui->GetExistPopup<Element>();
      else
        element = ui->GetExistScreen<Element>();
    }
    if (element == nullptr)
      engine::Log::Error(missingError);
    else
      co_await WaitUntilHidden(element);
  }
  co_return true;
}

}  // namespace Velmora::Features
