/*
 * Answers what offset a zone has at a UTC instant and builds the conversions in both directions on
 * that one question. Fixed offsets, the C library's zone and parsed zone files each implement
 * Rules, and the conversions use nothing else of them. Find checks the id, reads the file into
 * TzifRules and caches the resulting zone for the life of the process. Inside TzifRules a table of
 * transitions answers for the past, and a PosixRule, when the file ends with one, for instants
 * from the last transition on. Results outside the calendar are clamped, except for parsed text
 * with its own offset, which then gives no value.
 */
#include "engine/time/time_zone.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// The calendar's first and last whole seconds, counted from 1970. The lower bound is negative.
constexpr std::int64_t kMinUnixSeconds = -DateTime::UnixEpochDays * 86400;
constexpr std::int64_t kMaxUnixSeconds = DateTime::MaxTicks / TimeSpan::TicksPerSecond + kMinUnixSeconds;

std::int64_t ClampUnix(std::int64_t seconds) { return std::clamp(seconds, kMinUnixSeconds, kMaxUnixSeconds); }

// An offset can push a value near either end out of the calendar, so ticks are clamped before a
// DateTime is built from them.
DateTime ClampedFromTicks(std::int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

class FixedRules final : public TimeZone::Rules {
 public:
  explicit FixedRules(std::int64_t offset) : offset_(offset) {}
  std::int64_t OffsetSecondsAt(std::int64_t) const override { return offset_; }

 private:
  std::int64_t offset_;
};

class DeviceRules final : public TimeZone::Rules {
 public:
  std::int64_t OffsetSecondsAt(std::int64_t utcSeconds) const override {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // tm_gmtoff already includes daylight saving. A time the C library cannot convert is treated
    // as UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
  }
};

// The POSIX TZ rule at the end of a TZif file ("CST6CDT,M3.2.0,M11.1.0"),
// which gives the offsets after the file's last transition.
class PosixRule {
 public:
  // "CST6CDT,M3.2.0,M11.1.0" gives a standard offset of -21600, a daylight offset of -18000 (one
  // hour ahead by default) and two dates. The whole text must be consumed; anything left over
  // makes the parse fail.
  static std::optional<PosixRule> Parse(std::string_view text) {
    PosixRule rule;
    std::size_t pos = 0;
    if (!SkipName(text, pos) || !ReadOffset(text, pos, rule.stdOffset_)) return std::nullopt;
    rule.stdOffset_ = -rule.stdOffset_;  // POSIX counts west of Greenwich as positive
    if (pos == text.size()) return rule;
    if (!SkipName(text, pos)) return std::nullopt;
    rule.hasDst_ = true;
    rule.dstOffset_ = rule.stdOffset_ + 3600;
    if (pos < text.size() && text[pos] != ',') {
      if (!ReadOffset(text, pos, rule.dstOffset_)) return std::nullopt;
      rule.dstOffset_ = -rule.dstOffset_;
    }
    // The literal has static storage, so the view stays valid. pos restarts at 0 because it now
    // indexes the new text.
    if (pos == text.size()) text = ",M3.2.0,M11.1.0", pos = 0;  // the rule POSIX assumes without one
    if (!ReadChar(text, pos, ',') || !ReadDate(text, pos, rule.start_) || !ReadChar(text, pos, ',') ||
        !ReadDate(text, pos, rule.end_) || pos != text.size())
      return std::nullopt;
    return rule;
  }

  std::int64_t OffsetAt(std::int64_t utc) const {
    if (!hasDst_) return stdOffset_;
    // The rule's dates recur yearly, so the local year is needed, taken in standard time. Clamping
    // keeps an instant near the calendar's ends convertible.
    const int year = DateTime::FromUnixSeconds(ClampUnix(utc + stdOffset_)).Year();
    // The start is written in standard wall time and the end in daylight wall time, so each
    // subtracts a different offset. For Chicago in 2024, 02:00 on 10 March is 08:00 UTC and 02:00
    // on 3 November is 07:00 UTC.
    const std::int64_t start = DayStart(year, start_) + start_.time - stdOffset_;
    const std::int64_t end = DayStart(year, end_) + end_.time - dstOffset_;
    // In the southern hemisphere the start falls later in the year than the end, so daylight time
    // is everything outside the span from end to start.
    const bool inDst = start < end ? (utc >= start && utc < end) : !(utc >= end && utc < start);
    return inDst ? dstOffset_ : stdOffset_;
  }

 private:
  struct Date {
    char form = 'M';  // 'M' month.week.day, 'J' 1-based day without 29 Feb, 'N' 0-based day
    int month = 0, week = 0, weekday = 0, day = 0;
    std::int64_t time = 7200;  // local wall time of day when the change happens
  };

  static bool ReadChar(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
  }
  // Reads at most four digits, so value cannot overflow. A fifth digit stays in the text and makes
  // the caller's next check fail.
  static bool ReadInt(std::string_view text, std::size_t& pos, int& value) {
    const std::size_t begin = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - begin < 4)
      value = value * 10 + (text[pos++] - '0');
    return pos > begin;
  }
  // A name is either three or more letters or any text in angle brackets, as in "<+0330>-3:30",
  // where digits and signs are allowed.
  static bool SkipName(std::string_view text, std::size_t& pos) {
    const std::size_t begin = pos;
    if (ReadChar(text, pos, '<')) {
      const std::size_t close = text.find('>', pos);
      if (close == std::string_view::npos) return false;
      pos = close + 1;
      return true;
    }
    while (pos < text.size() && ((text[pos] >= 'A' && text[pos] <= 'Z') || (text[pos] >= 'a' && text[pos] <= 'z')))
      ++pos;
    return pos - begin >= 3;
  }
  // [+-]hh[:mm[:ss]] in seconds, as written (hours up to 167 for rule times).
  static bool ReadOffset(std::string_view text, std::size_t& pos, std::int64_t& seconds) {
    int sign = 1;
    if (ReadChar(text, pos, '-')) sign = -1;
    else ReadChar(text, pos, '+');
    int h, m = 0, s = 0;
    if (!ReadInt(text, pos, h) || h > 167) return false;
    if (ReadChar(text, pos, ':') && (!ReadInt(text, pos, m) || m > 59)) return false;
    if (ReadChar(text, pos, ':') && (!ReadInt(text, pos, s) || s > 59)) return false;
    // The sign covers the whole value: "-3:30" is -(10800 + 1800) = -12600, not -3 h plus 30 min.
    seconds = sign * (h * 3600LL + m * 60LL + s);
    return true;
  }
  static bool ReadDate(std::string_view text, std::size_t& pos, Date& date) {
    if (ReadChar(text, pos, 'M')) {
      date.form = 'M';
      if (!ReadInt(text, pos, date.month) || !ReadChar(text, pos, '.') || !ReadInt(text, pos, date.week) ||
          !ReadChar(text, pos, '.') || !ReadInt(text, pos, date.weekday))
        return false;
      if (date.month < 1 || date.month > 12 || date.week < 1 || date.week > 5 || date.weekday > 6) return false;
    } else if (ReadChar(text, pos, 'J')) {
      date.form = 'J';
      if (!ReadInt(text, pos, date.day) || date.day < 1 || date.day > 365) return false;
    } else {
      date.form = 'N';
      if (!ReadInt(text, pos, date.day) || date.day > 365) return false;
    }
    // Without a "/time" part the date keeps its default of 02:00. The time may be negative or
    // beyond 24 h, which moves the change to another day.
    if (ReadChar(text, pos, '/')) return ReadOffset(text, pos, date.time);
    return true;
  }
  // Seconds since 1970 of the rule date's local midnight, counted as if UTC.
  static std::int64_t DayStart(int year, const Date& date) {
    const std::int64_t jan1 = DateTime(year, 1, 1).ToUnixSeconds() / 86400;
    std::int64_t day;
    if (date.form == 'J') {
      // Day 60 is 1 March in every year. In a leap year 29 February comes before it, so days from
      // 60 on move up by one.
      day = jan1 + date.day - 1 + (DateTime::IsLeapYear(year) && date.day >= 60 ? 1 : 0);
    } else if (date.form == 'N') {
      day = jan1 + date.day;
    } else {
      const DateTime first(year, date.month, 1);
      const int firstWeekday = static_cast<int>(first.DayOfWeek());
      // Finds the first such weekday, then adds whole weeks. March 2024 starts on a Friday (5), so
      // M3.2.0 gives 1 + 2 + 7 = 10. Week 5 means the last one: M10.5.0 in 2024 gives 6 + 28 = 34,
      // which the loop brings back to 27.
      int dayOfMonth = 1 + (date.weekday - firstWeekday + 7) % 7 + (date.week - 1) * 7;
      while (dayOfMonth > DateTime::DaysInMonth(year, date.month)) dayOfMonth -= 7;
      day = first.ToUnixSeconds() / 86400 + dayOfMonth - 1;
    }
    return day * 86400;
  }

  std::int64_t stdOffset_ = 0, dstOffset_ = 0;
  bool hasDst_ = false;
  Date start_, end_;
};

