/*
 * Checks spans and dates against fixed expected values: tick counts, calendar parts, behaviour at
 * the ends of the range, and texts in both directions. Most tests walk a table or list of cases
 * and name the failing one through SCOPED_TRACE or a streamed message. Since date equality ignores
 * the kind, tests that care about it compare Kind() separately. The tests share no state and can
 * run in any order.
 */
#include "engine/time/date_time.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

TEST(TimeSpanTest, PartsComponentsAndTotals) {
  // Every part has a different value, so two units mixed up would show.
  const TimeSpan span(1, 2, 3, 4, 5);
  // The ticks are worked out here from plain factors, and 1LL keeps the product in 64 bits.
  EXPECT_EQ(span.Ticks(), ((((1LL * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * TimeSpan::TicksPerMillisecond);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36.0);
  EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));  // parts beyond their range are summed

  // Components of a negative span carry its sign.
  const TimeSpan negative = TimeSpan::FromSeconds(-90);
  // Division truncates towards zero: -90 seconds is -1 whole minute, and the remainder is -30
  // seconds.
  EXPECT_EQ(negative.Minutes(), -1);
  EXPECT_EQ(negative.Seconds(), -30);
  EXPECT_DOUBLE_EQ(negative.TotalMinutes(), -1.5);
  // This is half a tick, which std::round takes away from zero to 1; truncating would give 0.
  EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1);  // rounded to the nearest tick

}

