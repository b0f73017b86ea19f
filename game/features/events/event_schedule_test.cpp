/*
 * Checks event schedules from calendar arithmetic up to a running event, on a manual clock. A
 * schedule gives a window, the config picks one and compares it with the saved run, and the event
 * writes that window into its record and tracks it until a tick ends it. Results depend on the
 * clock at the moment of the call, so At has to come before the query it is meant for.
 */
#include "game/features/events/event_schedule.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/time/device_clock.hpp"
#include "game/features/events/time_based_event.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using namespace Velmora::Features::Events;

// Designated initialisers must follow the order in which EventSchedule declares its fields; those
// left out keep their defaults.
EventSchedule Monthly(int day, int hours, int minutes, int seconds, int duration) {
  return EventSchedule{.Days = day, .Hours = hours, .Minutes = minutes, .Seconds = seconds, .DurationInMinutes = duration};
}
// Hours is 10 although the weekly starts expected below are at midnight: the weekly form does not
// add the time of day.
EventSchedule Weekly(DayOfWeek day, int order, int duration) {
  return EventSchedule{.IsEveryWeek = true, .Hours = 10, .WeekOrder = order, .dayOfWeek = day, .DurationInMinutes = duration};
}

// The device's local clock (UTC+2) reads `local`.
class ScheduleTest : public EngineFixture {
 protected:
  std::shared_ptr<engine::ManualClock> clock =
      std::make_shared<engine::ManualClock>(DateTime(2027, 3, 1), engine::TimeZone::FixedOffset(engine::TimeSpan(2, 0, 0)));
  engine::ScopedDeviceClock scoped{clock};
  void At(DateTime local) { clock->SetLocalNow(local); }
};

struct StartCase {
  const char* name;
  DateTime now;
  EventSchedule schedule;
  DateTime start;
};

TEST_F(ScheduleTest, WindowStartsOfBothForms) {
  // April has 30 days, so day 31 becomes the 30th. March 2027 opens on a Monday; its first
  // Wednesday is the 3rd, and two weeks on is the 17th. Its first Saturday is the 6th, and four
  // weeks on would be March 34, which is April 3.
  const StartCase cases[] = {
      {"day 31 in a 30-day month", DateTime(2027, 4, 10), Monthly(31, 8, 15, 30, 60), DateTime(2027, 4, 30, 8, 15, 30)},
      {"day 0 is the 1st", DateTime(2027, 4, 10), Monthly(0, 1, 2, 3, 60), DateTime(2027, 4, 1, 1, 2, 3)},
      {"first Monday of a month starting on a Monday, at midnight", DateTime(2027, 3, 20), Weekly(DayOfWeek::Monday, 1, 60),
       DateTime(2027, 3, 1)},
      {"third Wednesday", DateTime(2027, 3, 20), Weekly(DayOfWeek::Wednesday, 3, 60), DateTime(2027, 3, 17)},
      {"a fifth Saturday falls in the next month", DateTime(2027, 3, 20), Weekly(DayOfWeek::Saturday, 5, 60),
       DateTime(2027, 4, 3)},
  };
  for (const StartCase& c : cases) {
    At(c.now);
    EXPECT_EQ(c.schedule.GetStartDateTime(), c.start) << c.name;
    EXPECT_EQ(c.schedule.GetEndDateTime(), c.start.AddMinutes(60)) << c.name;
  }
  EXPECT_EQ(EventSchedule::GetLastDateOfWeekInMonth(2027, 3, DayOfWeek::Monday), DateTime(2027, 3, 29));
  // The cast makes a value the schedule takes for no weekday; building the schedule accepts it,
  // and asking for the start throws.
  EventSchedule bad = Weekly(static_cast<DayOfWeek>(7), 1, 60);
  EXPECT_THROW(bad.GetStartDateTime(), std::invalid_argument);
  EXPECT_EQ(Monthly(1, 0, 0, 0, 2880).ConvertDurationToDayUnit().DurationInDays, 2.0f);
}

TEST_F(ScheduleTest, AllowedMonthsAndYears) {
  At(DateTime(2027, 3, 5));
  EventSchedule schedule = Monthly(1, 0, 0, 0, 60);
  // With IsEveryYear off the Years list decides; 2027 is missing from it, so the start comes back
  // as the minimum date-time.
  schedule.IsEveryYear = false;
  schedule.Years = {2026, 2028};
  EXPECT_FALSE(schedule.IsValid());
  EXPECT_EQ(schedule.GetStartDateTime(), DateTime::MinValue());
  schedule.Years.push_back(2027);
  schedule.IsEveryMonth = false;
  // Months is a bit mask, so flags are joined with OR; February and April leave out the clock's
  // March.
  schedule.Months = static_cast<Month>(static_cast<int>(Month::February) | static_cast<int>(Month::April));
  EXPECT_FALSE(schedule.IsValid());
  schedule.Months = static_cast<Month>(static_cast<int>(Month::March) | static_cast<int>(Month::April));
  EXPECT_TRUE(schedule.IsValid());
  EXPECT_EQ(ToMonth(13), Month::January);
  EXPECT_EQ(ToMonth(12), Month::December);
}

