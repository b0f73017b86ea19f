#pragma once
// Time-based live events: events that run in recurring calendar windows
// (EventSchedule) rather than from the player's unlock on. Their config
// (TimeBasedEventConfigSO) decides whether a run may start now; the event
// (TimeBasedEvent) starts a run for the window that has begun, keeps a run
// to the end of its own saved window, and clears a run whose window is over
// when no window runs. Their saved record
// implements IUserTimeBaseEventData; their icons and screens read the
// countdown through ITimerProvider. All times are the device's local clock.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/json/ranges.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/events/base_event.hpp"
#include "game/features/events/event_config.hpp"
#include "game/features/events/event_schedule.hpp"
#include "kit/core/date_time_extensions.hpp"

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
  // The end of that window; the minimum date-time when there is no run.
  virtual engine::DateTime GetEndTime() const = 0;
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
VELMORA_RANGES_WITH_BASE(TimeBasedEventConfigSO, EventConfig, (LevelPreview, 0, 100000), (EventTimes, 0, 100))

// The home screen without the icon of that event type gets it, shown
// (nothing before the home screen's icons exist).
void ShowIconWhenMissing(GameEventType type);

template <class TConfig, class TData>
class TimeBasedEvent : public BaseEvent {
 public:
  using BaseEvent::BaseEvent;

  std::shared_ptr<TConfig> eventConfig;
  std::shared_ptr<TData> eventData;

  virtual std::string GetRemainingActiveTime() const = 0;

  bool IsSwitchedOn() const override { return eventConfig->IsEnabled; }
  // Without an active duration the active window never expires.
  bool IsActiveTimeExpired() const override {
    return eventConfig->HasActiveDuration && BaseEvent::IsActiveTimeExpired();
  }
  bool IsReachUnlockLevel() const override {
    using ZIDeroRor::Data::UserDataManager;
    return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() >= eventConfig->LevelUnlock;
  }
  bool IsReachedExactUnlockLevel() const override {
    using ZIDeroRor::Data::UserDataManager;
    return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() == eventConfig->LevelUnlock;
  }

  // An ended visible window hides the icon; an expired active one ends the
  // event's ticking.
  void OnTick() override {
    if (!activeTime) return;
    if (visibleTime && visibleTime->IsExpired()) OnEventEndVisible.Invoke(this);
    if (IsActiveTimeExpired()) OnEventDeactive.Invoke(this);
  }

 protected:
  bool IsReachIntervalLevelCount() const override {
    return userEvent != nullptr && userEvent->GetLevelIntervalCount(Type()) >= eventConfig->LevelShowInterval;
  }

  // The start decision, logged as "{prefix}{result}" once taken again, then
  // the windows of a run that belongs to the window running now.
  void TryStartAndTrack(const std::string& prefix) {
    Internal_TryStartTimeBasedEvent();
    const SavedRun saved = WhereIsTheClock();
    const GameEventStartResult result =
        saved == SavedRun::Open ? GameEventStartResult::HasStarted : eventConfig->CanStart(*eventData);
    engine::Log::Info(prefix + ToString(result));
    if (!IsOnForPlayer() || saved == SavedRun::Ahead || result != GameEventStartResult::HasStarted) return;
    if (saved == SavedRun::Open)
      TrackActiveTime(ScheduleWindow{eventData->GetStartTime(), eventData->GetEndTime()});
    else if (const std::optional<ScheduleWindow> window = eventConfig->RunningWindow())
      TrackActiveTime(*window);
  }

  // Where the clock stands against the saved run's window: before it, inside
  // it, or there is no run to keep (none, or its window is over). A run keeps
  // its own window to its end whatever the schedules say at a start in
  // between, and a start before it changes nothing saved.
  enum class SavedRun { None, Ahead, Open };
  SavedRun WhereIsTheClock() const {
    const engine::DateTime start = eventData->GetStartTime();
    if (start == engine::DateTime::MinValue()) return SavedRun::None;
    const engine::DateTime now = engine::DeviceClock::Current()->Now();
    if (now < start) return SavedRun::Ahead;
    return now < eventData->GetEndTime() ? SavedRun::Open : SavedRun::None;
  }

  // Both windows become the schedule window, saved in UserEvent, and the
  // start callbacks are raised. The window already tracked changes nothing,
  // so repeated start steps never stack the controller's ticks.
  void TrackActiveTime(const ScheduleWindow& window) {
    const EventTime time{window.start, window.end};
    if (activeTime && visibleTime && activeTime->StartTime == time.StartTime &&
        activeTime->ExpiredTime == time.ExpiredTime && visibleTime->ExpiredTime == time.ExpiredTime)
      return;
    activeTime = time;
    visibleTime = time;
    if (userEvent) {
      userEvent->SetActiveTime(Type(), time);
      userEvent->SetVisibleTime(Type(), time);
      userEvent->Save();
    }
    OnEventStartVisible.Invoke(this);
    OnEventStartActive.Invoke(this);
  }

  // Forgets both windows in memory and in UserEvent (not saved here). The
  // controller's wiring of the callbacks is kept, so a later window still
  // shows the icon.
  void ClearWindows() {
    IsInited = false;
    activeTime.reset();
    visibleTime.reset();
    if (userEvent) userEvent->ResetEventTimeData(Type());
  }

  // The countdown to the active window's end while the event runs; "End".
  std::string CountdownToActiveEnd() const {
    if (!activeTime || !IsActive()) return "End";
    const engine::TimeSpan left = DateTimeExtensions::TimeLeft(activeTime->StartTime, activeTime->ExpiredTime,
                                                               engine::DeviceClock::Current()->Now());
    return left.Ticks() > 0 ? DateTimeExtensions::ToStringCountdown(left) : "End";
  }
  // What is left of the visible window (DateTimeExtensions::TimeLeft); zero
  // without one.
  engine::TimeSpan RemainingVisibleSpan() const {
    if (!visibleTime) return engine::TimeSpan();
    return DateTimeExtensions::TimeLeft(visibleTime->StartTime, visibleTime->ExpiredTime,
                                        engine::DeviceClock::Current()->Now());
  }

  // Forgets the current run: the event resets its windows and its record
  // and raises OnEventDeactive.
  virtual void Internal_ClearTimeBasedEventData() = 0;

  virtual void Internal_TryStartTimeBasedEvent() {
    if (!eventConfig->IsEnabled || !IsReachUnlockLevel()) {
      LogStart("False");
      Internal_ClearTimeBasedEventData();
      return;
    }
    if (const SavedRun saved = WhereIsTheClock(); saved != SavedRun::None) {
      LogStart(saved == SavedRun::Open ? ToString(GameEventStartResult::HasStarted) : "BeforeItsSavedWindow");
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