TEST(DateTimeTest, CalendarPartsOfKnownDates) {
  struct Case {
    int year, month, day;
    std::int64_t ticks;
    DayOfWeek weekday;
    int dayOfYear;
  };
  // The rows take in both ends of the calendar, the Unix epoch, a leap day and the end of a common
  // year. MaxTicks is the last tick of its day, so that day's midnight lies one day less one tick
  // before it.
  const Case cases[] = {
      {1, 1, 1, 0, DayOfWeek::Monday, 1},
      {1970, 1, 1, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
      {2024, 2, 29, 638'447'616'000'000'000, DayOfWeek::Thursday, 60},
      {2023, 12, 31, 638'395'776'000'000'000, DayOfWeek::Sunday, 365},
      {9999, 12, 31, DateTime::MaxTicks - TimeSpan::TicksPerDay + 1, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const DateTime date(c.year, c.month, c.day);
    EXPECT_EQ(date.Ticks(), c.ticks);
    // Built from the table's ticks rather than from the date above, so errors in the two
    // conversions cannot cancel out.
    const DateTime back(c.ticks);
    EXPECT_EQ(back.Year(), c.year);
    EXPECT_EQ(back.Month(), c.month);
    EXPECT_EQ(back.Day(), c.day);
    EXPECT_EQ(back.DayOfWeek(), c.weekday);
    EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
  }

  const DateTime t(2024, 5, 6, 7, 8, 9, 10, DateTimeKind::Local);
  EXPECT_EQ(t.Hour(), 7);
  EXPECT_EQ(t.Minute(), 8);
  EXPECT_EQ(t.Second(), 9);
  EXPECT_EQ(t.Millisecond(), 10);
  EXPECT_EQ(t.Date(), DateTime(2024, 5, 6));
  // The comparison above passes whatever the kind, so that Date() keeps it needs its own check.
  EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 7, 8, 9, 10));
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  // 2024-02-29 starts at 1,709,164,800, and 01:02:03 adds 3,723 seconds.
  EXPECT_EQ(DateTime(2024, 2, 29, 1, 2, 3).ToUnixSeconds(), 1'709'168'523);
}

TEST(DateTimeTest, InvalidPartsAreRefused) {
  struct Case {
    int year, month, day, hour, minute, second;
  };
  // Each row has a single bad part, so a missing range check fails on a row of its own.
  const Case cases[] = {{2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
                        {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                        {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute
                                    << ":" << c.second);
    // Both ways of building a date must refuse the same parts, one with an empty result and the
    // other by throwing.
    EXPECT_FALSE(DateTime::TryCreate(c.year, c.month, c.day, c.hour, c.minute, c.second));
    EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), std::out_of_range);
  }
  // One tick outside either end is already refused.
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, DaysInMonth) {
  struct Case {
    int year, month, days;
  };
  // February appears under each leap rule: 2024 divides by 4, 1900 by 100 but not 400, 2000 by
  // 400.
  const Case cases[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2023, 4, 30}, {2023, 12, 31}};
  for (const Case& c : cases) EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  // Months 13 and 0 would index just outside the table of month lengths.
  EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 0), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticAndComparison) {
  // Adding 45 minutes to 23:30 on this day carries into a new day, month and year at once.
  const DateTime newYearsEve(2023, 12, 31, 23, 30, 0, 0, DateTimeKind::Utc);
  const DateTime later = newYearsEve + TimeSpan::FromMinutes(45);
  EXPECT_EQ(later, DateTime(2024, 1, 1, 0, 15, 0));
  EXPECT_EQ(later.Kind(), DateTimeKind::Utc);  // arithmetic keeps the kind
  EXPECT_EQ(later - newYearsEve, TimeSpan::FromMinutes(45));
  EXPECT_LT(newYearsEve, later);
  EXPECT_EQ(newYearsEve.AddDays(-1).Day(), 30);
  // Comparison ignores the kind, as the ticks are the same.
  EXPECT_EQ(newYearsEve, newYearsEve.WithKind(DateTimeKind::Local));

  // Months keep the time of day and cut the day to the month's end.
  EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  // Going back over New Year: 24290 months less 3 is 24287, which is year 2023 with remainder 11,
  // December.
  EXPECT_EQ(DateTime(2024, 3, 15).AddMonths(-3), DateTime(2023, 12, 15));
  // The leap day has no match in 2025, so it is cut to the 28th, as with months.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));

}

// Every add holds at the calendar's ends (and spans at 64-bit ticks), so a
// clock set to 9999-12-31 or a saved date far out never fails a countdown.
TEST(DateTimeTest, EveryAddHoldsAtTheCalendarsEnds) {
  // Ten minutes before the end of the calendar, so modest steps already pass it; the next value
  // sits ten minutes after the start.
  const DateTime lastMinutes(9999, 12, 31, 23, 50, 0, 0, DateTimeKind::Utc);
  const DateTime first(1, 1, 1, 0, 10, 0);
  const double inf = std::numeric_limits<double>::infinity();
  // The results are computed while the table is being built, so an add that threw would end the
  // test before any row is named. Some rows leave only the calendar, others 64-bit ticks too:
  // 2147483647 hours is about 7.7e19 ticks. The NaN row expects an unchanged date because NaN
  // becomes a zero span, and the last row shows that sums within the range are left alone.
  struct Case {
    const char* name;
    DateTime result, expected;
  } cases[] = {
      {"ticks past the end", DateTime::MaxValue().AddTicks(1), DateTime::MaxValue()},
      {"ticks before the start", DateTime::MinValue() - TimeSpan(1), DateTime::MinValue()},
      {"seconds", lastMinutes.AddSeconds(3600), DateTime::MaxValue()},
      {"minutes", lastMinutes.AddMinutes(30), DateTime::MaxValue()},
      {"minutes back", first.AddMinutes(-30), DateTime::MinValue()},
      {"hours", lastMinutes.AddHours(2147483647), DateTime::MaxValue()},
      {"days", lastMinutes.AddDays(1), DateTime::MaxValue()},
      {"a week", lastMinutes.AddDays(7), DateTime::MaxValue()},
      {"days beyond the ticks", lastMinutes.AddDays(1e300), DateTime::MaxValue()},
      {"infinite days", lastMinutes.AddDays(inf), DateTime::MaxValue()},
      {"infinite days back", lastMinutes.AddDays(-inf), DateTime::MinValue()},
      {"NaN days", lastMinutes.AddDays(std::numeric_limits<double>::quiet_NaN()), lastMinutes},
      {"milliseconds", lastMinutes.AddMilliseconds(1e12), DateTime::MaxValue()},
      {"months", DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue()},
      {"months back", DateTime(1, 3, 1).AddMonths(-3), DateTime::MinValue()},
      {"years", lastMinutes.AddYears(2147483647), DateTime::MaxValue()},
      {"years back", lastMinutes.AddYears(-2147483647 - 1), DateTime::MinValue()},
      {"the largest span", DateTime::MaxValue() + TimeSpan(INT64_MAX), DateTime::MaxValue()},
      {"the most negative span", DateTime(5) + TimeSpan(INT64_MIN), DateTime::MinValue()},
      {"hours as parts", lastMinutes + TimeSpan(2147483647, 0, 0), DateTime::MaxValue()},
      {"days as parts", lastMinutes + TimeSpan(2147483647, 2147483647, 0, 0), DateTime::MaxValue()},
      {"Unix seconds", DateTime::FromUnixSeconds(INT64_MAX), DateTime(9999, 12, 31, 23, 59, 59)},
      {"Unix seconds back", DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue()},
      {"inside the range", lastMinutes.AddMinutes(5.5), DateTime(9999, 12, 31, 23, 55, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, c.expected);
  }
  EXPECT_EQ(lastMinutes.AddDays(1).Kind(), DateTimeKind::Utc);  // held values keep the kind

  // Spans hold at 64-bit ticks.
  EXPECT_EQ(TimeSpan::FromDays(1e20).Ticks(), INT64_MAX);
  EXPECT_EQ(TimeSpan::FromDays(-1e20).Ticks(), INT64_MIN);
  EXPECT_EQ(TimeSpan(INT64_MAX) + TimeSpan(1), TimeSpan(INT64_MAX));
  // Subtraction has its own overflow path, so it is tried apart from addition.
  EXPECT_EQ(TimeSpan(INT64_MIN) - TimeSpan(1), TimeSpan(INT64_MIN));
  // The minimum has no positive counterpart in 64 bits, so its negation is held at the maximum.
  EXPECT_EQ(-TimeSpan(INT64_MIN), TimeSpan(INT64_MAX));
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
  // the minus is applied.
  EXPECT_EQ(TimeSpan(-2147483647 - 1, 0, 0, 0), TimeSpan(INT64_MIN));
  // The widest gap between two dates fits in 64 bits, which is why subtracting dates needs no
  // saturation.
  EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::MaxTicks));
}

