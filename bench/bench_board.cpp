// The board at the largest size levels come in, 15 columns by 25 rows: the
// upper half cars, the lower half road with a few walls. Each is reported
// beside a flat peer on the same board ("ratio"): one path search beside a
// flat breadth-first search; the snapshot grid beside copying the board's
// bytes; the can-move pass (one snapshot and an answer per car) beside one
// flood fill from the exit row; reading the level file and building the
// board from it (pools warm, with the frame that follows) beside the search.

#include <benchmark/benchmark.h>

#include "bench/flat_peer.hpp"
#include "bench/large_board_level.hpp"
#include "engine/core/engine.hpp"
#include "game/gameplay/board_setup.hpp"
#include "game/gameplay/pathfinding.hpp"
#include "game/level/level_file.hpp"

namespace {

using namespace Velmora;
using namespace Velmora::Gameplay;

std::shared_ptr<LevelData> LargeLevel() { return bench::LargeBoardLevel(true); }

// An engine with an initialised board that has built the large level.
struct BuiltBoard {
  engine::Engine engine;
  Board board = CreateBoard();
  std::shared_ptr<LevelData> level = LargeLevel();
  bench::FlatBoard flat{*level};
  std::vector<std::pair<int, int>> flatPath;

  BuiltBoard() {
    engine::Task<void> init = board.grid->InitializeAsync();
    engine.RunUntil([&] { return init.IsCompleted(); }, 5);
    board.grid->GenerateLevel(level);
  }

  // The front car of the middle column, with the whole lower half to cross.
  static constexpr CellPosition kFrontCar{bench::kLargeWidth / 2, bench::kLargeHeight / 2};
  void FlatSearch() { benchmark::DoNotOptimize(bench::FlatSearch(flat, kFrontCar.X, kFrontCar.Y, flatPath)); }
};

void BM_PathSearchFromTheFrontRow(benchmark::State& state) {
  BuiltBoard built;
  const auto grid = built.board.grid->CreatePathfindingGrid();
  std::vector<CellPosition> path;
  bench::RunBesidePeer(
      state, 64, [&] { benchmark::DoNotOptimize(PathFinding::Pathfinding::TryGetPath(grid, BuiltBoard::kFrontCar, path)); },
      [&] { built.FlatSearch(); });
  if (path.size() != built.flatPath.size()) state.SkipWithError("the search and its peer took different routes");
}
BENCHMARK(BM_PathSearchFromTheFrontRow);

void BM_SnapshotGrid(benchmark::State& state) {
  BuiltBoard built;
  bench::RunBesidePeer(
      state, 64, [&] { benchmark::DoNotOptimize(built.board.grid->CreatePathfindingGrid()); },
      [&] {
        std::vector<std::uint8_t> copy = built.flat.road;
        benchmark::DoNotOptimize(copy.data());
      });
}
BENCHMARK(BM_SnapshotGrid);

void BM_UpdateAllCarCanMoveVisual(benchmark::State& state) {
  BuiltBoard built;
  bench::RunBesidePeer(
      state, 16, [&] { built.board.grid->UpdateAllCarCanMoveVisual(); },
      [&] { benchmark::DoNotOptimize(bench::FlatFloodFill(built.flat)); });
  state.counters["cars"] = static_cast<double>(built.board.grid->GetActiveCars().size());
}
BENCHMARK(BM_UpdateAllCarCanMoveVisual);

// The cipher key comes from the settings in the assets folder: run from the
// repository root or set VELMORA_ASSETS.
void BM_DecodeAndGenerateLevel(benchmark::State& state) {
  BuiltBoard built;
  engine::crypto::Bytes file;
  try {
    file = EncryptLevel(*built.level);
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  bench::RunBesidePeer(
      state, 1,
      [&] {
        built.board.grid->GenerateLevel(DecryptLevel(file));
        built.engine.Step();  // the frame after it ends the car eyes the rebuild replaced
      },
      [&] { built.FlatSearch(); });
  state.counters["cells"] = static_cast<double>(built.board.grid->GetCellLookup().size());
}
BENCHMARK(BM_DecodeAndGenerateLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