class TzifRules final : public TimeZone::Rules {
 public:
  // Reads a TZif file (RFC 8536, versions 1 to 4); false when malformed.
  bool Parse(const std::string& bytes) {
    std::size_t pos = 0;
    Header header;
    if (!ReadHeader(bytes, pos, header)) return false;
    if (header.version >= '2') {
      // Skip the 32-bit block and read the 64-bit one that follows.
      pos += header.BlockSize(4);
      if (!ReadHeader(bytes, pos, header) || !ReadBlock(bytes, pos, header, 8)) return false;
      // ReadBlock takes pos by value, so the step to the footer is made here.
      pos += header.BlockSize(8);
      // The footer is a rule between two newlines. An empty one is accepted and leaves footer_
      // unset; one without its closing newline, or with an unreadable rule, rejects the file.
      if (pos < bytes.size() && bytes[pos] == '\n') {
        const std::size_t end = bytes.find('\n', pos + 1);
        if (end == std::string::npos) return false;
        const std::string_view footer(bytes.data() + pos + 1, end - pos - 1);
        if (!footer.empty()) {
          footer_ = PosixRule::Parse(footer);
          if (!footer_) return false;
        }
      }
      return true;
    }
    return ReadBlock(bytes, pos, header, 4);
  }

  std::int64_t OffsetSecondsAt(std::int64_t utc) const override {
    // From the last transition on, the footer's rule decides if there is one; otherwise the last
    // offset stays in force.
    if (times_.empty() || utc >= times_.back()) {
      if (footer_) return footer_->OffsetAt(utc);
      return times_.empty() ? initialOffset_ : offsets_.back();
    }
    if (utc < times_.front()) return initialOffset_;
    // upper_bound finds the first transition after utc, so the one before it applies, and an
    // instant exactly on a transition gets the new offset. With transitions at 100 and 200, utc
    // 150 finds index 1 and uses offsets_[0].
    const auto after = std::upper_bound(times_.begin(), times_.end(), utc);
    return offsets_[static_cast<std::size_t>(after - times_.begin()) - 1];
  }

