// Damaged copies of the shipped level sources, thousands of them from one
// seed, through everything a level file meets: the reader, the analyser, the
// board build with its mechanics, the can-move pass and propeller strikes.
// Nothing may crash, hang or trip a sanitizer, a car free to move is in view,
// and a refused level says why in the model's words.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/hostile_level_mutator.hpp"
#include "game/level/level_analyser.hpp"
#include "game/level/level_file.hpp"
#include "game/mechanics/mechanic_templates.hpp"
#include "game/mechanics/triggerable.hpp"

namespace Velmora::Gameplay {
namespace {

using Testing::BoardFixture;
using Testing::LevelMutator;

constexpr int kRounds = 2000;
constexpr std::uint32_t kSeed = 20240611;

std::vector<engine::json::Json> LevelSources() {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetsFolder::Path() / "levels-src"))
    if (entry.path().extension() == ".json") paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());  // the seed's damage must not hang on directory order
  std::vector<engine::json::Json> sources;
  for (const auto& path : paths) {
    const engine::ReadResult<std::string> read = engine::ReadFileText(path);
    EXPECT_TRUE(read.Ok()) << path << ": " << read.error;
    if (read.Ok()) sources.push_back(engine::json::Parse(read.data));
  }
  return sources;
}

// One line in one of the model's forms: the level's or a converter's own
// "[Name] why", the reader's "Expected what at /path, found what", or bytes
// that are no level at all.
bool HasTheModelsForm(std::string_view what) {
  if (what.empty() || what.find('\n') != std::string_view::npos) return false;
  if (what.starts_with('[')) {
    const auto close = what.find("] ");
    return close != std::string_view::npos && close > 1 && close + 2 < what.size();
  }
  if (what.starts_with("Expected "))
    return what.find(" at /") != std::string_view::npos && what.find(", found ") != std::string_view::npos;
  return what.starts_with("Malformed JSON: ") || what.starts_with("Malformed level: ") ||
         what.starts_with("Cannot decipher the level file: ");
}

int AnalysedCars(const LevelEditor::LevelAnalyserResult& analysis) {
  int cars = 0;
  for (const auto& color : analysis.CarMissing) cars += color.Total;
  return cars;
}

class HostileLevelsTest : public BoardFixture {
 protected:
  void SetUp() override { MakeBoard({}, DefaultMechanicConfig()); }

  // What the game does with a level it has read: the analyser's report, the
  // board and its can-move pass, then game time for the tunnels' releases.
  void Play(const std::shared_ptr<LevelData>& level, const std::string& what) {
    const auto analysis = LevelEditor::LevelAnalyser::Analyse(level->Cells);
    ASSERT_TRUE(analysis.has_value()) << what;  // a read level has cells
    EXPECT_FALSE(analysis->ToString().empty());
    if (level->LockedAreas)
      for (const auto& area : *level->LockedAreas) LevelEditor::LevelAnalyser::AnalyseLockedArea(area.get());

    grid().GenerateLevel(level);
    // The analyser counts the cars the board will have to merge.
    EXPECT_EQ(grid().CarCount(), AnalysedCars(*analysis)) << what;
    grid().UpdateAllCarCanMoveVisual();
    EXPECT_EQ(BoardText::Rows(grid()).size(), static_cast<std::size_t>(level->Height)) << what;
    engine.RunFor(0.6, 0.2);
    EXPECT_EQ(grid().CarCount(), AnalysedCars(*analysis)) << what;
    StrikeTargets();
    engine.RunFor(1, 0.2);
    ExpectFreeCarsInView(what);
  }

  // What propellers would do to the board: strikes on the targets it offers.
  void StrikeTargets() {
    for (int strikes = 0; strikes < 8; ++strikes)
      if (ITriggerable* target = grid().GetTriggerable()) target->OnTriggered(nullptr);
  }

  // A car the player may tap is one the player can see.
  void ExpectFreeCarsInView(const std::string& what) {
    for (const Car* car : grid().GetActiveCars()) {
      Cell* cell = nullptr;
      Mechanic* blocking = nullptr;
      if (!grid().TryGetCell(car->CellPosition(), cell) || !cell->CanMoveCar() || !car->CanMove(blocking)) continue;
      EXPECT_TRUE(car->gameObject().activeInHierarchy() && car->carVisualContainer->activeSelf())
          << what << ": the car at " << car->CellPosition().ToString() << " may move out of sight";
    }
  }
};

TEST_F(HostileLevelsTest, ADamagedLevelIsRefusedInTheModelsWordsOrPlaysSafely) {
  const std::vector<engine::json::Json> sources = LevelSources();
  ASSERT_FALSE(sources.empty());
  LevelMutator mutator(kSeed);
  int refused = 0;
  int played = 0;
  for (int round = 0; round < kRounds; ++round) {
    const LevelMutator::Damaged damaged = mutator.Mutate(sources[static_cast<std::size_t>(round) % sources.size()]);
    const std::string what = "round " + std::to_string(round) + ": " + damaged.what;
    std::shared_ptr<LevelData> level;
    try {
      level = ReadLevelFile(damaged.bytes);
    } catch (const LevelFormatError& error) {
      EXPECT_TRUE(HasTheModelsForm(error.what())) << what << ": " << error.what();
      ++refused;
      continue;
    }
    Play(level, what);
    ++played;
    log.Clear();  // the board's error lines would pile up over the rounds
  }
  grid().Clear();
  // The damage must reach both sides, or the test proves little.
  EXPECT_GT(refused, kRounds / 10);
  EXPECT_GT(played, kRounds / 10);
}

}  // namespace
}  // namespace Velmora::Gameplay
