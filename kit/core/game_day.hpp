#pragma once
// The one day rule of the daily features (the login reward, the quests, the
// wheel's free spin). A day is the calendar date, in the device's zone, of
// the corrected clock (RealTimeUtility: the web time once it has been
// fetched, else the device's), written as a stamp: the Unix seconds of 00:00
// UTC of that date.
//
// The web time and the device clock may disagree about midnight, so a start
// on the device's clock followed by a fetch can move "today" by a day either
// way. Three rules keep that switch from giving a day twice or taking one:
// - a recorded day counts as past only once today is later (IsPast), never
//   merely because it differs;
// - a day recorded in this run before the first fetch is moved, at the fetch,
//   to the day the web time gives that moment (UnfetchedMoment);
// - a recorded day later than today reads as today (Settle); each feature
//   settles its recorded days at its start and after each fetch.

#include <cstdint>
#include <optional>

#include "engine/time/date_time.hpp"

namespace GameDay {

constexpr std::int64_t kSecondsPerDay = 86'400;

// The day number of a stamp (days since 1970-01-01); any second of a day
// gives that day.
constexpr std::int64_t StampDay(std::int64_t stamp) {
  return (stamp >= 0 ? stamp : stamp - (kSecondsPerDay - 1)) / kSecondsPerDay;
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
// A recorded day as it reads today: a day after today is today.
constexpr std::int64_t Settle(std::int64_t recorded, std::int64_t today) {
  return StampDay(recorded) > StampDay(today) ? today : recorded;
}

// The moment something was recorded while the web time was still unknown,
// so that the fetch can give it the day the web time gives that moment.
class UnfetchedMoment {
 public:
  // Remembers now, unless the web time is already known.
  void Note();
  // After a fetch: the day of the noted moment on the fetched clock (once;
  // the moment is then forgotten); none when nothing was noted.
  std::optional<std::int64_t> TakeFetchedDay();

 private:
  std::optional<double> sinceStart_;
};

}  // namespace GameDay