// A saved run as the start decision reads it.
struct SavedRun : IUserTimeBaseEventData {
  // Kept apart from startTick so that a test can place a run by its start alone: CanStart reads
  // nothing but GetStartTime, and endTick may stay 0 there.
  DateTime start;
  std::int64_t startTick = 0, endTick = 0;
  DateTime GetStartTime() const override { return start; }
  DateTime GetEndTime() const override { return DateTime(endTick); }
  void SetStartEvent(std::int64_t from, std::int64_t to) override {
    startTick = from;
    endTick = to;
    // start must follow the ticks, since WhereIsTheClock reads it; SetStartEvent(0, 0) thereby
    // reads as no run.
    start = DateTime(from);
  }
};

TEST_F(ScheduleTest, TheStartDecisionAtTheEdgesOfItsWindows) {
  TimeBasedEventConfigSO config;
  config.EventTimes = {Monthly(10, 12, 0, 0, 60)};
  SavedRun run;
  // One second early the window is found as upcoming, but RunningWindow drops it because it does
  // not contain now.
  At(DateTime(2027, 3, 10, 11, 59, 59));
  EXPECT_EQ(config.CanStart(run), GameEventStartResult::NotReadyToStart) << "not begun yet";
  ASSERT_TRUE(config.GetNearestEventTime().has_value()) << "a window to come is nearest";
  At(DateTime(2027, 3, 10, 12, 0, 0));
  EXPECT_EQ(config.CanStart(run), GameEventStartResult::ReadyToStart) << "begun at its exact start";
  run.start = DateTime(2027, 3, 10, 12, 0, 0);
  EXPECT_EQ(config.CanStart(run), GameEventStartResult::HasStarted) << "the saved run is this window's";
  // The end is exclusive: GetNearestEventTime skips a window whose end <= now.
  At(DateTime(2027, 3, 10, 13, 0, 0));
  EXPECT_FALSE(config.GetNearestEventTime().has_value()) << "at its exact end it is over";
  EXPECT_EQ(config.CanStart(run), GameEventStartResult::NotReadyToStart);
}

TEST_F(ScheduleTest, AWindowRunningAcrossTheMonthEndIsStillFound) {
  TimeBasedEventConfigSO config;
  // 7 * 24 * 60 = 10080 minutes, so the March window runs from the 28th to April 4. On April 2
  // that month's own window is still ahead, and the one from the month before must win.
  config.EventTimes = {Monthly(28, 0, 0, 0, 7 * 24 * 60)};
  SavedRun run;
  run.start = DateTime(2027, 3, 28);
  At(DateTime(2027, 4, 2, 9, 0, 0));
  const auto nearest = config.GetNearestEventTime();
  ASSERT_TRUE(nearest.has_value());
  EXPECT_EQ(nearest->window.start, DateTime(2027, 3, 28));
  EXPECT_EQ(config.CanStart(run), GameEventStartResult::HasStarted) << "the run goes on, its progress kept";
  At(DateTime(2027, 1, 2));  // across the year's end too
  run.start = DateTime(2026, 12, 28);
  EXPECT_EQ(config.CanStart(run), GameEventStartResult::HasStarted);
}

TEST_F(ScheduleTest, ARunningWindowWinsOverOneToComeListedBeforeIt) {
  TimeBasedEventConfigSO config;
  // At noon on March 6 the first entry is still to come, the second runs from the 5th to the 12th
  // and the third from the 6th to the 7th. The scan goes on past the upcoming entry and stops at
  // the first running one.
  config.EventTimes = {Monthly(20, 0, 0, 0, 60), Monthly(5, 0, 0, 0, 7 * 24 * 60), Monthly(6, 0, 0, 0, 60 * 24)};
  At(DateTime(2027, 3, 6, 12, 0, 0));
  const auto nearest = config.GetNearestEventTime();
  ASSERT_TRUE(nearest.has_value());
  EXPECT_EQ(nearest->window.start, DateTime(2027, 3, 5)) << "two run: the one listed first";
  SavedRun run;
  EXPECT_EQ(config.CanStart(run), GameEventStartResult::ReadyToStart);
}

// A time-based event over the config and a saved run.
class ScheduledEvent : public TimeBasedEvent<TimeBasedEventConfigSO, SavedRun> {
 public:
  ScheduledEvent() : TimeBasedEvent(GameEventType::RoadRace) {}
  std::string GetRemainingActiveTime() const override { return ""; }
  using TimeBasedEvent::Internal_StartTimeBasedEvent;
  using TimeBasedEvent::Internal_TryStartTimeBasedEvent;
  using TimeBasedEvent::CountdownToActiveEnd;
  using TimeBasedEvent::TryStartAndTrack;
  bool IsActive() const override { return activeTime && !IsActiveTimeExpired(); }
  int cleared = 0;

