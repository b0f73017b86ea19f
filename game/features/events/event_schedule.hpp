#pragma once
// EventSchedule: one recurring calendar window of a live event, opening on a
// day of the month (monthly form) or on the n-th weekday of the month (weekly
// form, at midnight) and lasting DurationInMinutes, in the allowed years and
// months. All dates are wall times of the device's local clock.
// A window that opened late in a month may run on into the next one: the
// window of the previous month that still runs counts before the current
// month's.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "engine/time/date_time.hpp"

namespace Velmora::Features::Events {

// A month as a flag: 1 shifted left by its number (January 2 … December 4096).
enum class Month : std::int32_t {
  January = 1 << 1,
  February = 1 << 2,
  March = 1 << 3,
  April = 1 << 4,
  May = 1 << 5,
  June = 1 << 6,
  July = 1 << 7,
  August = 1 << 8,
  September = 1 << 9,
  October = 1 << 10,
  November = 1 << 11,
  December = 1 << 12,
};
// The flag of month 1..12; January for any other number.
Month ToMonth(int month);

// One window's bounds.
struct ScheduleWindow {
  engine::DateTime start;
  engine::DateTime end;
  bool Contains(engine::DateTime now) const { return start <= now && now < end; }
};

struct EventSchedule {
  bool IsEveryYear = true;
  std::vector<int> Years;
  bool IsEveryMonth = true;
  Month Months = Month::January;  // flags, when not every month
  bool IsEveryWeek = false;       // true: the weekly form
  int Days = 1;
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
  bool IsEveryDayOfWeek = false;
  int WeekOrder = 1;
  engine::DayOfWeek dayOfWeek = engine::DayOfWeek::Monday;
  int DurationInMinutes = 0;
  float DurationInDays = 0;  // for display: DurationInMinutes in days

  // The current year and month are allowed.
  bool IsValid() const;
  // The window's start in the current month; the minimum date-time when the
  // month or year is not allowed. Throws std::invalid_argument ("Invalid
  // DayOfWeek value") for a weekday outside 0..6.
  engine::DateTime GetStartDateTime() const;
  engine::DateTime GetEndDateTime() const;
  EventSchedule& ConvertDurationToDayUnit();

  // The window that matters at `now`: the previous month's while it still
  // runs, else the current month's; none when neither month is allowed.
  std::optional<ScheduleWindow> WindowAt(engine::DateTime now) const;

  static engine::DateTime GetDateOfWeekInMonth(int year, int month, engine::DayOfWeek day, int weekOrder);
  static engine::DateTime GetLastDateOfWeekInMonth(int year, int month, engine::DayOfWeek day);

 private:
  bool IsAllowed(int year, int month) const;
  std::optional<ScheduleWindow> WindowOfMonth(int year, int month) const;
};
VELMORA_FIELDS(EventSchedule, IsEveryYear, Years, IsEveryMonth, Months, IsEveryWeek, Days, Hours, Minutes, Seconds,
               IsEveryDayOfWeek, WeekOrder, dayOfWeek, DurationInMinutes, DurationInDays)
// A window inside one clock day and one month's weeks, lasting a year at most.
VELMORA_RANGES(EventSchedule, (Years, 0, 100), (Months, 0, 8190), (Days, 0, 31), (Hours, 0, 23), (Minutes, 0, 59),
               (Seconds, 0, 59), (WeekOrder, 1, 5), (dayOfWeek, 0, 6), (DurationInMinutes, 0, 527040),
               (DurationInDays, 0, 366))

}  // namespace Velmora::Features::Events