 private:
  struct Header {
    char version = 0;
    std::uint32_t isutcnt = 0, isstdcnt = 0, leapcnt = 0, timecnt = 0, typecnt = 0, charcnt = 0;
    // Bytes of the data after a header; only transition and leap-second times depend on timeSize.
    // With 2 transitions, 2 types, 8 name characters and 8-byte times it is 16 + 2 + 12 + 8 = 38.
    std::size_t BlockSize(std::size_t timeSize) const {
      return timecnt * timeSize + timecnt + typecnt * 6 + charcnt + leapcnt * (timeSize + 4) + isstdcnt + isutcnt;
    }
  };

  static std::int64_t ReadBigEndian(const std::string& bytes, std::size_t pos, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[pos + i]);
    // Four-byte values are signed, so they go through int32_t to keep the sign: FF FF AB A0
    // becomes -21600. The caller must have checked that the bytes exist.
    if (size == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
  }

  static bool ReadHeader(const std::string& bytes, std::size_t& pos, Header& header) {
    if (pos + 44 > bytes.size() || bytes.compare(pos, 4, "TZif") != 0) return false;
    header.version = bytes[pos + 4];
    std::uint32_t* counts[] = {&header.isutcnt, &header.isstdcnt, &header.leapcnt,
                               &header.timecnt, &header.typecnt,  &header.charcnt};
    for (int i = 0; i < 6; ++i) *counts[i] = static_cast<std::uint32_t>(ReadBigEndian(bytes, pos + 20 + i * 4, 4));
    pos += 44;
    // At least one type is needed because ReadBlock uses the first as the initial offset. The
    // upper limits keep the sizes computed from these counts small.
    return header.typecnt > 0 && header.typecnt < 256 && header.timecnt < 100000 && header.leapcnt < 100000 &&
           header.charcnt < 65536 && header.isstdcnt <= header.typecnt && header.isutcnt <= header.typecnt;
  }

