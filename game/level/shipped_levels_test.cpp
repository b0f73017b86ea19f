// The built-in levels: every source under assets/levels-src and its
// enciphered file under assets/addressables, as the build writes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "game/level/level_analyser.hpp"
#include "game/level/level_file.hpp"
#include "game/level/level_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using namespace Velmora;

struct Shipped {
  std::filesystem::path source;
  std::filesystem::path file;
};

// Keyed by number, so iteration runs 9, 10, 11 where file names would sort 10 before 9, and the
// last key is the highest level.
std::map<int, Shipped> ShippedLevels() {
  const std::filesystem::path assets = engine::AssetsFolder::Path();
  std::map<int, Shipped> levels;
  const std::regex name("level_([0-9]+)\\.json");
  for (const auto& entry : std::filesystem::directory_iterator(assets / "levels-src")) {
    std::smatch match;
    const std::string file = entry.path().filename().string();
    if (!std::regex_match(file, match, name)) continue;
    const int number = std::stoi(match[1]);
    // The built path is worked out from the number, not looked up: level_12.json pairs with
    // Level12.bytes, and a missing build shows when Read opens it.
    levels[number] = {entry.path(), assets / "addressables" / ("Level" + std::to_string(number) + ".bytes")};
  }
  return levels;
}

// A failed read is recorded without stopping the test, and whatever data came back is still
// returned.
engine::Bytes Read(const std::filesystem::path& path) {
  engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(path);
  EXPECT_TRUE(read.Ok()) << read.error;
  return read.data;
}

// Null when no cell has that position, which is how a step off the board shows. The pointer
// belongs to the level.
const CellData* CellAt(const LevelData& level, CellPosition position) {
  for (const auto& cell : level.Cells)
    if (cell->Pos == position) return cell.get();
  return nullptr;
}

TEST(ShippedLevelsTest, EveryLevelDecodesReencodesToItsBytesAndIsValid) {
  const auto levels = ShippedLevels();
  // Stops an empty folder from passing unnoticed, and makes rbegin valid below.
  ASSERT_GE(levels.size(), 20u);
  // With 7 missing from 1 to 21, the highest is 21 but the count is 20.
  EXPECT_EQ(levels.rbegin()->first, static_cast<int>(levels.size())) << "numbers run from 1 without a gap";
  for (const auto& [number, shipped] : levels) {
    SCOPED_TRACE("level " + std::to_string(number));
    const engine::Bytes file = Read(shipped.file);
    const auto level = DecryptLevel(file);
    // Holds only if encoding the same level gives the same bytes each time.
    EXPECT_EQ(EncryptLevel(*level), file);
    // Comparing through LevelToJson leaves the source's own spacing out of it.
    EXPECT_EQ(LevelToJson(*ReadLevelFile(Read(shipped.source))), LevelToJson(*level)) << "the build is behind";
    EXPECT_EQ(level->Level, number);

    const auto analysis = LevelEditor::LevelAnalyser::AnalyseLevel(*level);
    ASSERT_TRUE(analysis);
    EXPECT_TRUE(analysis->IsValid()) << analysis->ToString();

    // A phone-sized board, every position once, and tunnels that feed a road
    // cell or the curtain group they stand behind.
    EXPECT_LE(level->Width, 9);
    EXPECT_LE(level->Height, 12);
    EXPECT_EQ(level->Cells.size(), static_cast<std::size_t>(level->Width * level->Height));
    for (const auto& cell : level->Cells) {
      EXPECT_TRUE(cell->Pos.X >= 0 && cell->Pos.X < level->Width && cell->Pos.Y >= 0 && cell->Pos.Y < level->Height);
      if (cell->Content->Type() != CellType::Tunnel) continue;
      const auto& tunnel = static_cast<const TunnelContent&>(*cell->Content);
      // The neighbour the tunnel opens onto; a direction other than the three named counts as
      // right.
      const CellPosition entry =
          tunnel.Direction == ContentDirection::Down ? cell->Pos + CellPosition::Down()
          : tunnel.Direction == ContentDirection::Up ? cell->Pos + CellPosition::Up()
          : tunnel.Direction == ContentDirection::Left ? cell->Pos + CellPosition::Left()
                                                       : cell->Pos + CellPosition::Right();
      const CellData* entryCell = CellAt(*level, entry);
      // Fatal, because a tunnel facing off the board gives null and the next check dereferences
      // it.
      ASSERT_NE(entryCell, nullptr) << cell->Pos.ToString();
      EXPECT_TRUE(entryCell->Content->Type() == CellType::Parking || entryCell->Content->Type() == CellType::Curtain)
          << cell->Pos.ToString();
    }
  }
}

TEST(ShippedLevelsTest, LevelOneOffersTheTutorialCarAFreeRoad) {
  const auto level = DecryptLevel(Read(ShippedLevels().at(1).file));
  const CellData* forced = CellAt(*level, {3, 2});
  ASSERT_NE(forced, nullptr);
  std::shared_ptr<CarContent> car;
  EXPECT_TRUE(forced->Content->TryGetCurrentCar(car));
  // Rows 1 and 0 of the car's own column must both be walkable.
  for (const CellPosition road : {CellPosition(3, 1), CellPosition(3, 0)}) {
    ASSERT_NE(CellAt(*level, road), nullptr);
    EXPECT_TRUE(CellAt(*level, road)->IsWalkable()) << road.ToString();
  }
}

class ShippedLevelSourceTest : public EngineFixture {};

TEST_F(ShippedLevelSourceTest, TheLevelSourceFindsEveryShippedLevel) {
  // Declared before the manager, which is given pointers to both, so they are destroyed after it.
  Velmora::Gameplay::LevelConfig config;
  QDCloudLevelConfig cloud;
  Velmora::Gameplay::LevelManager manager(&config, &cloud);
  auto init = manager.InitializeAsync();
  // Each round drains the background writer and then steps the engine; ten rounds cap the wait, so
  // a stuck task fails the assertion instead of hanging.
  for (int i = 0; i < 10 && !init.IsCompleted(); ++i) {
    engine::BackgroundWriter::Shared().Drain();
    Step();
  }
  ASSERT_TRUE(init.IsCompleted());
  // Comparing with the count works because the numbers have no gap, as checked above.
  EXPECT_EQ(manager.MaxLevel(), static_cast<int>(ShippedLevels().size()));
  auto load = manager.LoadLevelDataAsync(manager.MaxLevel(), false);
  for (int i = 0; i < 10 && !load.IsCompleted(); ++i) {
    engine::BackgroundWriter::Shared().Drain();
    Step();
  }
  ASSERT_TRUE(load.IsCompleted());
  ASSERT_NE(load.Result(), nullptr);
  EXPECT_EQ(load.Result()->Level, manager.MaxLevel());
}

}  // namespace
