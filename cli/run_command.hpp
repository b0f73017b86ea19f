#pragma once
// `velmora [run] [--data DIR] [--script FILE] [--clock ISO] [--seed N]`: the whole app at a terminal.
// It boots the real app (Boot, its scenes and managers, the records in the
// data folder), then reads commands from standard input or the script, one
// per line: show, click NAME, tap X Y, wait SECONDS, clock MOVE, help, quit. Game time runs
// at 60 frames per second while a command plays out. It prints one line per
// event a player would notice, as it happens (README; scripts rely on it).

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <istream>
#include <optional>
#include <string>

#include "cli/script_clock.hpp"

class RunCommand {
 public:
  // Adds the subcommand `run` to `app`; binds its options to this object.
  explicit RunCommand(CLI::App& app);
  RunCommand(const RunCommand&) = delete;
  RunCommand& operator=(const RunCommand&) = delete;
  // Also the program's default when no subcommand is given.
  // 0 after the input ran out or `quit`; 1 after a bad command or a failed start.
  int Run() const;

 private:
  CLI::App* run_ = nullptr;
  std::string data_;
  std::string script_;
  std::string clock_;
  std::optional<std::uint32_t> seed_;
};

// The session behind `velmora run`: boots, runs `commands`, writes the lines
// to `out` (errors to `err`); false when a command was bad. `greet`: first
// says how to get help and how to end (a person at a terminal). `clock`: the
// clock the session runs and moves, if one is set.
bool RunApp(std::istream& commands, std::FILE* out, std::FILE* err, bool greet = false,
            Velmora::Cli::ScriptClock* clock = nullptr);
