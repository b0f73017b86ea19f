/*
 * Drives a manual device clock from ISO instants, relative moves and frame time. Construction and
 * Move turn text into a UTC instant, and Set makes it the new base from which Step counts frame
 * seconds. Move reads its text in full before the clock or its zone changes, so a refused command
 * leaves both as they were. The destructor ends the set-clock mode that construction began.
 */
#include "cli/script_clock.hpp"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "engine/time/time_zone.hpp"
#include "kit/core/real_time_utility.hpp"

namespace Velmora::Cli {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr const char* kIsoExample = "such as 2027-03-01T09:00:00Z or 2027-03-01T09:00:00+02:00";
constexpr const char* kMoveExample = "such as +90m, -2h, +1d or an ISO instant";
// Counts beyond this are no clock move a script means (and could overflow ticks).
constexpr std::int64_t kLongestMoveCount = 1'000'000;
constexpr std::int64_t kWidestOffsetSeconds = 14 * 3600;

// The UTC instant of an ISO text and, when it carries an offset, that
// offset's zone; a text without one is a wall time of `zone`.
DateTime ReadIso(const std::string& text, engine::TimeZone& zone, const std::string& what) {
  const std::optional<engine::IsoDateTime> iso = engine::ParseIsoDateTime(text);
  if (!iso) throw std::runtime_error(what + ": not an ISO instant: '" + text + "' (" + kIsoExample + ")");
  // The zone is replaced before the conversion, so the text's own offset decides the instant:
  // 09:00 with +02:00 becomes 07:00 UTC.
  if (iso->offset) {
    const std::int64_t seconds = iso->offset->Ticks() / TimeSpan::TicksPerSecond;
    if (seconds < -kWidestOffsetSeconds || seconds > kWidestOffsetSeconds)
      throw std::runtime_error(what + ": the offset of '" + text + "' is beyond 14 hours");
    zone = engine::TimeZone::FixedOffset(*iso->offset);
  }
  try {
    return zone.ToUtc(iso->wallTime);
  } catch (const std::out_of_range&) {
    throw std::runtime_error(what + ": out of range: '" + text + "'");
  }
}

// "+90m" and the like as a span; none when `text` is no such move.
std::optional<TimeSpan> ReadMove(const std::string& text, const std::string& what) {
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  std::int64_t unit = 0;
  switch (text.back()) {
    case 's': unit = TimeSpan::TicksPerSecond; break;
    case 'm': unit = TimeSpan::TicksPerMinute; break;
    case 'h': unit = TimeSpan::TicksPerHour; break;
    case 'd': unit = TimeSpan::TicksPerDay; break;
    default: return std::nullopt;
  }
  std::int64_t count = 0;
  const char* first = text.data() + 1;
  const char* last = text.data() + text.size() - 1;
  const auto [end, error] = std::from_chars(first, last, count);
  // On overflow from_chars still stops after the last digit, so an overlong count is told apart
  // from text such as +9x0m, which stops early and is no move.
  if (end != last || (error != std::errc() && error != std::errc::result_out_of_range)) return std::nullopt;
  if (error == std::errc::result_out_of_range || count > kLongestMoveCount)
    throw std::runtime_error(what + ": a move too long: '" + text + "' (at most " + std::to_string(kLongestMoveCount) +
                             " of a unit)");
  return TimeSpan((text[0] == '-' ? -count : count) * unit);
}

}  // namespace

ScriptClock::ScriptClock(const std::string& text)
    : clock_(std::make_shared<engine::ManualClock>()), installed_(clock_) {
  engine::TimeZone zone = engine::TimeZone::Utc();
  Set(ReadIso(text, zone, "--clock"));
  clock_->SetZone(zone);
  // Switched on last: if reading the text throws, the destructor never runs and the mode would
  // stay on.
  RealTimeUtility::UseSetClock(true);
}

ScriptClock::~ScriptClock() { RealTimeUtility::UseSetClock(false); }

void ScriptClock::Set(DateTime utc) {
  setAt_ = utc;
  runSeconds_ = 0;
  clock_->SetUtcNow(utc);
}

void ScriptClock::Step(double seconds) {
  runSeconds_ += seconds;
  // Frames are added to the sum, not to the clock's reading, so rounding to whole ticks does not
  // build up over many frames.
  clock_->SetUtcNow(setAt_ + TimeSpan::FromSeconds(runSeconds_));
}

void ScriptClock::Move(const std::string& text, const std::string& where) {
  const std::string what = where + ": clock";
  const DateTime now = clock_->UtcNow();
  if (const std::optional<TimeSpan> move = ReadMove(text, what)) {
    // Adds hold at the calendar's ends; a move that was held there is refused.
    const DateTime moved = now + *move;
    // From 2027, -1000000d would stop at year 1, a change of about -740000 days, not the -1000000
    // asked for, so it throws before Set.
    if (moved - now != *move) throw std::runtime_error(what + ": '" + text + "' leaves the calendar's years 1 to 9999");
    Set(moved);
    return;
  }
  // ReadMove gave nothing, yet a leading sign shows that a move was meant, so +90x gets the move
  // message, not the ISO one.
  if (text[0] == '+' || text[0] == '-')
    throw std::runtime_error(what + ": not a move: '" + text + "' (" + kMoveExample + ")");
  engine::TimeZone zone = clock_->LocalZone();
  Set(ReadIso(text, zone, what));
  clock_->SetZone(zone);
}

std::string ScriptClock::Describe() const {
  return clock_->Now().ToInvariantString() + " " + clock_->LocalZone().Id();
}

}  // namespace Velmora::Cli
