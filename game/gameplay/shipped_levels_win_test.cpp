// Every built-in level can be won: a search over tap orders, each tap played
// by the real game (input, rules of a tap, driving, parking, merging) on a
// board rebuilt from the level's data for every line it tries. One test per
// level, so the levels are searched side by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/io/assets_folder.hpp"
#include "game/app/app_level_screens.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/gameplay/pathfinding.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

constexpr int kRebuildBudget = 300;

// The shipped levels are the sources the build enciphers.
int ShippedLevelCount() {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetsFolder::Path() / "levels-src", error))
    if (entry.path().filename().string().rfind("level_", 0) == 0) ++count;
  return count;
}

class ShippedLevelsWinTest : public LevelRunFixture, public ::testing::WithParamInterface<int> {
 protected:
  bool won = false;
  bool lost = false;
  TapResult lastTap = TapResult::Ignored;

  void Begin() {
    App::InstallLevelScreens();
    scene = CreateGameplayScene();
    scene.gameplay->OnWinLevel.Add(std::function<void()>([this] { won = true; }));
    scene.gameplay->OnLoseLevel.Add(std::function<void(LoseReason)>([this](LoseReason) { lost = true; }));
    scene.gameplay->OnTapHandled.Add(
        std::function<void(Cell*, TapResult)>([this](Cell*, TapResult result) { lastTap = result; }));
    Await(StartGameplayScene(scene));
  }

  // The level `number` afresh, as the level run starts it.
  void Build(int number) {
    ASSERT_TRUE(engine.RunUntil([&] { return !scene.game->IsEndingLevel() && !IsBoardBusy(scene); }, 30));
    // The lose popup of the last try would take the new board's taps.
    scene.ui->HideAllPopups();
    scene.user->SetCurrentLevel(number);
    won = lost = false;
    Await(scene.game->PlayGame());
  }

  // Board cars a tap would send on their way now, the likeliest first: the
  // colours nearest to a triple in the slots.
  std::vector<CellPosition> Candidates() {
    std::map<ContentColor, int> parked;
    for (const Car* car : scene.parking->GetCarsInParkingSlot()) ++parked[car->Color()];
    const PathFinding::PathfindingGrid paths = scene.board.grid->CreatePathfindingGrid();
    std::vector<std::pair<int, CellPosition>> found;
    for (const auto& [position, cell] : scene.board.grid->GetCellLookup()) {
      auto* holder = dynamic_cast<ICarAssignable*>(cell);
      if (holder == nullptr || holder->Car() == nullptr || !cell->CanMoveCar()) continue;
      Mechanic* blocking = nullptr;
      if (!holder->Car()->CanMove(blocking)) continue;
      std::vector<CellPosition> route;
      if (!PathFinding::Pathfinding::TryGetPath(paths, position, route)) continue;
      found.emplace_back(parked[holder->Car()->Color()] % 3, position);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<CellPosition> result;
    for (const auto& [score, position] : found) result.push_back(position);
    return result;
  }

  void Play(CellPosition tap) {
    lastTap = TapResult::Ignored;  // a tap the level run never hears
    TapCell(scene, tap);
    Step();
    ASSERT_TRUE(engine.RunUntil([&] { return !IsBoardBusy(scene); }, 60));
  }

  void Replay(int number, const std::vector<CellPosition>& line) {
    Build(number);
    for (CellPosition tap : line) Play(tap);
  }

  // Depth first from the board as `line` leaves it.
  bool Search(int number, std::vector<CellPosition>& line, int& budget) {
    const std::vector<CellPosition> candidates = Candidates();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (i > 0) {
        if (--budget < 0) return false;
        Replay(number, line);
      }
      Play(candidates[i]);
      if (won) return true;
      // A chain that cannot all go leaves the board as it was.
      if (lost || lastTap != TapResult::Moving) continue;
      line.push_back(candidates[i]);
      if (Search(number, line, budget)) return true;
      line.pop_back();
      if (budget < 0) return false;
    }
    return false;
  }
};

TEST_P(ShippedLevelsWinTest, HasAWinningTapOrder) {
  const int number = GetParam();
  Begin();
  ASSERT_EQ(scene.gameplay->GetLevelManager()->MaxLevel(), ShippedLevelCount())
      << "every level source is built into a level asset";
  Build(number);
  ASSERT_TRUE(scene.gameplay->PlayingLevel()) << "level " << number << " did not load";
  std::vector<CellPosition> line;
  int budget = kRebuildBudget;
  EXPECT_TRUE(Search(number, line, budget)) << "no winning tap order found for level " << number;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, ShippedLevelsWinTest, ::testing::Range(1, ShippedLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace Velmora::Gameplay::Testing
