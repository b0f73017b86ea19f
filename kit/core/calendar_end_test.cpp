// The kit's date helpers at the calendar's ends: a clock set to 9999-12-31 or
// a saved stamp far out reads as a day like any other, and every countdown
// reads its largest value instead of failing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/time/date_time.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/core/game_day.hpp"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Each row is reduced to a 64-bit integer (seconds, ticks, a weekday or a yes/no as 1 or 0), so
// one table can compare them all.
TEST(CalendarEndTest, TheDayHelpersHoldAtTheEnds) {
  const DateTime lastDay(9999, 12, 31, 0, 0, 0, 0, DateTimeKind::Utc);
  // The largest DateTime is the last tick of 9999-12-31; its stamp must fall back to that day's
  // midnight.
  const std::int64_t last = GameDay::StampOf(DateTime::MaxValue());
  // Weekdays count from Monday as 0. Day 0, 1970-01-01, was a Thursday, hence the +3: the largest
  // stamp is day 106751991167300, and (that + 3) % 7 is 6, a Sunday. For the smallest stamp, C++
  // division rounds toward zero, so the day containing it is one below the quotient.
  struct Case {
    const char* name;
    std::int64_t value, expected;
  } cases[] = {
      {"the last day's stamp", last, lastDay.ToUnixSeconds()},
      {"any second of it", GameDay::StampOf(DateTime(9999, 12, 31, 23, 50, 0)), last},
      {"the day of the largest stamp", GameDay::DateOf(INT64_MAX).Ticks(), lastDay.Ticks()},
      {"the day of the smallest stamp", GameDay::DateOf(INT64_MIN).Ticks(), 0},
      {"the day after the last", GameDay::DateOf(last).AddDays(1).Ticks(), DateTime::MaxTicks},
      {"its weekday (a Friday)", GameDay::WeekdayIndex(last), 4},
      {"the largest stamp's weekday", GameDay::WeekdayIndex(INT64_MAX), (INT64_MAX / 86400 + 3) % 7},
      {"the smallest stamp's weekday", GameDay::WeekdayIndex(INT64_MIN) >= 0, 1},
      {"a day before the smallest", GameDay::StampDay(INT64_MIN), INT64_MIN / 86400 - 1},
      {"the latest of the last day and today", GameDay::Latest(last, 0), last},
      {"a day past the largest", GameDay::IsPast(last, INT64_MAX), 1},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message; EXPECT lets the remaining rows run.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, c.expected);
  }
}

TEST(CalendarEndTest, CountdownsReadTheirLargestValue) {
  // Ten minutes before the calendar ends: adding 30 minutes stops at the last tick, leaving just
  // under 10 minutes, shown as 09m 59s.
  const DateTime now(9999, 12, 31, 23, 50, 0);
  // The largest span is 10675199 days and 2 hours in ticks, while ToTime stops at 24855 days and 3
  // hours, which is 2147483647 seconds, the largest 32-bit count. A clock three days before a
  // five-minute window reads the window's own length, not three days more, and a window already
  // over reads zero, not a negative time.
  struct Case {
    const char* name;
    std::string text, expected;
  } cases[] = {
      {"a window cut by the calendar", DateTimeExtensions::ToStringCountdown(
                                           DateTimeExtensions::TimeLeft(now, now.AddMinutes(30), now)),
       "09m 59s"},
      {"a window to the end of time", DateTimeExtensions::ToStringCountdown(DateTimeExtensions::TimeLeft(
                                          DateTime::MinValue(), DateTime::MaxValue(), DateTime::MinValue())),
       "3652058d 23h"},
      {"the largest span", DateTimeExtensions::ToStringCountdown(TimeSpan(INT64_MAX)), "10675199d 02h"},
      {"the largest span as a time", DateTimeExtensions::ToTime(TimeSpan(INT64_MAX), TimeFormat::Verbose),
       "24855d 03h"},
      {"a clock moved back before the window", DateTimeExtensions::ToStringCountdown(DateTimeExtensions::TimeLeft(
                                                  now, now.AddMinutes(5), now.AddDays(-3))),
       "05m 00s"},
      {"a window over", DateTimeExtensions::ToStringCountdown(
                            DateTimeExtensions::TimeLeft(now.AddDays(-1), now.AddMinutes(-1), now)),
       "00m 00s"},
      {"the saved text of the end", DateTimeExtensions::QDDateTimeToString(now.AddDays(1)), "9999-12-31T23:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, c.expected);
  }
}

}  // namespace
