#pragma once
// A time zone: the rule that maps a UTC instant to the zone's wall time and
// back. Three sources: UTC, a fixed offset, and a zone of the system's tz
// database (read from its TZif file under $TZDIR or /usr/share/zoneinfo,
// including the rule for years past the file's last transition). The device's
// own zone is the C library's (TZ or /etc/localtime).
// Leaves out: zone names in other forms than tz ids, leap-second files.
// A TimeZone is a small shared value; copies share the same read-only rules.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.hpp"

namespace engine {

class TimeZone {
 public:
  // Maps a UTC instant (seconds since 1970) to the zone's offset from UTC.
  class Rules {
   public:
    virtual ~Rules() = default;
    virtual std::int64_t OffsetSecondsAt(std::int64_t utcSeconds) const = 0;
  };

  static TimeZone Utc();
  // Offsets within ±14 h; named like "UTC+05:30".
  static TimeZone FixedOffset(TimeSpan offset);
  // The device's zone as the C library sees it.
  static TimeZone Device();
  // A zone of the tz database by id ("America/Chicago"). An unknown id, an
  // id that is not a plain relative path, or an unreadable file logs an error
  // and gives no value.
  static std::optional<TimeZone> Find(std::string_view id);

  const std::string& Id() const { return id_; }
  TimeSpan UtcOffset(DateTime utc) const;
  // The zone's wall time at a UTC instant (unspecified kind).
  DateTime FromUtc(DateTime utc) const;
  // The UTC instant of a wall time of this zone (kind Utc). A wall time that
  // occurs twice (clocks set back) is read as the later instant, standard
  // time; one that never occurs (clocks set forward) is read with the offset
  // in force before the change, so it lands just after it.
  DateTime ToUtc(DateTime wallTime) const;
  // Reads an ISO text written in this zone's wall time ("2024-03-10T14:05:33.12");
  // an offset in the text wins over the zone. Gives the UTC instant, or no
  // value when the text does not parse.
  std::optional<DateTime> ParseToUtc(std::string_view text) const;

 private:
  TimeZone(std::string id, std::shared_ptr<const Rules> rules) : id_(std::move(id)), rules_(std::move(rules)) {}
  std::string id_;
  std::shared_ptr<const Rules> rules_;
};

}  // namespace engine
