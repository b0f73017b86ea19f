// The gameplay scene as a whole: the camera it fits and the presses its
// bonus positions take through the device.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/time/application.hpp"
#include "game/app/app_level_screens.hpp"
#include "game/app/popups.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/level/level_json.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class GameplaySceneTest : public LevelRunFixture {
 protected:
  GameplaySceneTest() { engine::Screen::SetResolution(1080, 1920); }
};

std::vector<std::filesystem::path> ShippedLevelSources() {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetsFolder::Path() / "levels-src"))
    if (entry.path().extension() == ".json") found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

TEST_F(GameplaySceneTest, TheMainCameraIsFittedToEveryShippedLevelAndShowsEveryCell) {
  const std::vector<std::filesystem::path> sources = ShippedLevelSources();
  ASSERT_FALSE(sources.empty());
  App::InstallLevelScreens();
  scene = CreateGameplayScene();
  Await(StartGameplayScene(scene));
  for (const auto& source : sources) {
    SCOPED_TRACE(source.filename().string());
    const engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(source);
    ASSERT_TRUE(read.Ok());
    const std::shared_ptr<LevelData> level = ReadLevelFile(read.data);
    Await(scene.game->PlayGame(LevelToJson(*level), nullptr));

    const engine::Transform& camera = scene.camera->transform();
    EXPECT_EQ(camera.position(), scene.cameraController->TargetPosition());
    EXPECT_FLOAT_EQ(camera.position().x, (level->Width - 1) / 2.0f);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, scene.cameraController->TargetOrthographicSize());
    int shown = 0;
    for (const auto& [position, cell] : scene.board.grid->GetCellLookup()) {
      // The border walls the board adds around the level are not its cells.
      if (position.X < 0 || position.X >= level->Width || position.Y < 0 || position.Y >= level->Height) continue;
      const engine::Vector3 screen = scene.camera->WorldToScreenPoint(cell->transform().position());
      EXPECT_TRUE(screen.x >= 0 && screen.x <= engine::Screen::width && screen.y >= 0 &&
                  screen.y <= engine::Screen::height)
          << "cell " << position.ToString() << " at screen (" << screen.x << ", " << screen.y << ")";
      ++shown;
    }
    EXPECT_GT(shown, 0);
  }
}

// Seven cars with no colour three times fill the slots; the free continue
// moves the last three parked (B B Y) to the bonus positions.
constexpr const char* kBonusRow = "R R G G B B Y R G B Y Y";

TEST_F(GameplaySceneTest, ALevelContinuedWithTheExtraSlotIsWonByPressingTheBonusPositions) {
  Start({kBonusRow});
  std::vector<LoseReason> losses;
  scene.gameplay->OnLoseLevel.Add(std::function<void(LoseReason)>([&](LoseReason reason) { losses.push_back(reason); }));
  Play();
  for (int x = 0; x < 7; ++x) Tap(x, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return scene.game->IsGameLose(); }, 20));
  EXPECT_EQ(losses, (std::vector<LoseReason>{LoseReason::NoMoreParkingSlot}));
  ASSERT_TRUE(engine.RunUntil([&] { return !scene.game->IsEndingLevel(); }, 5));
  auto* popup = engine::Find<App::PopupLose>();
  ASSERT_NE(popup, nullptr);
  popup->OnClickFreeContinue();
  Settle();
  const std::vector<Car*> bonus = scene.parking->GetBonusCars();
  ASSERT_EQ(bonus.size(), 3u);

  Tap(7, 0);
  Tap(8, 0);
  Settle();
  ASSERT_TRUE(scene.parking->GetCarsInParkingSlot().empty()) << "red and green merged";

  // UI over the bonus positions keeps the press from them.
  scene.ui->Block(true);
  ASSERT_TRUE(TapBonusPosition(scene, 2));
  Step();
  EXPECT_EQ(scene.parking->GetBonusCars().size(), 3u);
  scene.ui->Block(false);

  // The yellow from position 2, then position 0 twice: the blue left behind
  // moves up to position 0. An empty position takes no press.
  for (int index : {2, 2, 0, 0}) {
    ASSERT_TRUE(TapBonusPosition(scene, index));
    Step();
    Settle();
  }
  EXPECT_TRUE(scene.parking->GetBonusCars().empty());
  EXPECT_EQ(scene.parking->GetCarsInParkingSlot(), (std::vector<Car*>{bonus[2], bonus[0], bonus[1]}));
  EXPECT_FALSE(TapBonusPosition(scene, 7)) << "seven positions, 0 to 6";

  for (int x : {9, 10, 11}) Tap(x, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return states.back() == GameState::GameWon; }, 20));
  engine.RunFor(1);
  EXPECT_EQ(scene.game->GameResult(), GameResult::Win);
  EXPECT_EQ(losses.size(), 1u);
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
