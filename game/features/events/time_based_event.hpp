#pragma once
// Time-based live events: events that run in recurring calendar windows
// (EventSchedule) rather than from the player's unlock on. Their config
// (TimeBasedEventConfigSO) decides whether a run may start now; the event
// (TimeBasedEvent) starts a run for the window that has begun, keeps a run
// that belongs to it, and clears the run between windows. Their saved record
// implements IUserTimeBaseEventData; their icons and screens read the
// countdown through ITimerProvider. All times are the device's local clock.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/events/base_event.hpp"
#include "game/features/events/event_config.hpp"
#include "game/features/events/event_schedule.hpp"

namespace Velmora::Features::Events {

enum class GameEventStartResult { HasStarted = 0, ReadyToStart = 1, NotReadyToStart = 2 };
std::string ToString(GameEventStartResult result);

// The saved record of a time-based event's run.
class IUserTimeBaseEventData {
 public:
  virtual ~IUserTimeBaseEventData() = default;
  // The start of the window the current run belongs to; the minimum
  // date-time when there is no run.
  virtual engine::DateTime GetStartTime() const = 0;
  // A new run for the window [startTick, endTick] (local ticks; 0: none):
  // the run's data is reset and both bounds stored.
  virtual void SetStartEvent(std::int64_t startTick, std::int64_t endTick) = 0;
};

// The countdown an icon or screen shows.
class ITimerProvider {
 public:
  virtual ~ITimerProvider() = default;
  virtual std::string GetRemainingTime() const = 0;
  virtual engine::TimeSpan GetRemainingTimeSpan() const = 0;
};

// The schedule entry nearest now and the window it gives.
struct NearestEventTime {
  EventSchedule schedule;
  ScheduleWindow window;
};

struct TimeBasedEventConfigSO : EventConfig {
  bool IsEnabled = true;
  int LevelPreview = 0;
  std::vector<EventSchedule> EventTimes;  // in priority order

  virtual ~TimeBasedEventConfigSO() = default;
  // HasStarted: the saved run belongs to the window running now;
  // ReadyToStart: a window has begun since; NotReadyToStart: none runs.
  virtual GameEventStartResult CanStart(const IUserTimeBaseEventData& data) const;
  // The first entry whose window runs now; else the first whose window is
  // still to come; none when no entry has a window ahead.
  virtual std::optional<NearestEventTime> GetNearestEventTime() const;
  // The window running now, if any.
  std::optional<ScheduleWindow> RunningWindow() const;
};
VELMORA_FIELDS_WITH_BASE(TimeBasedEventConfigSO, EventConfig, IsEnabled, LevelPreview, EventTimes)

template <class TConfig, class TData>
class TimeBasedEvent : public BaseEvent {
 public:
  using BaseEvent::BaseEvent;

  std::shared_ptr<TConfig> eventConfig;
  std::shared_ptr<TData> eventData;

  virtual std::string GetRemainingActiveTime() const = 0;

 protected:
  // Forgets the current run: the event resets its windows and its record
  // and raises OnEventDeactive.
  virtual void Internal_ClearTimeBasedEventData() = 0;

  virtual void Internal_TryStartTimeBasedEvent() {
    if (!eventConfig->IsEnabled || !IsReachUnlockLevel()) {
      LogStart("False");
      Internal_ClearTimeBasedEventData();
      return;
    }
    const GameEventStartResult result = eventConfig->CanStart(*eventData);
    LogStart(ToString(result));
    if (result == GameEventStartResult::NotReadyToStart) Internal_ClearTimeBasedEventData();
    if (result == GameEventStartResult::ReadyToStart) Internal_StartTimeBasedEvent();
  }

  // A new run for the window running now. A window that closed since the
  // decision is not started: the run is cleared instead.
  virtual void Internal_StartTimeBasedEvent() {
    const std::optional<ScheduleWindow> window = eventConfig->RunningWindow();
    if (!window) {
      engine::Log::Warning("Event " + name + ": its window closed before the start");
      Internal_ClearTimeBasedEventData();
      return;
    }
    eventData->SetStartEvent(window->start.Ticks(), window->end.Ticks());
  }

 private:
  void LogStart(const std::string& result) const {
    engine::Log::Info("<color=cyan>Event " + name + " - StartResult: " + result + "</color>");
  }
};

}  // namespace Velmora::Features::Events
