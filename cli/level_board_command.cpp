/*
 * Builds a level's board in an engine of its own and prints either the board or the route from one
 * cell. Run reads the file first, then starts the engine, lets BuildBoard lay out the level, and
 * prints from the finished grid. Each failure on the way is an exception that Run turns into one
 * line on stderr and status 1.
 */
#include "cli/level_board_command.hpp"

#include <cstdio>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/io/files.hpp"
#include "game/gameplay/board_setup.hpp"
#include "game/gameplay/board_text.hpp"
#include "game/gameplay/pathfinding.hpp"
#include "game/level/level_file.hpp"

namespace {

using Velmora::Gameplay::GridManager;

// A missing file gets a fixed text, other read failures pass on the reader's own.
std::shared_ptr<Velmora::LevelData> ReadLevel(const std::string& path) {
  engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(path);
  if (read.status == engine::ReadStatus::Missing) throw std::runtime_error("no such file");
  if (!read.Ok()) throw std::runtime_error(read.error);
  return Velmora::ReadLevelFile(read.data);
}

// A board of the gameplay scene's objects, initialised on its own loop.
GridManager& BuildBoard(engine::Engine& engine, std::shared_ptr<Velmora::LevelData> level) {
  const Velmora::Gameplay::Board board = Velmora::Gameplay::CreateBoard();
  engine::Task<void> init = board.grid->InitializeAsync();
  if (!engine.RunUntil([&] { return init.IsCompleted(); }, 5)) throw std::runtime_error("the board did not start");
  init.Result();
  board.grid->GenerateLevel(std::move(level));
  return *board.grid;
}

}  // namespace

// Both subcommands write to the same input_, and Run gives show precedence.
LevelBoardCommand::LevelBoardCommand(CLI::App& level) {
  show_ = level.add_subcommand("show", "print the board a level builds");
  show_->add_option("FILE", input_, "an enciphered level file or a JSON source")->required();
  path_ = level.add_subcommand("path", "print the route a tap on a cell takes on the fresh board");
  path_->add_option("FILE", input_, "an enciphered level file or a JSON source")->required();
  path_->add_option("X", x_, "the cell's column")->required();
  path_->add_option("Y", y_, "the cell's row (0 is the exit row)")->required();
}

bool LevelBoardCommand::Chosen() const { return show_->parsed() || path_->parsed(); }

int LevelBoardCommand::Run() const {
  const char* action = show_->parsed() ? "show" : "path";
  try {
    auto level = ReadLevel(input_);
    engine::Engine engine;
    GridManager& grid = BuildBoard(engine, std::move(level));
    if (show_->parsed()) {
      for (const auto& row : Velmora::Gameplay::BoardText::Rows(grid)) std::printf("%s\n", row.c_str());
      for (const auto& line : Velmora::Gameplay::BoardText::BorderLines(grid)) std::printf("%s\n", line.c_str());
    } else {
      std::vector<Velmora::CellPosition> route;
      // A cell without a route is an answer and not an error: it prints a line and the status
      // stays 0.
      if (!Velmora::Gameplay::PathFinding::Pathfinding::TryGetPath(grid.CreatePathfindingGrid(), {x_, y_}, route)) {
        std::printf("no path\n");
      } else {
        std::string text;
        for (const auto& cell : route) text += (text.empty() ? "" : " ") + cell.ToString();
        std::printf("%s\n", text.c_str());
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora level %s: %s: %s\n", action, input_.c_str(), error.what());
    return 1;
  }
  return 0;
}
