#pragma once
// Calendar dates and durations as plain values: `TimeSpan` (signed 100 ns
// ticks) and `DateTime` (ticks since 0001-01-01 00:00 in the proleptic
// Gregorian calendar, with a kind saying whether the wall time is local, UTC
// or unspecified). Texts are always the invariant ISO form, whatever the
// device's locale, so saved texts read back the same everywhere.
// Leaves out: time zones (time_zone.hpp), the clock (device_clock.hpp),
// culture-specific texts, leap seconds.
// Values own nothing. Arithmetic saturates: a span beyond 64-bit ticks holds
// at its end, and a date moved past 0001-01-01 or 9999-12-31 23:59:59.9999999
// stays there, so a countdown or a window near the calendar's end reads its
// largest value instead of failing. Building a date from parts or ticks that
// name no real date throws std::out_of_range (a programming error); parsing
// never throws and gives no value instead.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Parts may be negative or beyond their usual range; they are summed (held
  // within 64-bit ticks).
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest tick, held within 64-bit ticks; NaN is zero.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Components; they carry the span's sign (-90 s has Minutes -1, Seconds -30).
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  // Days from 0001-01-01 to the Unix epoch 1970-01-01.
  static constexpr std::int64_t UnixEpochDays = 719'162;
  // The calendar's ends in Unix seconds (0001-01-01 00:00, 9999-12-31 23:59:59).
  static constexpr std::int64_t MinUnixSeconds = -UnixEpochDays * TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond;
  static constexpr std::int64_t MaxUnixSeconds = MaxTicks / TimeSpan::TicksPerSecond + MinUnixSeconds;

  // The minimum date-time, 0001-01-01 00:00, unspecified kind.
  constexpr DateTime() = default;
  // Throws std::out_of_range outside [0, MaxTicks].
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range when the parts name no real date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  // The same, giving no value instead of throwing.
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // Held within MinValue and MaxValue.
  static DateTime FromUnixSeconds(std::int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);

  static bool IsLeapYear(int year);
  // Throws std::out_of_range for a month outside 1..12 or a year outside 1..9999.
  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  // The same ticks under another kind (no conversion).
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
  // Whole seconds since 1970-01-01 of these ticks, rounded down.
  std::int64_t ToUnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Every add is held at MinValue or MaxValue instead of leaving the range
  // (a window that runs "for ever" prolonged once more).
  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  // Calendar months; the day is cut to the last day of the target month.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  // Comparison looks at the ticks only, not the kind.
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // A small custom pattern: yyyy, MM, dd, HH, mm, ss and f..fffffff (fractions
  // of the second) are replaced; every other character is copied.
  std::string ToString(std::string_view pattern) const;
  // "yyyy-MM-ddTHH:mm:ss", the form saved texts use.
  std::string ToInvariantString() const { return ToString("yyyy-MM-ddTHH:mm:ss"); }
  // Exactly "yyyy-MM-ddTHH:mm:ss"; unspecified kind.
  static std::optional<DateTime> ParseInvariant(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// An ISO 8601 date-time text as read: the wall time it writes, and its UTC
// offset when it carries one ("Z" or "+hh:mm").
struct IsoDateTime {
  DateTime wallTime;  // unspecified kind
  std::optional<TimeSpan> offset;
};

// Reads "yyyy-MM-dd", optionally followed by "T" (or one blank) and
// "HH:mm[:ss[.fraction]]", optionally followed by "Z", "+hh:mm", "+hhmm" or
// "+hh". Fractions beyond seven digits are cut. Leading and trailing blanks
// are allowed; anything else gives no value.
std::optional<IsoDateTime> ParseIsoDateTime(std::string_view text);

}  // namespace engine
