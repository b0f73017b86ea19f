#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/time/device_clock.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/core/int_extension.hpp"
#include "kit/core/qd_time_span.hpp"
#include "kit/core/string_extensions.hpp"

namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTimeExtensionsTest, ToTimeTexts) {
  struct Case {
    int seconds;
    TimeFormat format;
    const char* text;
  };
  const Case cases[] = {
      {86399, TimeFormat::Standard, "23:59:59"},
      {86400, TimeFormat::Standard, "1d"},
      {90000, TimeFormat::Standard, "1d 01h"},
      {86400 * 12 + 3600 * 5, TimeFormat::Short, "12d 05h"},
      {65, TimeFormat::Standard, "1:05"},
      {65, TimeFormat::Verbose, "1m 5s"},
      {65, TimeFormat::Detailed, "1m:5s"},
      {65, TimeFormat::Short, "1m 5s"},
      {60, TimeFormat::Short, "1m"},
      {0, TimeFormat::Short, ""},
      {5, TimeFormat::Short, "5s"},
      {3600, TimeFormat::Short, "1h"},
      {3661, TimeFormat::Short, "1h 1m 1s"},
      {3601, TimeFormat::Short, "1h 1s"},
      {3661, TimeFormat::Verbose, "1h 1m"},
      {3661, TimeFormat::Detailed, "1h:1m"},
      {3661, TimeFormat::Standard, "1:01:01"},
      {1800, TimeFormat::Short, "30m"},  // no blank after the last part
      {249, TimeFormat::Verbose, "4m 9s"},
      {65, static_cast<TimeFormat>(99), "1:05"},  // unknown formats read as Standard
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s, format " << static_cast<int>(c.format));
    EXPECT_EQ(DateTimeExtensions::ToTime(c.seconds, c.format), c.text);
    EXPECT_EQ(DateTimeExtensions::ToTime(static_cast<float>(c.seconds), c.format), c.text);
    EXPECT_EQ(DateTimeExtensions::ToTime(TimeSpan::FromSeconds(c.seconds), c.format), c.text);
  }
}

TEST(DateTimeExtensionsTest, ToTimeOfUnitsAndFractions) {
  // Thirty minutes of unlimited lives, as the item catalogue writes them.
  EXPECT_EQ(DateTimeExtensions::ToTime(30, TimeInterval::Minute, TimeFormat::Short), "30m");
  EXPECT_EQ(DateTimeExtensions::ToTime(2, TimeInterval::Day, TimeFormat::Standard), "2d");
  // Fractions of a second are dropped, not rounded.
  EXPECT_EQ(DateTimeExtensions::ToTime(65.9f, TimeFormat::Standard), "1:05");
  EXPECT_EQ(DateTimeExtensions::ToTime(TimeSpan::FromSeconds(86400.9), TimeFormat::Standard), "1d");
  EXPECT_EQ(DateTimeExtensions::ToTime(TimeSpan::FromSeconds(59.99), TimeFormat::Standard), "0:59");
  // Odd floats give a text, not undefined behaviour.
  EXPECT_FALSE(DateTimeExtensions::ToTime(std::numeric_limits<float>::infinity(), TimeFormat::Short).empty());
  EXPECT_EQ(DateTimeExtensions::ToTime(std::numeric_limits<float>::quiet_NaN(), TimeFormat::Standard), "0:00");
}

TEST(DateTimeExtensionsTest, CountdownTexts) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  const Case cases[] = {
      {TimeSpan::FromDays(1), "01d 00h"},
      {TimeSpan::FromSeconds(86399), "23h 59m"},
      {TimeSpan::FromHours(1), "01h 00m"},
      {TimeSpan(0, 59, 59), "59m 59s"},
      {TimeSpan(12, 5, 0, 0), "12d 05h"},
      {TimeSpan::Zero(), "00m 00s"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTimeExtensions::ToStringCountdown(c.span), c.text) << c.text;
}

TEST(DateTimeExtensionsTest, SavedDateTextRoundTripsToTheSecond) {
  const DateTime now = DateTime(2024, 10, 27, 23, 59, 58, 750, engine::DateTimeKind::Local);
  const std::string text = DateTimeExtensions::QDDateTimeToString(now);
  EXPECT_EQ(text, "2024-10-27T23:59:58");
  EXPECT_EQ(DateTimeExtensions::QDStringToDateTime(text), DateTime(2024, 10, 27, 23, 59, 58));
  EXPECT_EQ(DateTimeExtensions::QDDateTimeToString(DateTime::MaxValue()), "9999-12-31T23:59:59");

  for (const char* bad : {"", "never", "2024-02-30T00:00:00", "27/10/2024 23:59:58"})
    EXPECT_EQ(DateTimeExtensions::QDStringToDateTime(bad), DateTime::MinValue()) << bad;
  EXPECT_EQ(DateTimeExtensions::QDStringToDateTime(static_cast<const char*>(nullptr)), DateTime::MinValue());

  // A text with an offset reads as that instant in the device's local time.
  engine::ScopedDeviceClock clock(
      std::make_shared<engine::ManualClock>(DateTime(2024, 1, 1), engine::TimeZone::FixedOffset(TimeSpan(2, 0, 0))));
  EXPECT_EQ(DateTimeExtensions::QDStringToDateTime("2024-10-27T10:00:00Z"), DateTime(2024, 10, 27, 12, 0, 0));
}