  bool ReadBlock(const std::string& bytes, std::size_t pos, const Header& header, std::size_t timeSize) {
    // This one check covers the reads below, which stay inside the block: times first, then one
    // type index per transition, then the 6-byte type records.
    if (pos + header.BlockSize(timeSize) > bytes.size()) return false;
    const std::size_t indexAt = pos + header.timecnt * timeSize;
    const std::size_t typesAt = indexAt + header.timecnt;
    std::vector<std::int64_t> typeOffsets(header.typecnt);
    // A type record starts with its 4-byte UTC offset; the remaining two bytes are not needed
    // here.
    for (std::uint32_t i = 0; i < header.typecnt; ++i) typeOffsets[i] = ReadBigEndian(bytes, typesAt + i * 6, 4);
    times_.clear();
    offsets_.clear();
    for (std::uint32_t i = 0; i < header.timecnt; ++i) {
      const auto type = static_cast<unsigned char>(bytes[indexAt + i]);
      if (type >= header.typecnt) return false;
      const std::int64_t at = ReadBigEndian(bytes, pos + i * timeSize, timeSize);
      // OffsetSecondsAt searches times_ by bisection, so they must strictly ascend. A failure here
      // leaves the tables partly filled, and the object must then be dropped, as Find does.
      if (!times_.empty() && at <= times_.back()) return false;
      times_.push_back(at);
      offsets_.push_back(typeOffsets[type]);
    }
    initialOffset_ = typeOffsets[0];
    return true;
  }

  std::vector<std::int64_t> times_;    // UTC seconds of each transition, ascending
  std::vector<std::int64_t> offsets_;  // the offset from each transition on
  std::int64_t initialOffset_ = 0;
  std::optional<PosixRule> footer_;
};

bool IsPlainZoneId(std::string_view id) {
  if (id.empty() || id.size() > 128 || id.front() == '/' || id.back() == '/') return false;
  for (char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
          c == '-' || c == '+' || c == '.'))
      return false;
  // No "." or ".." segment: the id must stay inside the database folder.
  std::size_t begin = 0;
  // Walks the segments between slashes; min turns "not found" into the end of the id. For
  // "America/../Europe/Paris" the second segment is "..", so the id is refused.
  while (begin <= id.size()) {
    const std::size_t end = std::min(id.find('/', begin), id.size());
    const std::string_view segment = id.substr(begin, end - begin);
    if (segment.empty() || segment == "." || segment == "..") return false;
    begin = end + 1;
  }
  return true;
}

std::string TwoDigits(std::int64_t value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(value));
  return buffer;
}

}  // namespace

TimeZone TimeZone::Utc() {
  static const TimeZone utc("UTC", std::make_shared<FixedRules>(0));
  return utc;
}

TimeZone TimeZone::FixedOffset(TimeSpan offset) {
  // Fractions of a second are dropped, so an offset under one second in either direction yields
  // the UTC zone.
  const std::int64_t seconds = offset.Ticks() / TimeSpan::TicksPerSecond;
  if (seconds == 0) return Utc();
  const std::int64_t clamped = std::clamp<std::int64_t>(seconds, -14 * 3600, 14 * 3600);
  if (clamped != seconds) Log::Error("TimeZone: offset beyond 14 hours clamped");
  // The id is built from the magnitude, so the sign appears once: -19800 gives 5 and 330 % 60 =
  // 30, hence "UTC-05:30".
  const std::int64_t magnitude = clamped < 0 ? -clamped : clamped;
  std::string id = std::string("UTC") + (clamped < 0 ? "-" : "+") + TwoDigits(magnitude / 3600) + ":" +
                   TwoDigits(magnitude / 60 % 60);
  return TimeZone(std::move(id), std::make_shared<FixedRules>(clamped));
}

