/*
 * Runs the cheats against live managers and checks the outcome in the player record, the log, the
 * scene and the data folder. Tests that need the record call Start() themselves and use Restart()
 * to rebuild the app, so that what they read back comes from storage. Templates, frame settings
 * and the listener bus are global, so the code here clears or resets what it put there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/io/prefs.hpp"
#include "engine/time/application.hpp"
#include "engine/time/device_clock.hpp"
#include "engine/ui/text_view.hpp"
#include "game/features/leagues/leagues_data.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tools/cheat/cheat_scene.hpp"
#include "tools/cheat/cheat_tool.hpp"

using engine::GameObject;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::Save::SaveManager;

namespace {

// The player record's managers started as the app starts them, and again
// after a restart, so a cheat is checked on what was saved.
class CheatsTest : public EngineFixture {
 protected:
  // Owns the managers as components. `users` only points at one of them, so both pointers are
  // cleared together in Quit().
  GameObject* app = nullptr;
  UserDataManager* users = nullptr;

  // The templates must be registered first: the tool's initialisation looks up the button template
  // and goes without a button when it is missing.
  CheatsTest() {
    RegisterCheatTemplates();
    PlaceCheatTool();
  }
  ~CheatsTest() override { engine::Templates::Clear(); }
  // GoogleTest calls this before the fixture's destructor, so the app is gone before the templates
  // are cleared.
  void TearDown() override { Quit(); }

  // Not run by GoogleTest itself: FrameRateCheats, for one, never calls it and needs no managers.
  // The save manager is brought up fully before the user data manager is added.
  void Start() {
    app = GameObject::Create("App");
    auto saveInit = app->AddComponent<SaveManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, saveInit));
    users = app->AddComponent<UserDataManager>();
    auto init = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    Settle();
  }
  // Settles first, so that record work still pending is done before its managers are destroyed. A
  // second call is harmless because app is null by then: the table test quits in its loop and
  // TearDown quits again.
  void Quit() {
    Settle();
    if (app != nullptr) engine::DestroyImmediate(app);
    app = nullptr;
    users = nullptr;
  }
  void Restart() {
    Quit();
    Start();
  }
  void Settle() {
    record_test::Drain();
    Step();
  }
};

TEST_F(CheatsTest, CheatsOnThePlayerRecordSurviveARestart) {
  // The cheat is a plain function pointer, which takes both a static method such as AddBooster and
  // a lambda without captures that supplies an argument.
  struct Case {
    const char* name;
    void (*cheat)();
    ItemType item;
    int amount;
  };
  // The record is reset before each cheat, so amounts count from zero: 0 - 50 has to stop at 0,
  // and 0 + 7 gives 7.
  const Case cases[] = {
      {"AddCoin with -50 lowers the coins, never below 0", [] { CheatTool::AddCoin(-50); }, ItemType::Coin, 0},
      {"AddStar", [] { CheatTool::AddStar(7); }, ItemType::Star, 7},
      {"AddBooster sets the extra slot", CheatTool::AddBooster, ItemType::ExtraSlot, 100},
      {"AddBooster sets the magnet", CheatTool::AddBooster, ItemType::Magnet, 100},
      {"AddBooster sets the shuffle", CheatTool::AddBooster, ItemType::Shuffle, 100},
      {"RemoveAds adds the item", CheatTool::RemoveAds, ItemType::RemoveAds, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // Cases share one data folder, so without the reset a case would start from what the one
    // before it saved.
    users->ResetUserData();
    c.cheat();
    Restart();
    // Restart() has replaced `users`, so this reads the newly loaded record and not the object the
    // cheat changed.
    EXPECT_EQ(users->GetItem(c.item).Amount, c.amount);
    Quit();
  }
}

TEST_F(CheatsTest, SetLevelAndResetUserDataAreSaved) {
  Start();
  CheatTool::SetLevel(7);
  Restart();
  EXPECT_EQ(users->CurrentLevel(), 7);
  // Gives the reset something to remove; otherwise the later check for 0 coins would pass even if
  // the reset did nothing.
  CheatTool::AddCoin(300);
  CheatTool::ResetUserData();
  Restart();
  EXPECT_EQ(users->CurrentLevel(), 1);
  EXPECT_EQ(users->GetItem(ItemType::Coin).Amount, 0);
}

TEST_F(CheatsTest, LeagueCupsAreAddedAndSavedOnlyWhileTheLeagueRuns) {
  using Velmora::Features::Leagues::LeaguesData;
  using Velmora::Features::Leagues::LeaguesManager;
  Start();
  auto* leagues = app->AddComponent<LeaguesManager>();
  // The score and the active flag are set by hand, so the test needs no running season: inactive,
  // the score stays 3; active, 3 + 5 gives 8.
  leagues->data->Score = 3;
  CheatTool::AddLeaguesCup(5);
  EXPECT_EQ(leagues->CurrentCup(), 3) << "an inactive league takes no cups";
  leagues->isActive = true;
  CheatTool::AddLeaguesCup(5);
  EXPECT_EQ(leagues->CurrentCup(), 8);
  Settle();
  // Loading into a second object proves the score reached storage; the manager's own data would
  // show 8 even if nothing had been saved.
  auto saved = std::make_shared<LeaguesData>();
  auto load = ZIDeroRor::Data::InitAndLoad(saved);
  ASSERT_TRUE(record_test::Finish(engine, load));
  EXPECT_EQ(saved->Score, 8);
}

TEST_F(CheatsTest, ClearCacheDeletesThePreferencesButNotTheRecords) {
  Start();
  CheatTool::AddCoin(40);
  // One preference and one record value are set, to show that the first goes and the second stays.
  engine::Prefs::SetInt("Profile_Notify", 1);
  CheatTool::ClearCache();
  EXPECT_FALSE(engine::Prefs::HasKey("Profile_Notify"));
  EXPECT_TRUE(log.ContainsPart("every preference was deleted"));
  Restart();
  EXPECT_EQ(users->GetItem(ItemType::Coin).Amount, 40);
}

TEST_F(CheatsTest, TheEventCheatsRaiseTheirKeysAndWinAndLoseOnlyInALevel) {
  struct Ear {
    int wins = 0, loses = 0, minutes = 0;
    void Win() { ++wins; }
    void Lose() { ++loses; }
    void Hearts(int added) { minutes += added; }
  } ear;
  // The bus outlives this test while `ear` lies on the stack, so the listeners must be removed
  // before the function ends. Removal finds them by an equal Listener, built from the same object
  // and method.
  ListenerManager& bus = ListenerManager::Instance();
  bus.Register(ListenType::Win, Listener(&ear, &Ear::Win));
  bus.Register(ListenType::Lose, Listener(&ear, &Ear::Lose));
  bus.Register(ListenType::BuyInfiniteHeart, Listener(&ear, &Ear::Hearts));
  CheatTool::WIN();
  CheatTool::LOSE();
  CheatTool::InfiniteHeart60Min();
  bus.Unregister(ListenType::Win, Listener(&ear, &Ear::Win));
  bus.Unregister(ListenType::Lose, Listener(&ear, &Ear::Lose));
  bus.Unregister(ListenType::BuyInfiniteHeart, Listener(&ear, &Ear::Hearts));
  EXPECT_EQ(ear.wins, 0) << "no level is being played";
  EXPECT_EQ(ear.loses, 0);
  EXPECT_TRUE(log.Contains("WIN: no level is being played"));
  EXPECT_TRUE(log.Contains("LOSE: no level is being played"));
  EXPECT_EQ(ear.minutes, 60);
}

TEST_F(CheatsTest, TheDebugToolsAreMadeOnceAndOnlyShownAndHidden) {
  Step();
  CheatTool::HideFpsMonitor();  // nothing to hide yet
  EXPECT_FALSE(CheatTool::Instance()->gFpsMonitor);
  CheatTool::ShowFpsMonitor();
  CheatTool::ShowFpsMonitor();
  ASSERT_TRUE(CheatTool::Instance()->gFpsMonitor);
  EXPECT_EQ(CheatTool::Instance()->gFpsMonitor->name(), "FpsMonitor");
  int monitors = 0;
  // Adds 1 for each root object of that name; two shows must still count 1.
  for (GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) monitors += root->name() == "FpsMonitor";
  EXPECT_EQ(monitors, 1);
  CheatTool::HideFpsMonitor();
  EXPECT_FALSE(CheatTool::Instance()->gFpsMonitor->activeSelf());

  CheatTool::ShowLogConsole();
  ASSERT_TRUE(CheatTool::Instance()->BtnLogger);
  // Logged after the console was shown, because the console holds only lines from its creation on.
  // The Step() that follows lets its Update copy the line into the texts.
  CheatTool::ExampleMethodA("seen", 1, 2, "there");
  Step();
  const std::string shown = engine::UI::TextViewString();
  EXPECT_NE(shown.find("Line0 \"ExampleMethodA seen + para2:  1 : 2 : there\""), std::string::npos) << shown;
  CheatTool::HideDebugButton();
  EXPECT_FALSE(CheatTool::Instance()->BtnLogger->activeSelf());

  CheatTool::HideCheatButton();
  EXPECT_FALSE(CheatTool::Instance()->gameObject().activeSelf());
  EXPECT_TRUE(CheatTool::Instance()->BtnCheat->activeSelf()) << "the floating button stays on screen";
}

TEST_F(CheatsTest, FrameRateCheats) {
  CheatTool::SettingFps(45, 2);
  EXPECT_EQ(engine::QualitySettings::vSyncCount, 2);
  EXPECT_EQ(engine::Application::targetFrameRate, 45);
  EXPECT_EQ(CheatTool::ShowCurrentFrameRate(), "QualitySettings.vSyncCount = 2\nApplication.targetFrameRate = 45");
  CheatTool::ChangeFps60();
  EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);
  EXPECT_EQ(engine::Application::targetFrameRate, 60);
  // These settings are static and would carry over into the tests after this one.
  engine::QualitySettings::vSyncCount = 1;
  engine::Application::targetFrameRate = -1;
}

TEST_F(CheatsTest, AScreenshotGoesIntoTheSettingsFolderUnderItsDatedName) {
  EXPECT_EQ(CheatTool::ScreenshotFileName(1080, 1920, 5, 3, 2024, 1709596800),
            "Screenshot_1080x1920- 5_3_2024_1709596800.png");
  // Noon on the clock is 43200 seconds after the midnight in the check above: 1709596800 + 43200 =
  // 1709640000, the number expected in the file name.
  engine::ScopedDeviceClock clock(std::make_shared<engine::ManualClock>(engine::DateTime(2024, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc)));
  CheatTool::TakeScreenshot();
  // No setting is given here, so the folder falls back to "Screenshot" inside the data folder.
  const std::filesystem::path shot = dataFolder.path() / "Screenshot" / "Screenshot_1080x1920- 5_3_2024_1709640000.png";
  EXPECT_TRUE(std::filesystem::exists(shot)) << log.Entries().back().text;
}

TEST_F(CheatsTest, ExampleMethodALogsItsParameters) {
  CheatTool::ExampleMethodA("a", 2, 3.5f, "d");
  EXPECT_TRUE(log.Contains("ExampleMethodA a + para2:  2 : 3.5 : d"));
}

}  // namespace
