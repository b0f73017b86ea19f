/*
 * Turns two stored ticks into display text, reading the device clock anew on each call that
 * depends on the present.
 */
#include "game/features/road_race/user_road_race_quest_debug.hpp"

#include <algorithm>

#include "engine/time/device_clock.hpp"

namespace Velmora::Features::RoadRace {

namespace {

constexpr const char* kPattern = "dd/MM/yyyy HH:mm:ss";

std::string Shown(std::int64_t tick) {
  // Tick 0 shows as the minimum date-time; other ticks are clamped so the DateTime is built within
  // its range.
  const engine::DateTime at =
      tick == 0 ? engine::DateTime::MinValue() : engine::DateTime(std::clamp<std::int64_t>(tick, 0, engine::DateTime::MaxTicks));
  return at.ToString(kPattern);
}

std::int64_t Now() { return engine::DeviceClock::Current()->Now().Ticks(); }

}  // namespace

void UserRoadRaceQuestDebug::UpdateTime(std::int64_t startTick, std::int64_t endTick) {
  _startTimeTick = startTick;
  _endTimeTick = endTick;
}

std::string UserRoadRaceQuestDebug::StartTime() const { return Shown(_startTimeTick); }
std::string UserRoadRaceQuestDebug::EndTime() const { return Shown(_endTimeTick); }

std::string UserRoadRaceQuestDebug::RemainingTime() const {
  const engine::TimeSpan left(_endTimeTick - Now());
  if (left.Ticks() <= 0) return "Ended";
  const auto n = [](int value) { return std::to_string(value); };
  // The largest non-zero unit picks the form: 26 hours and 5 minutes left gives "1d 2h 5m", with
  // the seconds dropped. Less than a second left still reads "0s".
  if (left.Days() >= 1) return n(left.Days()) + "d " + n(left.Hours()) + "h " + n(left.Minutes()) + "m";
  if (left.Hours() >= 1) return n(left.Hours()) + "h " + n(left.Minutes()) + "m " + n(left.Seconds()) + "s";
  if (left.Minutes() >= 1) return n(left.Minutes()) + "m " + n(left.Seconds()) + "s";
  return n(left.Seconds()) + "s";
}

std::string UserRoadRaceQuestDebug::Status() const {
  const std::int64_t now = Now();
  // Both edges count as active: for ticks 100 to 200, a now of 99 is "Not Started", 200 is
  // "Active" and 201 is "Ended".
  if (now < _startTimeTick) return "Not Started";
  if (now <= _endTimeTick) return "Active";
  if (_endTimeTick < now) return "Ended";
  return "Unknown";
}

}  // namespace Velmora::Features::RoadRace
