// The board at the largest size levels come in, 15 columns by 25 rows: the
// upper half cars, the lower half road with a few walls. Measured: one path
// search, the can-move pass (one snapshot grid and a search per car), and
// building the board from its level (GenerateLevel, pools warm) and the
// frame that follows.

#include <benchmark/benchmark.h>

#include "bench/large_board_level.hpp"
#include "engine/core/engine.hpp"
#include "game/gameplay/board_setup.hpp"
#include "game/gameplay/pathfinding.hpp"

namespace {

using namespace Velmora;
using namespace Velmora::Gameplay;

std::shared_ptr<LevelData> LargeLevel() { return bench::LargeBoardLevel(true); }

// An engine with an initialised board that has built the large level.
struct BuiltBoard {
  engine::Engine engine;
  Board board = CreateBoard();
  std::shared_ptr<LevelData> level = LargeLevel();

  BuiltBoard() {
    engine::Task<void> init = board.grid->InitializeAsync();
    engine.RunUntil([&] { return init.IsCompleted(); }, 5);
    board.grid->GenerateLevel(level);
  }
};

void BM_PathSearchFromTheFrontRow(benchmark::State& state) {
  BuiltBoard built;
  const auto grid = built.board.grid->CreatePathfindingGrid();
  std::vector<CellPosition> path;
  for (auto _ : state) {
    // The front car of the middle column, with the whole lower half to cross.
    benchmark::DoNotOptimize(PathFinding::Pathfinding::TryGetPath(grid, {bench::kLargeWidth / 2, bench::kLargeHeight / 2}, path));
  }
}
BENCHMARK(BM_PathSearchFromTheFrontRow);

void BM_SnapshotGrid(benchmark::State& state) {
  BuiltBoard built;
  for (auto _ : state) benchmark::DoNotOptimize(built.board.grid->CreatePathfindingGrid());
}
BENCHMARK(BM_SnapshotGrid);

void BM_UpdateAllCarCanMoveVisual(benchmark::State& state) {
  BuiltBoard built;
  for (auto _ : state) built.board.grid->UpdateAllCarCanMoveVisual();
  state.counters["cars"] = static_cast<double>(built.board.grid->GetActiveCars().size());
}
BENCHMARK(BM_UpdateAllCarCanMoveVisual);

void BM_GenerateLevel(benchmark::State& state) {
  BuiltBoard built;
  for (auto _ : state) {
    built.board.grid->GenerateLevel(built.level);
    built.engine.Step();  // the frame after it ends the car eyes the rebuild replaced
  }
  state.counters["cells"] = static_cast<double>(built.board.grid->GetCellLookup().size());
}
BENCHMARK(BM_GenerateLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
