// Every record the game writes survives into the next run: each owner loads
// its record at start-up before anything saves over it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "game/app/app_level_screens.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/gameplay/gameplay_scene.hpp"
#include "kit/data/record_test_support.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Gameplay {
namespace {

using Features::Hearts::HeartManager;
using Features::Profile::ProfileManager;
using Features::Profile::StatsEnum;

// One run of the game: the gameplay scene started as start-up does, and the
// lives' and the profile's managers beside it.
struct GameRun {
  // The two manager pointers do not own anything: their game objects do, and Quit() destroys the
  // scene's root objects. Do not use a run after Quit().
  GameplayScene scene;
  HeartManager* hearts = nullptr;
  ProfileManager* profile = nullptr;
};

class SavedRecordsTest : public EngineFixture {
 protected:
  void TearDown() override { engine::Templates::Clear(); }

  // The profile manager is connected to the user data before the scene starts, and each start-up
  // task is awaited in turn. When the run is returned, the loads are over, so a case neither
  // changes nor reads a record too early.
  GameRun Start() {
    GameRun run;
    App::InstallLevelScreens();
    run.scene = CreateGameplayScene();
    run.hearts = engine::GameObject::Create("HeartManager")->AddComponent<HeartManager>();
    run.profile = engine::GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
    ProfileManager::ConnectTo(*run.scene.user);
    Await(StartGameplayScene(run.scene));
    Await(run.profile->Init());
    Await(run.hearts->Init());
    Await(run.scene.gameplay->GetLevelManager()->InitializeAsync());
    return run;
  }
  // Every queued write done, then the whole scene goes.
  void Quit() {
    // The first drain lets the writes of the change finish while their owners still exist; the
    // second one covers whatever the teardown itself queues.
    record_test::Drain();
    Step();
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
      engine::DestroyImmediate(root);
    record_test::Drain();
  }
  void Await(engine::Task<void> task) {
    // On a timeout the assertion leaves Await here, so Result() is not asked of an unfinished
    // task.
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 10));
    task.Result();
  }
};

TEST_F(SavedRecordsTest, ASecondRunKeepsWhatTheFirstSaved) {
  // Both functions take the run as a parameter because change acts on the first run and read on
  // the second. The record name only labels a failure.
  struct Case {
    const char* record;
    std::function<void(GameRun&)> change;  // made and saved by the record's owner
    std::function<std::string(GameRun&)> read;
    std::string kept;
  };
  // The loop clears nothing between cases, so each one starts from what the earlier ones saved.
  // The coin case adds to the balance and expects exactly 120, so it must run while there are no
  // coins yet.
  const Case cases[] = {
      {"UserData",
       [](GameRun& run) {
         run.scene.user->SetCurrentLevel(3);
         run.scene.user->AddItem(ZIDeroRor::Data::ItemType::Coin, 120);
       },
       [](GameRun& run) {
         return std::to_string(run.scene.user->CurrentLevel()) + " " +
                std::to_string(run.scene.user->GetAmountItem(ZIDeroRor::Data::ItemType::Coin));
       },
       "3 120"},
      {"UserProfile",
       [](GameRun& run) {
         // Two updates in a row bring the best streak to 2, the first number read back.
         run.profile->UpdateWinStreak();
         run.profile->UpdateWinStreak();
         run.scene.user->SetCurrentLevel(4);
         run.scene.user->UpdateFirstTryWins();  // a first-try win at level 4: rate 25
       },
       [](GameRun& run) {
         auto* profile = run.profile;
         return std::to_string(profile->GetStatValue(StatsEnum::BestWinStreak)) + " " +
                std::to_string(profile->GetStatValue(StatsEnum::FirstTryWin)) + " " +
                std::to_string(profile->GetStatValue(StatsEnum::WinRate));
       },
       "2 1 25"},
      {"UserHeart", [](GameRun& run) { run.hearts->OnInfiniteHeartGranted(30); },
       [](GameRun& run) { return std::to_string(run.hearts->userHeart->InfiniteHeartMinutes); }, "30"},
      {"UserLoopLevel",
       [](GameRun& run) { run.scene.gameplay->GetLevelManager()->userLoopLevel()->SaveLevelPickup(500, 7); },
       [](GameRun& run) {
         return std::to_string(run.scene.gameplay->GetLevelManager()->userLoopLevel()->GetLevelPickup(500));
       },
       "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    {
      // The inner scope ends the first run's handles before the second run starts, so the value
      // can come back only through the saved record.
      GameRun first = Start();
      c.change(first);
      Quit();
    }
    GameRun second = Start();
    // A mismatch does not stop the test: Quit() still empties the scene, and the next case starts
    // without leftover objects.
    EXPECT_EQ(c.read(second), c.kept);
    Quit();
  }
}

}  // namespace
}  // namespace Velmora::Gameplay
