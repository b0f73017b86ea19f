/*
 * Turns durations into short texts, answers small calendar questions, and writes and reads the
 * saved date text. The ToTime overloads share one split: from 86400 seconds on FormatDays writes
 * days and hours, below that FormatTime lays out hours, minutes and seconds by TimeFormat. No
 * state is kept here, but reading a date text with an offset depends on the device clock's zone.
 */
#include "kit/core/date_time_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/time/device_clock.hpp"

namespace DateTimeExtensions {
namespace {

// Floor to int that saturates, so odd floats (huge, infinite, NaN) cannot
// make an undefined conversion; NaN reads as 0.
int FloorToInt(float value) {
  if (std::isnan(value)) return 0;
  const float floored = std::floor(value);
  // The limit is 2^31 because a float cannot hold 2147483647 exactly. The lower test is strict
  // because -2^31 is itself a valid int.
  if (floored >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (floored < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(floored);
}

// The number with at least two digits, the sign in front ("05", "-05").
std::string TwoDigits(long long value) {
  const bool negative = value < 0;
  // The parameter is wider than int, so negating even the smallest int stays in range.
  std::string digits = std::to_string(negative ? -value : value);
  if (digits.size() < 2) digits.insert(0, "0");
  return negative ? "-" + digits : digits;
}

std::string FormatDays(long long days, long long hours) {
  if (hours <= 0) return std::to_string(days) + "d";
  return std::to_string(days) + "d " + TwoDigits(hours) + "h";
}

}  // namespace

std::string ToTime(int time, TimeInterval timeInterval, TimeFormat timeFormat) {
  // Multiplied as unsigned because signed overflow is undefined, while unsigned wraps: a product
  // of 2^32 + 5 reads as 5 seconds.
  const auto product = static_cast<std::uint32_t>(time) * static_cast<std::uint32_t>(timeInterval);
  return ToTime(static_cast<int>(product), timeFormat);
}

std::string ToTime(int totalSeconds, TimeFormat timeFormat) {
  if (totalSeconds >= 86400) return FormatDays(totalSeconds);
  // 3725 splits into 1 hour, 2 minutes and 5 seconds, "1:02:05" in the Standard format.
  return FormatTime(totalSeconds / 3600, totalSeconds % 3600 / 60, totalSeconds % 60, timeFormat);
}

std::string ToTime(float totalSeconds, TimeFormat timeFormat) {
  // NaN fails this comparison and ends as zero hours, minutes and seconds. Positive infinity
  // passes it and reads as "2147483647d".
  if (totalSeconds >= 86400.0f) return FormatDays(totalSeconds);
  return FormatTime(FloorToInt(totalSeconds / 3600.0f), FloorToInt(std::fmod(totalSeconds, 3600.0f) / 60.0f),
                    FloorToInt(std::fmod(totalSeconds, 60.0f)), timeFormat);
}

std::string ToTime(engine::TimeSpan timeSpan, TimeFormat timeFormat) {
  const double total = timeSpan.TotalSeconds();
  if (total >= 86400.0) {
    // Whole seconds, saturated like FloorToInt so very long spans stay defined.
    const double whole = std::trunc(total);
    // Spans beyond the largest int of seconds all read "24855d 03h".
    return FormatDays(whole >= 2147483647.0 ? std::numeric_limits<int>::max() : static_cast<int>(whole));
  }
  return FormatTime(timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds(), timeFormat);
}

// 90000 seconds give 1 day and 3600 left over, so "1d 01h".
std::string FormatDays(int time) { return FormatDays(static_cast<long long>(time / 86400), time % 86400 / 3600); }

std::string FormatDays(float time) {
  return FormatDays(static_cast<long long>(FloorToInt(time / 86400.0f)),
                    static_cast<long long>(FloorToInt(std::fmod(time, 86400.0f) / 3600.0f)));
}

std::string FormatTime(int hours, int minutes, int seconds, TimeFormat timeFormat) {
  const std::string h = std::to_string(hours), m = std::to_string(minutes), s = std::to_string(seconds);
  switch (timeFormat) {
    case TimeFormat::Verbose:
      // Seconds are dropped once there is an hour: 3725 seconds read "1h 2m", 125 read "2m 5s".
      return hours <= 0 ? m + "m " + s + "s" : h + "h " + m + "m";
    case TimeFormat::Detailed:
      return hours <= 0 ? m + "m:" + s + "s" : h + "h:" + m + "m";
    case TimeFormat::Short: {
      // The parts present, one blank between them and none after the last.
      std::string text = hours > 0 ? h + "h" : "";
      // Zero parts are left out, so 1 hour and 5 seconds read "1h 5s", and a duration of all zeros
      // gives an empty text.
      for (const std::string& part : {minutes != 0 ? m + "m" : std::string(), seconds != 0 ? s + "s" : std::string()})
        if (!part.empty()) text += (text.empty() ? "" : " ") + part;
      return text;
    }
    case TimeFormat::Standard:
    default:
      // Only the parts after the first are padded: 5 minutes 7 seconds read "5:07". A format value
      // outside the enum lands here too.
      return hours <= 0 ? m + ":" + TwoDigits(seconds) : h + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
  }
}

float ConvertTimeUnit(float timeAmount, TimeInterval sourceUnit, TimeInterval targetUnit) {
  // Each unit's value is its length in seconds, the same reading ToTime relies on: 2 units of 3600
  // become 120 units of 60.
  return static_cast<float>(sourceUnit) * timeAmount / static_cast<float>(targetUnit);
}

int GetTotalMonths(int year) {
  int months = 0;
  for (int month = 1; month <= 12; ++month)
    if (engine::DateTime::DaysInMonth(year, month) > 0) ++months;
  return months;
}

int GetStartDayOfMonth(int year, int month) {
  return static_cast<int>(engine::DateTime(year, month, 1).DayOfWeek());
}

int GetTotalDayOfMonth(int year, int month) { return engine::DateTime::DaysInMonth(year, month); }

std::string QDDateTimeToString(engine::DateTime dateTime) { return dateTime.ToInvariantString(); }

engine::DateTime QDStringToDateTime(std::string_view text) {
  const auto parsed = engine::ParseIsoDateTime(text);
  if (!parsed) return engine::DateTime::MinValue();
  // A text without an offset is kept as written, so what QDDateTimeToString saved reads back with
  // no zone shift.
  if (!parsed->offset) return parsed->wallTime;
  // Wall time minus offset is UTC: 10:00 at +02:00 is 08:00 UTC.
  const std::int64_t utcTicks = parsed->wallTime.Ticks() - parsed->offset->Ticks();
  // Near either end of the calendar the offset can push the instant outside it, and such a text
  // counts as unreadable.
  if (utcTicks < 0 || utcTicks > engine::DateTime::MaxTicks) return engine::DateTime::MinValue();
  return engine::DeviceClock::Current()->ToLocal(engine::DateTime(utcTicks, engine::DateTimeKind::Utc));
}

engine::DateTime QDStringToDateTime(const char* text) {
  // Null is caught first because building a string_view from a null pointer is undefined.
  return text == nullptr ? engine::DateTime::MinValue() : QDStringToDateTime(std::string_view(text));
}

engine::TimeSpan TimeLeft(engine::DateTime start, engine::DateTime end, engine::DateTime now) {
  const engine::TimeSpan length = end - start;
  // This return also keeps the clamp below valid, since its upper bound must not be under its
  // lower one.
  if (length <= engine::TimeSpan::Zero()) return engine::TimeSpan::Zero();
  // For a window from 10:00 to 12:00, 11:30 gives 30 minutes, 09:00 gives two hours and 13:00
  // gives zero.
  return std::clamp(end - now, engine::TimeSpan::Zero(), length);
}

std::string ToStringCountdown(engine::TimeSpan ts) {
  // Unlike FormatDays, a zero second part is kept. Negative spans miss both tests and are written
  // in minutes and seconds.
  if (ts.Ticks() >= engine::TimeSpan::TicksPerDay) return TwoDigits(ts.Days()) + "d " + TwoDigits(ts.Hours()) + "h";
  if (ts.Ticks() >= engine::TimeSpan::TicksPerHour)
    return TwoDigits(ts.Hours()) + "h " + TwoDigits(ts.Minutes()) + "m";
  return TwoDigits(ts.Minutes()) + "m " + TwoDigits(ts.Seconds()) + "s";
}

}  // namespace DateTimeExtensions
