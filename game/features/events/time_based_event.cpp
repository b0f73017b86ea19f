/*
 * Decides which scheduled window matters now and whether the saved run belongs to it.
 * GetNearestEventTime scans the entries, RunningWindow narrows its answer to a window open at this
 * moment, and CanStart compares that window with the saved start.
 */
#include "game/features/events/time_based_event.hpp"

#include "game/features/events/event_controller.hpp"
#include "game/features/events/ui_event_icon_controller.hpp"

namespace Velmora::Features::Events {

std::string ToString(GameEventStartResult result) {
  switch (result) {
    case GameEventStartResult::HasStarted: return "HasStarted";
    case GameEventStartResult::ReadyToStart: return "ReadyToStart";
    case GameEventStartResult::NotReadyToStart: return "NotReadyToStart";
  }
  return std::to_string(static_cast<int>(result));
}

void ShowIconWhenMissing(GameEventType type) {
  if (!EventController::HasInstance()) return;
  EventController* events = EventController::Instance();
  const UIEventIconController* icons = events->GetUIEventIconController();
  // An icon that exists but is hidden counts as present and is left alone.
  if (icons != nullptr && icons->GetEventIcon(type) == nullptr) events->ForceSetVisible(type, true);
}

std::optional<NearestEventTime> TimeBasedEventConfigSO::GetNearestEventTime() const {
  const engine::DateTime now = engine::DeviceClock::Current()->Now();
  std::optional<NearestEventTime> upcoming;
  for (const EventSchedule& schedule : EventTimes) {
    const std::optional<ScheduleWindow> window = schedule.WindowAt(now);
    // A window ending at 13:00 is already dropped at 13:00.
    if (!window || window->end <= now) continue;
    if (window->Contains(now)) return NearestEventTime{schedule, *window};
    // Only remembered, since a later entry may be running; the first in list order is kept, not
    // the earliest to begin.
    if (!upcoming) upcoming = NearestEventTime{schedule, *window};
  }
  return upcoming;
}

std::optional<ScheduleWindow> TimeBasedEventConfigSO::RunningWindow() const {
  const std::optional<NearestEventTime> nearest = GetNearestEventTime();
  if (!nearest || !nearest->window.Contains(engine::DeviceClock::Current()->Now())) return std::nullopt;
  return nearest->window;
}

GameEventStartResult TimeBasedEventConfigSO::CanStart(const IUserTimeBaseEventData& data) const {
  const engine::DateTime savedStart = data.GetStartTime();
  const std::optional<ScheduleWindow> window = RunningWindow();
  if (!window) return GameEventStartResult::NotReadyToStart;
  // An earlier saved start belongs to an older run, or is the minimum date-time of no run, so a
  // new run may begin.
  return savedStart >= window->start ? GameEventStartResult::HasStarted : GameEventStartResult::ReadyToStart;
}

}  // namespace Velmora::Features::Events
