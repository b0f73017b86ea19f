#pragma once
// The kit's time texts: durations by TimeFormat, countdowns, and the saved
// date text. Saved date texts are always "yyyy-MM-ddTHH:mm:ss" whatever the
// device's locale, so a save reads back on any device.

#include <string>
#include <string_view>

#include "engine/time/date_time.hpp"
#include "kit/core/time_format.hpp"

namespace DateTimeExtensions {

// `time` units of `timeInterval` (the product in 32-bit arithmetic).
std::string ToTime(int time, TimeInterval timeInterval, TimeFormat timeFormat);
// From one day on the days (and hours); below, by the format.
std::string ToTime(int totalSeconds, TimeFormat timeFormat);
std::string ToTime(float totalSeconds, TimeFormat timeFormat);
std::string ToTime(engine::TimeSpan timeSpan, TimeFormat timeFormat);

// "1d", or "1d 01h" when the hours of the day are above 0.
std::string FormatDays(int time);
std::string FormatDays(float time);
std::string FormatTime(int hours, int minutes, int seconds, TimeFormat timeFormat);

float ConvertTimeUnit(float timeAmount, TimeInterval sourceUnit, TimeInterval targetUnit);

int GetTotalMonths(int year);
// The weekday of the month's first day, Sunday 0 to Saturday 6.
int GetStartDayOfMonth(int year, int month);
int GetTotalDayOfMonth(int year, int month);

// The saved date text, "yyyy-MM-ddTHH:mm:ss" (fractions dropped, no zone).
std::string QDDateTimeToString(engine::DateTime dateTime);
// Reads a saved date text back (unspecified kind). Empty, absent or unreadable
// texts give the minimum date-time, which callers treat as never. A text that
// carries a UTC offset is read as that instant in device-local time.
engine::DateTime QDStringToDateTime(std::string_view text);
engine::DateTime QDStringToDateTime(const char* text);

// What is left of the window [start, end] at `now`: never below zero, and
// never more than the window's length, so a clock moved back before the
// window's start shows the whole window rather than a longer one.
engine::TimeSpan TimeLeft(engine::DateTime start, engine::DateTime end, engine::DateTime now);

// "01d 00h", "01h 00m" or "59m 59s", by the largest unit that is at least one.
std::string ToStringCountdown(engine::TimeSpan ts);

// On a tie both give `second`.
template <typename T>
T Max(T first, T second) {
  return second < first ? first : second;
}
template <typename T>
T Min(T first, T second) {
  return first < second ? first : second;
}

}  // namespace DateTimeExtensions
