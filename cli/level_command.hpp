#pragma once
// `velmora level decode|encode|analyse`: level files from the shell. Each
// reads an enciphered level file or a JSON source through the level model,
// so a level the game would refuse is refused here with the same text.

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "cli/level_board_command.hpp"

class LevelCommand {
 public:
  // Adds the subcommand `level` to `app`.
  explicit LevelCommand(CLI::App& app);
  // Whether the command line chose it (after parsing).
  bool Chosen() const;
  // Runs the chosen action: 0 on success, 1 with a one-line error on stderr.
  int Run() const;

 private:
  CLI::App* level_ = nullptr;
  CLI::App* decode_ = nullptr;
  CLI::App* encode_ = nullptr;
  CLI::App* analyse_ = nullptr;
  std::unique_ptr<LevelBoardCommand> board_;  // show, path
  std::string input_;
  std::string output_;
};
