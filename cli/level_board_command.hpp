#pragma once
// `velmora level show FILE` and `velmora level path FILE X Y`: the board a
// level file builds, as GridManager::GenerateLevel lays it out on a fresh
// board, and the route a tap on a cell would take on it. The legend of
// `show` is the board text of game/gameplay/board_text.hpp (see the README).

#include <CLI/CLI.hpp>

#include <string>

class LevelBoardCommand {
 public:
  // Adds `show` and `path` under the `level` subcommand.
  explicit LevelBoardCommand(CLI::App& level);
  bool Chosen() const;
  // 0 on success, 1 with a one-line error on stderr.
  int Run() const;

 private:
  CLI::App* show_ = nullptr;
  CLI::App* path_ = nullptr;
  std::string input_;
  int x_ = 0;
  int y_ = 0;
};
