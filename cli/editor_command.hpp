#pragma once
// `velmora editor [--data DIR] [--script FILE]`: the level editor at a
// terminal. It starts the editor's scene (its grid, setting screen and level
// files in `<data folder>/Levels`), then reads commands from standard input or
// the script, one per line: show, click NAME, cell X Y, key KEY, type NAME
// TEXT, tap X Y (in a play-test), wait SECONDS, help, quit. It prints one line
// per thing a designer would notice, as it happens (README).

#include <CLI/CLI.hpp>

#include <string>

class EditorCommand {
 public:
  explicit EditorCommand(CLI::App& app);
  EditorCommand(const EditorCommand&) = delete;
  EditorCommand& operator=(const EditorCommand&) = delete;
  bool Chosen() const;
  // 0 after the input ran out or `quit`; 1 after a bad command or a failed start.
  int Run() const;

 private:
  CLI::App* editor_ = nullptr;
  std::string data_;
  std::string script_;
};