TEST(DateTimeTest, TextPatterns) {
  // 32 ms is 320,000 ticks, and 1,234 more make 321,234, so the seven-digit fraction needs a
  // leading zero.
  const DateTime t = DateTime(2024, 3, 7, 9, 5, 4, 32).AddTicks(1234);
  EXPECT_EQ(t.ToInvariantString(), "2024-03-07T09:05:04");
  EXPECT_EQ(t.ToString("HH:mm:ss.fff"), "09:05:04.032");
  EXPECT_EQ(t.ToString("yyyy-MM-dd_HH-mm-ss"), "2024-03-07_09-05-04");
  EXPECT_EQ(t.ToString("fffffff"), "0321234");
  EXPECT_EQ(DateTime(1, 1, 1).ToInvariantString(), "0001-01-01T00:00:00");
  // The fraction .9999999 is dropped, not rounded up into the next second.
  EXPECT_EQ(DateTime::MaxValue().ToInvariantString(), "9999-12-31T23:59:59");
}

TEST(DateTimeTest, InvariantTextRoundTripsAndRejectsOtherForms) {
  const DateTime t(2024, 10, 27, 23, 59, 58);
  // An optional compared with a plain value is equal only when it holds one, so a failed parse
  // fails here too.
  EXPECT_EQ(DateTime::ParseInvariant(t.ToInvariantString()), t);
  // Some texts break the form: wrong length, a blank for the "T", a letter among the digits. 30
  // February and hour 24 have the right form and are refused only when the date is built.
  for (const char* text : {"", "2024-10-27", "2024-10-27 23:59:58", "2024-10-27T23:59:58Z", "2024-02-30T00:00:00",
                           "2024-10-27T24:00:00", "24-10-27T23:59:58", "2024-1a-27T23:59:58"})
    EXPECT_FALSE(DateTime::ParseInvariant(text)) << text;
}

TEST(DateTimeTest, IsoTextsWithFractionsAndOffsets) {
  struct Case {
    const char* text;
    DateTime wall;
    std::optional<TimeSpan> offset;
  };
  // The eighth fraction digit in the second row must change nothing, and "-0600" and "-06" must
  // give the same offset. The wall time stays as written in every row, whatever the offset.
  const Case cases[] = {
      {"2024-03-10T14:05:33.1234567", DateTime(2024, 3, 10, 14, 5, 33).AddTicks(1'234'567), std::nullopt},
      {"2024-03-10T14:05:33.12345678", DateTime(2024, 3, 10, 14, 5, 33).AddTicks(1'234'567), std::nullopt},
      {"2024-03-10T14:05:33.5", DateTime(2024, 3, 10, 14, 5, 33, 500), std::nullopt},
      {"2024-03-10T14:05:33", DateTime(2024, 3, 10, 14, 5, 33), std::nullopt},
      {"2024-03-10 14:05", DateTime(2024, 3, 10, 14, 5, 0), std::nullopt},
      {"2024-03-10", DateTime(2024, 3, 10), std::nullopt},
      {" 2024-03-10T14:05:33Z ", DateTime(2024, 3, 10, 14, 5, 33), TimeSpan::Zero()},
      {"2024-03-10T14:05:33+05:30", DateTime(2024, 3, 10, 14, 5, 33), TimeSpan(5, 30, 0)},
      {"2024-03-10T14:05:33-0600", DateTime(2024, 3, 10, 14, 5, 33), TimeSpan(-6, 0, 0)},
      {"2024-03-10T14:05:33.25-06", DateTime(2024, 3, 10, 14, 5, 33, 250), TimeSpan(-6, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseIsoDateTime(c.text);
    // ASSERT rather than EXPECT, because the lines below dereference the result; a failure here
    // ends the test and skips the remaining rows.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->wallTime.Ticks(), c.wall.Ticks());
    // Comparing the optionals keeps "no offset" apart from "Z", which is an offset of zero.
    EXPECT_EQ(parsed->offset, c.offset);
  }
  // Covers parts begun but not finished, such as a "T" without a time or a point without digits, a
  // day that does not exist, an offset over 14 hours, and text left over after a complete
  // date-time.
  for (const char* text : {"", "garbage", "2024-03-10T", "2024-03-10T14", "2024-03-10T14:05:33.", "2024-02-30",
                           "2024-03-10T14:05:33+15:00", "2024-03-10T14:05:33Zx", "2024-03-10T14:05:33 junk"})
    EXPECT_FALSE(ParseIsoDateTime(text)) << text;
}

}  // namespace
}  // namespace engine
