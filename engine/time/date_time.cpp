/*
 * Converts between calendar parts, tick counts and ISO texts, and does the arithmetic on them.
 * Date parts become a day number counted from 1970, which is shifted by UnixEpochDays and
 * multiplied up to the ticks a DateTime stores; the getters and ToString run that path backwards.
 * The parsers only read digits and leave the date and clock ranges to TryCreate. Sums pass through
 * the saturating helpers, and for dates a clamp as well, before they reach the tick constructor,
 * which throws outside the calendar.
 */
#include "engine/time/date_time.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

struct Civil {
  int year, month, day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March here, so the leap day falls at the end of a year; January and
  // February belong to the year before.
  y -= m <= 2;
  // Division truncates towards zero, so a negative year is shifted by 399 first to round down.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = static_cast<int>(y - era * 400);
  // (153 * n + 2) / 5 gives the days before the n-th month after March: 0, 31, 61, 92 and so on.
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
  // 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, using the same March-based years and the same offset; the two must
// change together.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = static_cast<int>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4 -
  // 1 = 145999 gives year 399; without the last term it would be 400.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp < 10 ? mp + 3 : mp - 9;
  // January and February go back to the calendar year that follows their March-based one.
  return {static_cast<int>(yoe + era * 400) + (m <= 2), m, d};
}

// Year and month are tested before DaysInMonth is called, because it throws for bad ones and
// TryCreate must not.
bool ValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month);
}

constexpr std::int64_t kMinSpan = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxSpan = std::numeric_limits<std::int64_t>::max();

TimeSpan FromUnits(double value, double ticksPerUnit) {
  // NaN fails both range tests below and would reach the cast to an integer, which is undefined
  // for it. Infinities are caught by those tests.
  if (std::isnan(value)) return TimeSpan::Zero();
  const double ticks = std::round(value * ticksPerUnit);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (ticks >= 9.2233720368547758e18) return TimeSpan(kMaxSpan);
  if (ticks <= -9.2233720368547758e18) return TimeSpan(kMinSpan);
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands have the same sign, so the sign of b alone tells which
  // end was passed.
  return b < 0 ? kMinSpan : kMaxSpan;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? kMinSpan : kMaxSpan;
}

// Pads with zeros on the left, 7 at width 2 giving "07"; a longer number is written whole. Callers
// pass non-negative values, as the zeros would go before a minus sign.
void AppendNumber(std::string& out, std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Reads exactly `count` digits at `pos`, moving past them.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // The position moves only once every digit has been accepted, so a failed read leaves it where
  // it was.
  pos += count;
  return true;
}

// Moves on only when the character matches, which lets ParseIsoDateTime use it to test for
// optional parts.
bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// The cast on days makes the whole sum 64-bit. The largest int of days is about 1.9e14 seconds,
// which fits, but about 1.9e21 ticks, which does not.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    // Only the step to ticks can leave 64 bits: the seconds of int parts fit.
    : ticks_(SaturatingAdd(
          SaturatingMultiply(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds,
                             TicksPerSecond),
          static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return FromUnits(ms, static_cast<double>(TicksPerMillisecond)); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }

// Not written as adding the negated span, because the minimum has no exact negation: -1 minus the
// minimum is exactly the maximum, and that route would end one tick short.
TimeSpan TimeSpan::operator-(TimeSpan other) const {
  std::int64_t difference;
  if (!__builtin_sub_overflow(ticks_, other.ticks_, &difference)) return TimeSpan(difference);
  return TimeSpan(other.ticks_ > 0 ? kMinSpan : kMaxSpan);
}

TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == kMinSpan ? kMaxSpan : -ticks_); }

// Dates built from parts, Unix seconds or arithmetic all come through this check, so ticks_ is
// never negative and plain / and % round down everywhere else.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
  const auto made = TryCreate(year, month, day, hour, minute, second, millisecond, kind);
  if (!made) throw std::out_of_range("DateTime: parts name no valid date-time");
  *this = *made;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  if (!ValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || millisecond < 0 || millisecond > 999)
    return std::nullopt;
  const std::int64_t days = DaysFromCivil(year, month, day) + UnixEpochDays;
  // The time of day is below 24 hours by now, so even on 9999-12-31 the sum stays within MaxTicks
  // and the constructor does not throw.
  const std::int64_t ticks = days * TimeSpan::TicksPerDay + TimeSpan(0, hour, minute, second, millisecond).Ticks();
  return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds, DateTimeKind kind) {
  constexpr std::int64_t epochSeconds = UnixEpochDays * 86400;
  // Clamped before the epoch is added, so that the addition cannot overflow. The upper bound is a
  // whole second, so the largest input gives 23:59:59 without a fraction.
  const std::int64_t held = std::clamp(seconds, -epochSeconds, MaxTicks / TimeSpan::TicksPerSecond - epochSeconds);
  return DateTime((held + epochSeconds) * TimeSpan::TicksPerSecond, kind);
}

std::int64_t DateTime::ToUnixSeconds() const {
  // Dividing before subtracting rounds down for dates before 1970 too: half a second before the
  // epoch gives -1, not 0.
  return ticks_ / TimeSpan::TicksPerSecond - UnixEpochDays * 86400;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    throw std::out_of_range("DateTime::DaysInMonth: year or month out of range");
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays).day; }

