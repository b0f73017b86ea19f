#pragma once
// `velmora play [--level N | --file PATH] [--data DIR] [--script FILE] [--clock ISO] [--seed N]`: a
// text front end over the real level run. It taps cells through the device,
// steps game time at 60 frames per second, and prints one line per event as
// it happens (the format is documented in the README; scripts rely on it).

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <istream>
#include <optional>
#include <string>

#include "cli/script_clock.hpp"

class PlayCommand {
 public:
  // Adds the subcommand `play` to `app`; binds its options to this object,
  // which must stay where it is while `app` parses.
  explicit PlayCommand(CLI::App& app);
  PlayCommand(const PlayCommand&) = delete;
  PlayCommand& operator=(const PlayCommand&) = delete;
  bool Chosen() const;
  // 0 after the input ran out (or `quit`), 1 with a one-line error on stderr.
  int Run() const;

 private:
  CLI::App* play_ = nullptr;
  int level_ = 0;
  std::string file_;
  std::string data_;
  std::string script_;
  std::string clock_;
  std::optional<std::uint32_t> seed_;
  bool interactive_ = false;
};

// The session behind `velmora play`: plays the player's level `level` (0: the
// current one) or the level file `file`, runs `commands`, writes the event
// lines to `out` and gives the frames the loop ran from the level's start.
// `interactive` plays on after each command (see --interactive); `clock` is
// the clock the session runs and moves, if one is set. Bad input throws.
long long PlayScript(std::istream& commands, std::FILE* out, int level, const std::string& file,
                     bool interactive = false, Velmora::Cli::ScriptClock* clock = nullptr);
