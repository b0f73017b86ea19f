#pragma once
// The clock a script sets (`--clock ISO` of `velmora run` and `velmora play`,
// the command `clock +90m | +1d | ISO`): the engine's manual device clock,
// installed for the session, running on with the session's frames, and read
// by the corrected time without asking the time service. Time-based features
// then behave as on a phone whose clock was set or jumped.
// An ISO text's offset ("Z", "+02:00") sets the clock's zone; a text without
// one is a wall time of the clock's zone (UTC at first). Bad texts throw
// std::runtime_error with a one-line message.

#include <memory>
#include <string>

#include "engine/time/date_time.hpp"
#include "engine/time/device_clock.hpp"

namespace Velmora::Cli {

class ScriptClock {
 public:
  // `text` is the option's ISO instant.
  explicit ScriptClock(const std::string& text);
  ~ScriptClock();
  ScriptClock(const ScriptClock&) = delete;
  ScriptClock& operator=(const ScriptClock&) = delete;

  // One frame of the session: the clock runs on by `seconds`.
  void Step(double seconds);
  // `clock TEXT`: "+90m", "-2h", "+1d", "+30s" moves it by that much, an ISO
  // text sets it. `where` starts the error ("line 3").
  void Move(const std::string& text, const std::string& where);
  // The local wall time and the zone ("2027-03-01T10:30:00 UTC+02:00").
  std::string Describe() const;

 private:
  void Set(engine::DateTime utc);

  std::shared_ptr<engine::ManualClock> clock_;
  engine::ScopedDeviceClock installed_;
  engine::DateTime setAt_;   // UTC, as last set or moved
  double runSeconds_ = 0;    // frames run since then (summed, so 60 frames make a second exactly)
};

}  // namespace Velmora::Cli
