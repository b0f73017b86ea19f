/*
 * Computes calendar windows from a recurring rule. WindowOfMonth does the work: it filters by year
 * and month, picks the opening day and adds the duration. GetStartDateTime asks it for the current
 * month, while WindowAt looks one month back as well. The current time comes from the device
 * clock, except in WindowAt, whose caller passes it.
 */
#include "game/features/events/event_schedule.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/time/device_clock.hpp"

namespace Velmora::Features::Events {
namespace {

using engine::DateTime;
using engine::DayOfWeek;

engine::DateTime Now() { return engine::DeviceClock::Current()->Now(); }

int WeekdayNumber(DayOfWeek day) {
  const int number = static_cast<int>(day);
  if (number < 0 || number > 6) throw std::invalid_argument("Invalid DayOfWeek value");
  return number;
}

}  // namespace

Month ToMonth(int month) { return month >= 1 && month <= 12 ? static_cast<Month>(1 << month) : Month::January; }

bool EventSchedule::IsAllowed(int year, int month) const {
  const auto flags = static_cast<std::int32_t>(Months);
  // One bit per month: flags of 10 allow January (2) and March (8).
  const bool monthAllowed = IsEveryMonth || (flags & static_cast<std::int32_t>(ToMonth(month))) != 0;
  const bool yearAllowed = IsEveryYear || std::find(Years.begin(), Years.end(), year) != Years.end();
  return monthAllowed && yearAllowed;
}

bool EventSchedule::IsValid() const {
  const DateTime now = Now();
  return IsAllowed(now.Year(), now.Month());
}

std::optional<ScheduleWindow> EventSchedule::WindowOfMonth(int year, int month) const {
  if (!IsAllowed(year, month)) return std::nullopt;
  DateTime start;
  if (IsEveryWeek) {
    start = GetDateOfWeekInMonth(year, month, dayOfWeek, WeekOrder);
  } else {
    // A day the month lacks is pulled in: 31 becomes 28 in February 2027, and 0 becomes 1.
    const int day = std::clamp(Days, 1, DateTime::DaysInMonth(year, month));
    start = DateTime(year, month, day).Add(engine::TimeSpan(Hours, Minutes, Seconds));
  }
  start = start.WithKind(engine::DateTimeKind::Local);
  return ScheduleWindow{start, start.Add(engine::TimeSpan::FromMinutes(DurationInMinutes))};
}

DateTime EventSchedule::GetStartDateTime() const {
  const DateTime now = Now();
  const std::optional<ScheduleWindow> window = WindowOfMonth(now.Year(), now.Month());
  return window ? window->start : DateTime::MinValue();
}

DateTime EventSchedule::GetEndDateTime() const {
  return GetStartDateTime().Add(engine::TimeSpan::FromMinutes(DurationInMinutes));
}

std::optional<ScheduleWindow> EventSchedule::WindowAt(DateTime now) const {
  const int year = now.Year();
  const int month = now.Month();
  // January of year 1 has no earlier month that a DateTime could hold.
  if (year > 1 || month > 1) {
    const int previousYear = month == 1 ? year - 1 : year;
    const int previousMonth = month == 1 ? 12 : month - 1;
    if (const auto previous = WindowOfMonth(previousYear, previousMonth); previous && previous->Contains(now))
      return previous;
  }
  return WindowOfMonth(year, month);
}

EventSchedule& EventSchedule::ConvertDurationToDayUnit() {
  DurationInDays = static_cast<float>(DurationInMinutes) / 60.0f / 24.0f;
  return *this;
}

DateTime EventSchedule::GetDateOfWeekInMonth(int year, int month, DayOfWeek day, int weekOrder) {
  const DateTime first(year, month, 1);
  // Adding 7 keeps the remainder from going negative: for weekday 1 in a month starting on weekday
  // 5, (1 - 5 + 7) % 7 = 3, so the first match is the 4th and the second the 11th.
  const int offset = (WeekdayNumber(day) - static_cast<int>(first.DayOfWeek()) + 7) % 7;
  return first.AddDays(offset + (weekOrder - 1) * 7);
}

DateTime EventSchedule::GetLastDateOfWeekInMonth(int year, int month, DayOfWeek day) {
  const DateTime last(year, month, DateTime::DaysInMonth(year, month));
  // The same sum backwards: a month ending on weekday 3, asked for weekday 5, steps back 5 days.
  const int back = (static_cast<int>(last.DayOfWeek()) - WeekdayNumber(day) + 7) % 7;
  return last.AddDays(-back);
}

}  // namespace Velmora::Features::Events