TimeZone TimeZone::Device() {
  static const TimeZone device("Device", std::make_shared<DeviceRules>());
  return device;
}

std::optional<TimeZone> TimeZone::Find(std::string_view id) {
  // Answered before any file access, so UTC is found even on a machine without a tz database.
  if (id == "UTC" || id == "Etc/UTC") return Utc();
  if (!IsPlainZoneId(id)) {
    Log::Error("TimeZone: not a time zone id: \"" + std::string(id) + "\"");
    return std::nullopt;
  }
  static std::mutex mutex;
  static std::map<std::string, TimeZone, std::less<>> cache;
  // Held while the file is read, so threads asking for the same new zone load it once. Failures
  // are not cached: each such call tries the file again and logs again.
  std::lock_guard lock(mutex);
  if (const auto found = cache.find(id); found != cache.end()) return found->second;

  const char* dir = std::getenv("TZDIR");
  const std::string path = std::string(dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo") + "/" +
                           std::string(id);
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("TimeZone: unknown time zone \"" + std::string(id) + "\"");
    return std::nullopt;
  }
  std::string bytes;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  auto rules = std::make_shared<TzifRules>();
  if (!rules->Parse(bytes)) {
    Log::Error("TimeZone: unreadable time zone file for \"" + std::string(id) + "\"");
    return std::nullopt;
  }
  TimeZone zone{std::string(id), std::move(rules)};
  // The cached zone and the returned one share the same rules. Later calls for this id do not look
  // at TZDIR or the file again.
  cache.emplace(std::string(id), zone);
  return zone;
}

TimeSpan TimeZone::UtcOffset(DateTime utc) const {
  return TimeSpan(rules_->OffsetSecondsAt(utc.ToUnixSeconds()) * TimeSpan::TicksPerSecond);
}

DateTime TimeZone::FromUtc(DateTime utc) const {
  return ClampedFromTicks(utc.Ticks() + UtcOffset(utc).Ticks(), DateTimeKind::Unspecified);
}

DateTime TimeZone::ToUtc(DateTime wallTime) const {
  const std::int64_t wall = wallTime.ToUnixSeconds();
  // The offsets on either side of any change near this wall time.
  const std::int64_t before = rules_->OffsetSecondsAt(wall - 86400);
  const std::int64_t after = rules_->OffsetSecondsAt(wall + 86400);
  // An offset fits if the instant it leads to really has that offset. For 01:30 on 3 November 2024
  // in Chicago both fit (06:30 and 07:30 UTC), and the smaller offset, -6 h, gives 07:30. For
  // 02:30 on 10 March neither fits, so `before` stays and gives 08:30 UTC, which reads 03:30
  // local.
  const bool beforeFits = rules_->OffsetSecondsAt(wall - before) == before;
  const bool afterFits = rules_->OffsetSecondsAt(wall - after) == after;
  std::int64_t offset = before;
  if (beforeFits && afterFits) offset = std::min(before, after);  // the later instant
  else if (afterFits) offset = after;
  return ClampedFromTicks(wallTime.Ticks() - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::optional<DateTime> TimeZone::ParseToUtc(std::string_view text) const {
  const auto parsed = ParseIsoDateTime(text);
  if (!parsed) return std::nullopt;
  if (!parsed->offset) return ToUtc(parsed->wallTime);
  // An explicit offset is subtracted to reach UTC: 12:00+02:00 is 10:00 UTC. The zone's rules are
  // not consulted.
  const std::int64_t ticks = parsed->wallTime.Ticks() - parsed->offset->Ticks();
  if (ticks < 0 || ticks > DateTime::MaxTicks) return std::nullopt;
  return DateTime(ticks, DateTimeKind::Utc);
}

}  // namespace engine