int DateTime::DayOfYear() const {
  const std::int64_t days = ticks_ / TimeSpan::TicksPerDay - UnixEpochDays;
  // For 2024-02-29, 59 days have passed since 1 January, and the added 1 makes it day 60.
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::Add(TimeSpan span) const {
  // The first step keeps the sum within 64 bits, the second within the calendar. Clamping alone
  // would come too late, after the addition had overflowed.
  return DateTime(std::clamp<std::int64_t>(SaturatingAdd(ticks_, span.Ticks()), 0, MaxTicks), kind_);
}

DateTime DateTime::AddYears(int years) const {
  const std::int64_t months = std::int64_t{years} * 12;
  // Holding the months at the int limits changes no result, since that is already some 179 million
  // years, far past either end of the calendar.
  return AddMonths(static_cast<int>(std::clamp<std::int64_t>(months, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max())));
}

DateTime DateTime::AddMonths(int months) const {
  const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays);
  // Counts months from year 0, with January as 0. 2024-01-31 plus one month is 24289, which gives
  // year 2024 and remainder 1, so February, and the day is cut to 29.
  const std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
  const std::int64_t year = total / 12;
  const int month = static_cast<int>(total % 12) + 1;
  // Year 1 starts at 12, so anything lower lies before the calendar. Both range returns must come
  // before DaysInMonth, which throws for such years.
  if (total < 12) return MinValue().WithKind(kind_);
  if (year > 9999) return MaxValue().WithKind(kind_);
  const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
  const std::int64_t days = DaysFromCivil(static_cast<int>(year), month, day) + UnixEpochDays;
  return DateTime(days * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

std::string DateTime::ToString(std::string_view pattern) const {
  const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays);
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char ch = pattern[i];
    // A run of equal letters is taken as one unit, and a run whose length matches no field is
    // copied as it stands: "yyyyy" stays "yyyyy".
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
    if (ch == 'y' && run == 4) {
      AppendNumber(out, c.year, 4);
    } else if (ch == 'M' && run == 2) {
      AppendNumber(out, c.month, 2);
    } else if (ch == 'd' && run == 2) {
      AppendNumber(out, c.day, 2);
    } else if (ch == 'H' && run == 2) {
      AppendNumber(out, Hour(), 2);
    } else if (ch == 'm' && run == 2) {
      AppendNumber(out, Minute(), 2);
    } else if (ch == 's' && run == 2) {
      AppendNumber(out, Second(), 2);
    } else if (ch == 'f' && run <= 7) {
      std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
      // Drops the digits not asked for, without rounding: 321234 ticks under "fff" are divided by
      // 10 four times to 32, written "032".
      for (std::size_t k = run; k < 7; ++k) fraction /= 10;
      AppendNumber(out, fraction, static_cast<int>(run));
    } else {
      out.append(run, ch);
    }
    i += run;
  }
  return out;
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
  // The fixed length also rules out trailing text, so the position needs no check after the last
  // field.
  if (text.size() != 19) return std::nullopt;
  std::size_t pos = 0;
  int y, mo, d, h, mi, s;
  if (!ReadDigits(text, pos, 4, y) || !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
      !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, d) || !ReadChar(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, h) || !ReadChar(text, pos, ':') || !ReadDigits(text, pos, 2, mi) ||
      !ReadChar(text, pos, ':') || !ReadDigits(text, pos, 2, s))
    return std::nullopt;
  return TryCreate(y, mo, d, h, mi, s);
}

std::optional<IsoDateTime> ParseIsoDateTime(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t pos = 0;
  int y, mo, d, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, pos, 4, y) || !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
      !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, d))
    return std::nullopt;
  std::int64_t fractionTicks = 0;
  if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
    ++pos;
    if (!ReadDigits(text, pos, 2, h) || !ReadChar(text, pos, ':') || !ReadDigits(text, pos, 2, mi))
      return std::nullopt;
    if (ReadChar(text, pos, ':')) {
      if (!ReadDigits(text, pos, 2, s)) return std::nullopt;
      if (ReadChar(text, pos, '.')) {
        int digits = 0;
        // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and then 500,000
        // ticks, 250 ms.
        std::int64_t scale = TimeSpan::TicksPerSecond;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
          if (digits < 7) {
            scale /= 10;
            fractionTicks += (text[pos] - '0') * scale;
          }
          // Digits past the seventh add nothing but are still stepped over, so that an offset
          // after them can be read.
          ++digits;
          ++pos;
        }
        if (digits == 0) return std::nullopt;
      }
    }
  }
  const auto date = DateTime::TryCreate(y, mo, d, h, mi, s);
  if (!date) return std::nullopt;
  // TryCreate takes no unit finer than milliseconds, so the fraction is added here. The wall time
  // is not shifted by the offset; applying it is left to the caller.
  IsoDateTime result{date->AddTicks(fractionTicks), std::nullopt};
  if (pos < text.size()) {
    const char sign = text[pos++];
    if (sign == 'Z' && pos == text.size()) {
      result.offset = TimeSpan::Zero();
    } else if (sign == '+' || sign == '-') {
      int oh, om = 0;
      if (!ReadDigits(text, pos, 2, oh)) return std::nullopt;
      if (pos < text.size()) {
        // The result is ignored on purpose, as the colon is optional: "+0530" reads like "+05:30".
        ReadChar(text, pos, ':');
        if (!ReadDigits(text, pos, 2, om)) return std::nullopt;
      }
      if (pos != text.size() || oh > 14 || om > 59) return std::nullopt;
      const TimeSpan offset(oh, om, 0);
      // Negating the finished span gives the minutes the sign as well, so "-05:30" is -330 minutes
      // and not -270.
      result.offset = sign == '-' ? -offset : offset;
    } else {
      return std::nullopt;
    }
  }
  return result;
}

}  // namespace engine
