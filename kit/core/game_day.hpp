#pragma once
// The one day rule of the daily features (the login reward, the quests, the
// wheel's free spin). A day is the calendar date, in the device's zone, of
// the corrected clock (RealTimeUtility: the web time once it has been
// fetched, else the device's), written as a stamp: the Unix seconds of 00:00
// UTC of that date.
//
// A record keeps the latest day it has acted on (a claim, a draw, a spin) and
// never moves it backwards: the device clock may be moved back and forth and
// the zone may jump by a day, and none of that may pay a day twice or take
// one away. So:
// - "a new day" means a day later than the recorded one (IsPast), never a
//   day that merely differs;
// - while the clock reads a day before the recorded one, the record reads as
//   on its own day (Latest): it shows what was claimed and offers nothing new
//   until the real day after it; a claim is never re-dated to an earlier day;
// - a day recorded in this run before the first fetch belongs to the day the
//   web time gives that moment when that day is later (UnfetchedMoment).

#include <cstdint>
#include <optional>

#include "engine/time/date_time.hpp"

namespace GameDay {

constexpr std::int64_t kSecondsPerDay = 86'400;

// The day number of a stamp (days since 1970-01-01); any second of a day
// gives that day.
constexpr std::int64_t StampDay(std::int64_t stamp) {
  return stamp / kSecondsPerDay - (stamp % kSecondsPerDay < 0 ? 1 : 0);
}

// The stamp of the calendar date of `time` (its wall date, whatever its kind).
std::int64_t StampOf(engine::DateTime time);
// The date (00:00, kind Utc) a stamp stands for; a stamp inside a day reads
// as that day.
engine::DateTime DateOf(std::int64_t stamp);
// Today's stamp on the corrected clock.
std::int64_t Today();
// Monday 0 … Sunday 6 of a stamp's date.
int WeekdayIndex(std::int64_t stamp);

// The recorded day is over: today is a later date.
constexpr bool IsPast(std::int64_t recorded, std::int64_t today) { return StampDay(recorded) < StampDay(today); }
// The day a record reads as today: its recorded day while the clock is
// behind it, else today.
constexpr std::int64_t Latest(std::int64_t recorded, std::int64_t today) {
  return StampDay(recorded) > StampDay(today) ? recorded : today;
}

// The moment something was recorded while the web time was still unknown,
// so that the fetch can give it the day the web time gives that moment.
class UnfetchedMoment {
 public:
  // Remembers now, unless the web time is already known.
  void Note();
  // After a fetch: the day of the noted moment on the fetched clock (once;
  // the moment is then forgotten); none when nothing was noted. A record
  // takes it only when it is later than its own (Latest).
  std::optional<std::int64_t> TakeFetchedDay();

 private:
  std::optional<double> sinceStart_;
};

}  // namespace GameDay