 protected:
  // Drops the saved record and counts the call, but leaves activeTime and visibleTime alone. The
  // count lets a test tell a cleared run from one that was kept.
  void Internal_ClearTimeBasedEventData() override {
    ++cleared;
    eventData->SetStartEvent(0, 0);
  }
  bool IsReachUnlockLevel() const override { return true; }
};

TEST_F(ScheduleTest, ATimeBasedEventStartsKeepsAndClearsItsRun) {
  ScheduledEvent event;
  event.eventConfig = std::make_shared<TimeBasedEventConfigSO>();
  event.eventConfig->EventTimes = {Monthly(10, 12, 0, 0, 60)};
  event.eventData = std::make_shared<SavedRun>();
  At(DateTime(2027, 3, 10, 12, 30, 0));
  // The run takes the window's own bounds, 12:00 to 13:00, not the 12:30 at which it was started.
  event.Internal_TryStartTimeBasedEvent();
  EXPECT_EQ(event.eventData->startTick, DateTime(2027, 3, 10, 12, 0, 0).Ticks());
  EXPECT_EQ(event.eventData->endTick, DateTime(2027, 3, 10, 13, 0, 0).Ticks());
  EXPECT_TRUE(log.Contains("<color=cyan>Event EventRoadRace - StartResult: ReadyToStart</color>"));
  // The clock now lies inside the saved run, so the result comes from WhereIsTheClock and CanStart
  // is not asked.
  event.Internal_TryStartTimeBasedEvent();
  EXPECT_TRUE(log.Contains("<color=cyan>Event EventRoadRace - StartResult: HasStarted</color>"));
  EXPECT_EQ(event.cleared, 0);

  // The window closed between the decision and the start: nothing starts.
  At(DateTime(2027, 3, 10, 13, 0, 0));
  event.Internal_StartTimeBasedEvent();
  EXPECT_EQ(event.cleared, 1);
  EXPECT_EQ(event.eventData->startTick, 0);

  // The switch is tested before the saved run, so the record is cleared although 12:30 lies inside
  // the window.
  event.eventConfig->IsEnabled = false;
  At(DateTime(2027, 3, 10, 12, 30, 0));
  event.Internal_TryStartTimeBasedEvent();
  EXPECT_TRUE(log.Contains("<color=cyan>Event EventRoadRace - StartResult: False</color>"));
  EXPECT_EQ(event.cleared, 2);
}

TEST_F(ScheduleTest, ARunTracksItsWindowOnceAndItsTickEndsIt) {
  ScheduledEvent event;
  event.eventConfig = std::make_shared<TimeBasedEventConfigSO>();
  event.eventConfig->HasActiveDuration = true;
  event.eventConfig->EventTimes = {Monthly(10, 12, 0, 0, 60)};
  event.eventData = std::make_shared<SavedRun>();
  event.userEvent = std::make_shared<UserEvent>();
  event.userEvent->Init();
  int started = 0, hidden = 0, ended = 0;
  event.OnEventStartVisible.Add(std::function<void(BaseEvent*)>([&](BaseEvent*) { ++started; }));
  event.OnEventEndVisible.Add(std::function<void(BaseEvent*)>([&](BaseEvent*) { ++hidden; }));
  event.OnEventDeactive.Add(std::function<void(BaseEvent*)>([&](BaseEvent*) { ++ended; }));

  At(DateTime(2027, 3, 10, 12, 30, 0));
  // One call both starts and tracks: the first step saves the run, WhereIsTheClock then finds it
  // open, and so the prefixed line says HasStarted, not ReadyToStart.
  event.TryStartAndTrack("run ");
  EXPECT_TRUE(log.Contains("run HasStarted"));
  ASSERT_TRUE(event.activeTime && event.visibleTime);
  EXPECT_EQ(event.activeTime->StartTime, DateTime(2027, 3, 10, 12, 0, 0));
  EXPECT_EQ(event.visibleTime->ExpiredTime, DateTime(2027, 3, 10, 13, 0, 0));
  const std::optional<EventTime> saved = event.userEvent->GetEventActiveTime(GameEventType::RoadRace);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ExpiredTime, DateTime(2027, 3, 10, 13, 0, 0));
  EXPECT_NE(event.CountdownToActiveEnd(), "End");
  event.TryStartAndTrack("run ");
  EXPECT_EQ(started, 1) << "the window already tracked raises nothing again";
  event.OnTick();
  EXPECT_EQ(hidden + ended, 0);

  // The extra second matters: IsExpired compares strictly, so a tick at exactly 13:00:00 would
  // raise neither callback.
  At(DateTime(2027, 3, 10, 13, 0, 1));
  event.OnTick();
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(event.CountdownToActiveEnd(), "End");

  event.eventConfig->HasActiveDuration = false;
  EXPECT_FALSE(event.IsActiveTimeExpired()) << "without an active duration the window never expires";
}

}  // namespace
