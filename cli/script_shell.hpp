#pragma once
// What the script shells `velmora run` and `velmora editor` share: reading
// the commands of a script or standard input line by line, each found in the
// shell's table (a bad one is reported on stderr, the session goes on and
// the exit status becomes 1), the data folder option, and the words of a
// label or text.

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/script_clock.hpp"
#include "cli/script_commands.hpp"
#include "cli/script_numbers.hpp"
#include "engine/core/engine.hpp"

namespace Velmora::Cli {

// The words from `first` on, one space apart (a label of several words).
inline std::string JoinWords(const std::vector<std::string>& args, std::size_t first) {
  std::string joined;
  for (std::size_t i = first; i < args.size(); ++i) joined += (i == first ? "" : " ") + args[i];
  return joined;
}

// The commands the shells share, for a session with Click(name), Tap(x, y),
// Type(name, text) and Wait(seconds).
template <class Session>
ScriptCommand<Session> ClickCommand() {
  return {"click", "NAME", "taps the visible button of that object name or label", kWords,
          [](Session& session, const std::vector<std::string>& args, const std::string&) { session.Click(JoinWords(args, 1)); }};
}
template <class Session>
ScriptCommand<Session> TapCommand(const char* what) {
  return {"tap", "X Y", what, 2, [](Session& session, const std::vector<std::string>& args, const std::string& where) {
            session.Tap(ParseInt(args[1], where), ParseInt(args[2], where));
          }};
}
template <class Session>
ScriptCommand<Session> TypeCommand() {
  return {"type", "NAME TEXT", "types TEXT (maybe empty) into the visible input field NAME", kWords,
          [](Session& session, const std::vector<std::string>& args, const std::string&) {
            session.Type(args[1], JoinWords(args, 2));
          }};
}
template <class Session>
ScriptCommand<Session> WaitCommand(const char* what) {
  return {"wait", "SECONDS", what, 1, [](Session& session, const std::vector<std::string>& args, const std::string& where) {
            session.Wait(ParseSeconds(args[1], where));
          }};
}

// `clock`, for a session with MoveClock(text, where).
template <class Session>
ScriptCommand<Session> ClockCommand() {
  return {"clock", "+90m|+1d|ISO", "moves the clock set by --clock (s, m, h, d; - goes back) or sets it", 1,
          [](Session& session, const std::vector<std::string>& args, const std::string& where) {
            session.MoveClock(args[1], where);
          }};
}

// The help of the shells' --clock option.
inline constexpr const char* kClockHelp =
    "set the device clock to this ISO instant (2027-03-01T09:00:00Z; an offset such as +02:00 sets the zone); it "
    "runs on with game time, `clock` moves it, and the corrected time reads it";

// The help of the shells' --seed option.
inline constexpr const char* kSeedHelp =
    "the install's seed of the game's random draws (quests, wheel, names, bots), kept in the player record; "
    "without it a new install draws its own";

// The clock of --clock, or none; a bad text throws its one-line error.
inline std::unique_ptr<ScriptClock> ClockOf(const std::string& text) {
  return text.empty() ? nullptr : std::make_unique<ScriptClock>(text);
}

// The printing and the waiting a shell's session shares: one line at a time,
// flushed, and game time run frame by frame through the session's Step.
class ShellSession {
 public:
  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += engine::Engine::kFrame60) Step();
  }
  void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Print(line);
  }

 protected:
  explicit ShellSession(std::FILE* out) : out_(out) {}
  ~ShellSession() = default;
  void Print(const std::string& line) {
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
  }
  // One frame of the session's loop.
  virtual void Step() = 0;

 private:
  std::FILE* out_;
};

// Runs the commands until the input ends or `quit`; false when one was bad.
// `program` starts each error line ("velmora run").
template <class Session, std::size_t N>
bool RunCommandLines(const ScriptCommand<Session> (&table)[N], Session& session, std::istream& commands,
                     std::FILE* err, const char* program) {
  bool good = true;
  std::string line;
  for (int number = 1; std::getline(commands, line); ++number) {
    const std::vector<std::string> args = ScriptWords(line);
    if (args.empty()) continue;
    const std::string where = "line " + std::to_string(number);
    try {
      const ScriptCommand<Session>& command = FindCommand(table, args, where);
      if (std::string_view(command.name) == "quit") break;
      command.run(session, args, where);
    } catch (const std::runtime_error& error) {
      std::fprintf(err, "%s: %s\n", program, error.what());
      good = false;
    }
  }
  return good;
}

// A shell's Run: the data folder of --data, the commands of --script (else
// standard input; `atTerminal` when a person types them), then `run`; the
// file work it asked for is finished before it returns. 0, or 1 after a bad
// command or a failure (said on stderr).
int RunShell(const std::string& script, const std::string& data, const char* program,
             const std::function<bool(std::istream& commands, bool atTerminal)>& run);

}  // namespace Velmora::Cli