TEST(DateTimeExtensionsTest, MonthQueriesAndUnitsAndMinMax) {
  EXPECT_EQ(DateTimeExtensions::GetTotalMonths(2024), 12);
  EXPECT_EQ(DateTimeExtensions::GetStartDayOfMonth(2024, 9), 0);  // 1 Sep 2024 was a Sunday
  EXPECT_EQ(DateTimeExtensions::GetStartDayOfMonth(2024, 2), 4);  // Thursday
  EXPECT_EQ(DateTimeExtensions::GetTotalDayOfMonth(2024, 2), 29);
  EXPECT_FLOAT_EQ(DateTimeExtensions::ConvertTimeUnit(2, TimeInterval::Hour, TimeInterval::Minute), 120.0f);
  EXPECT_FLOAT_EQ(DateTimeExtensions::ConvertTimeUnit(1, TimeInterval::Year, TimeInterval::Week), 365.0f / 7);
  EXPECT_EQ(DateTimeExtensions::Max(3, 7), 7);
  EXPECT_EQ(DateTimeExtensions::Min(3, 7), 3);
  EXPECT_EQ(DateTimeExtensions::Max(DateTime(2024, 1, 2), DateTime(2024, 1, 1)), DateTime(2024, 1, 2));
}

TEST(StringExtensionsTest, CurrencyTexts) {
  struct Case {
    int number;
    const char* text;
  };
  const Case cases[] = {{9999, "9999"},   {10000, "10K"},      {12345, "12K"},     {999999, "999K"},
                        {1000000, "1M"},  {1999999, "1M"},     {0, "0"},           {-50000, "-50000"},
                        {2147483647, "2147M"}};
  for (const Case& c : cases) EXPECT_EQ(StringExtensions::ToCurrencyString(c.number), c.text) << c.number;
}

TEST(StringExtensionsTest, SecondsAsTimeTexts) {
  struct Case {
    int seconds;
    const char* text;
  };
  const Case cases[] = {{59, "59s"},  {60, "1m"},      {119, "1m"},  {3600, "1h"},
                        {86400, "1d"}, {90061, "1d 1h 1m"}, {-5, "0s"}, {86460, "1d 1m"}, {2147483647, "24855d 3h 14m"}};
  for (const Case& c : cases) EXPECT_EQ(StringExtensions::ConvertSecondsToTimeFormat(c.seconds), c.text) << c.seconds;
}

TEST(StringExtensionsTest, TitleCase) {
  EXPECT_EQ(StringExtensions::ToTitleCase("hELLO wORLD"), "Hello World");
  EXPECT_EQ(StringExtensions::ToTitleCase("road-race o'neil 2nd"), "Road-Race O'neil 2nd");
  EXPECT_EQ(StringExtensions::ToTitleCase(""), "");
}

TEST(IntExtensionTest, IsInRangeEitherBoundOrder) {
  using ZIDeroRor::Extentions::IntExtension::IsInRange;
  EXPECT_TRUE(IsInRange(5, 1, 10));
  EXPECT_TRUE(IsInRange(5, 10, 1));
  EXPECT_TRUE(IsInRange(1, 1, 10));
  EXPECT_TRUE(IsInRange(10, 1, 10));
  EXPECT_FALSE(IsInRange(0, 1, 10));
  EXPECT_FALSE(IsInRange(11, 10, 1));
}

TEST(QDTimeSpanTest, TotalsAndTicks) {
  const QDTimeSpan span{1, 2, 3, 4};
  EXPECT_FLOAT_EQ(span.TotalSeconds(), 93784.0f);
  EXPECT_EQ(span.ToTimeSpan(), TimeSpan(1, 2, 3, 4));
  EXPECT_EQ(span.Ticks(), 93784LL * TimeSpan::TicksPerSecond);
  // Days that overflow 32-bit seconds wrap in the total, as the stored form always did;
  // the ticks, counted in 64 bits, do not.
  const QDTimeSpan huge{30000, 0, 0, 0};
  EXPECT_FLOAT_EQ(huge.TotalSeconds(), static_cast<float>(static_cast<std::int32_t>(30000u * 86400u)));
  EXPECT_EQ(huge.Ticks(), 30000LL * TimeSpan::TicksPerDay);
}

}  // namespace
