#pragma once
// Test helpers of the level run: the gameplay scene on the engine fixture,
// levels installed as the player's downloaded levels, taps through the
// device and the published game states.

#include <string>
#include <vector>

#include "engine/io/files.hpp"
#include "engine/sdk/analytics.hpp"
#include "engine/tasks/task.hpp"
#include "game/app/app_level_screens.hpp"
#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/gameplay_scene.hpp"
#include "game/level/level_file.hpp"
#include "kit/core/game_event_dispatcher.hpp"

namespace Velmora::Gameplay::Testing {

// The file the level source reads first for level `number`.
inline void InstallLevel(int number, const LevelData& level) {
  LevelConfig levelConfig;
  QDCloudLevelConfig cloudConfig;
  const std::string path = LevelManager(&levelConfig, &cloudConfig).GetPathToLevelInPersistentDataPath(number);
  LevelData numbered = *level.Clone();
  numbered.LockedAreas = level.LockedAreas;  // a clone leaves them out
  numbered.Level = number;
  const engine::crypto::Bytes bytes = EncryptLevel(numbered);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(engine::WriteFileAtomic(path, bytes).Ok());
}

class LevelRunFixture : public EngineFixture {
 protected:
  GameplayScene scene;
  std::vector<GameState> states;

  void SetUp() override {
    GameEventDispatcher::Subscribe(EGameEventName::GameState, Listener(this, &LevelRunFixture::OnGameState));
  }
  void TearDown() override {
    GameEventDispatcher::Unsubscribe(EGameEventName::GameState, Listener(this, &LevelRunFixture::OnGameState));
    engine::Templates::Clear();
  }
  void OnGameState(const EventData& data) {
    if (const auto* state = data.Get<GameState>()) states.push_back(*state);
  }

  // The scene started with `level` as the player's level 1, its mechanic
  // pool serving `mechanics`.
  void Start(const LevelData& level, MechanicConfig mechanics = {}) {
    InstallLevel(1, level);
    engine::sdk::Analytics::Reset();  // the sink's record starts with this scene
    App::InstallLevelScreens();
    scene = CreateGameplayScene();
    // Boards under test run without the level tutorials (level 1's would
    // force its one cell); a test of them sets the configuration back.
    scene.gameplay->tutorialConfig = nullptr;
    scene.board.mechanicPool->mechanicConfig = std::move(mechanics);
    Await(StartGameplayScene(scene));
  }
  void Start(const std::vector<std::string>& rows) { Start(*LevelFromRows(rows)); }
  void Play() { Await(scene.game->PlayGame()); }
  void Await(engine::Task<void> task) {
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 10));
    task.Result();
  }
  void Tap(int x, int y) {
    TapCell(scene, {x, y});
    Step();
  }
  void Settle() { ASSERT_TRUE(engine.RunUntil([&] { return !IsBoardBusy(scene); }, 60)); }
};

}  // namespace Velmora::Gameplay::Testing
