/*
 * Converts between moments, day stamps and weekdays, and dates a moment again once the web time is
 * known.
 */
#include "kit/core/game_day.hpp"

#include <algorithm>

#include "engine/time/time.hpp"
#include "kit/core/real_time_utility.hpp"

namespace GameDay {

std::int64_t StampOf(engine::DateTime time) {
  // Only the label changes to Utc, not the clock reading, so 23:30 local on 5 March gives the
  // stamp of 5 March.
  return time.Date().WithKind(engine::DateTimeKind::Utc).ToUnixSeconds();
}

engine::DateTime DateOf(std::int64_t stamp) {
  // Held within the calendar's days.
  constexpr std::int64_t kLastDay = engine::DateTime::MaxTicks / engine::TimeSpan::TicksPerDay - engine::DateTime::UnixEpochDays;
  const std::int64_t day = std::clamp<std::int64_t>(StampDay(stamp), -engine::DateTime::UnixEpochDays, kLastDay);
  return engine::DateTime::FromUnixSeconds(day * kSecondsPerDay, engine::DateTimeKind::Utc);
}

std::int64_t Today() { return StampOf(RealTimeUtility::GetCurrentTime()); }

int WeekdayIndex(std::int64_t stamp) {
  // 1970-01-01 was a Thursday (index 3).
  const std::int64_t index = (StampDay(stamp) + 3) % 7;
  // The remainder is negative for early dates: day -4 gives -1, which becomes 6, a Sunday.
  return static_cast<int>(index < 0 ? index + 7 : index);
}

void UnfetchedMoment::Note() {
  // Cleared first, so an older mark does not survive when the time is already fetched.
  sinceStart_.reset();
  if (!RealTimeUtility::HasFetched()) sinceStart_ = engine::Time::realtimeSinceStartup();
}

std::optional<std::int64_t> UnfetchedMoment::TakeFetchedDay() {
  if (!sinceStart_) return std::nullopt;
  const double ago = engine::Time::realtimeSinceStartup() - *sinceStart_;
  sinceStart_.reset();
  // Noted 60 seconds ago with the fetched clock at 00:00:30, the moment was 23:59:30 and belongs
  // to the previous day.
  return StampOf(RealTimeUtility::GetCurrentTime() - engine::TimeSpan::FromSeconds(ago));
}

}  // namespace GameDay
