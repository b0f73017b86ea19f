// The booted app after a level: the win popup's continue into the next level
// under the soft-loading screen, the way home after a win through the
// after-win and back-home flows, and a given-up level through the after-quit
// and back-home flows, with flow lists whose entries note what they reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/boot_test_support.hpp"
#include "game/app/flow_test_support.hpp"
#include "game/app/popup_lose.hpp"
#include "game/app/popup_quit_level.hpp"
#include "game/app/popup_win.hpp"
#include "game/app/scroll_screen_home.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/event_daily_reward.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/screen_soft_loading.hpp"

namespace Velmora::App::Testing {
namespace {

using EventFlow::Testing::Journal;
using EventFlow::Testing::PlayButtonEar;
using EventFlow::Testing::ScriptedEvent;
using Gameplay::GameManager;
using Gameplay::Testing::InstallLevel;
using Gameplay::Testing::LevelFromRows;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;

// After a win the daily reward starts; back home it shows; after a quit the
// road race starts. Each flow so leaves its own line.
constexpr const char* kNotingLists = R"({
  "OpenAppFlow": [],
  "OnWinFlow": [{"Type": 1, "State": 1}],
  "BackHomeFlow": [{"Type": 1, "State": 2}],
  "OnQuitFlow": [{"Type": 8, "State": 1}]
})";

// Breaks the back-home step. The override is no coroutine, so the exception leaves the call
// itself, before there is a task to await, and the flow has to cope with that.
class FailingDailyReward : public ScriptedEvent<Features::DailyReward::EventDailyReward> {
 public:
  FailingDailyReward() : ScriptedEvent("daily") {}
  engine::Task<void> CheckAndShowUI() override { throw std::runtime_error("the reward popup broke"); }
};

// Breaks the after-quit step in the same way, at the start of the race instead of at a popup.
// Nothing is noted for the race, and the back-home flow is not reached.
class FailingRace : public ScriptedEvent<Features::RoadRace::RoadRaceTimeBasedEvent> {
 public:
  FailingRace() : ScriptedEvent("race") {}
  engine::Task<void> TryStartEvent() override { throw std::runtime_error("the race broke"); }
};

class LevelEndFlowsTest : public AppSessionFixture {
 protected:
  // The ear is a member, so it must leave the listener list before it is destroyed. The session
  // ends while the copied assets are still its folder; the override is cleared after that.
  ~LevelEndFlowsTest() override {
    ListenerManager::Instance().Unregister(ListenType::ActivePlayBtn, Listener(&playButton, &PlayButtonEar::OnActive));
    EndSession();
    engine::AssetsFolder::SetPath({});
  }

  // The shipped assets with these flow lists; the player at `level`, home.
  void OpenHomeAt(int level, const char* lists = kNotingLists) {
    // The copy is taken while AssetsFolder still points at the shipped files, so overwriting the
    // flow list leaves those untouched. A plain recursive copy fails on files that already exist,
    // so the target must be gone before a second call in the same test.
    const std::filesystem::path assets = dataFolder.path() / "assets";
    std::filesystem::copy(engine::AssetsFolder::Path(), assets, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(engine::WriteFileAtomic(assets / "resources/Config/EventFlowConfig.json", lists).Ok());
    // Set before the reopening, so that the app boots with the flow lists just written.
    engine::AssetsFolder::SetPath(assets);
    home = ReopenHomeAt(level);
    ASSERT_NE(home, nullptr);
    ListenerManager::Instance().Register(ListenType::ActivePlayBtn, Listener(&playButton, &PlayButtonEar::OnActive));
    leaveListener = Game()->OnLeaveGame.Add(std::function<void()>([this] { ++leftGame; }));
  }

  static GameManager* Game() { return GameManager::Instance(); }
  static Features::Events::EventController& Events() { return *Features::Events::EventController::Instance(); }
  // First in the list, so the flows find it before the build's own event of
  // its type.
  template <class Event>
  Event* AddEvent(std::unique_ptr<Event> event) {
    // The plain pointer is taken before the move. The controller's list owns the event from then
    // on, so the pointer is good no longer than the event stays in that list.
    Event* held = event.get();
    Events().events.insert(Events().events.begin(), std::move(event));
    return held;
  }

  void Click(const std::string& name) {
    ASSERT_TRUE(engine::UI::Click(name)) << name;
    engine->RunFor(0.1);
  }
  void PlayFromHome() {
    Click("PlayButton");
    ASSERT_TRUE(engine->RunUntil([] { return Game()->IsEnterGame() && !Game()->IsEndingLevel(); }, 5));
    engine->RunFor(2);
  }
  // Taps the cells of row 0 from x = 0 on, each after the board has settled.
  void TapRow(int cars) {
    const Gameplay::GameplayScene& scene = *LoadedGameplayScene();
    for (int x = 0; x < cars; ++x) {
      TapCell(scene, {x, 0});
      ASSERT_TRUE(engine->RunUntil([&] { return !IsBoardBusy(scene); }, 10));
    }
  }
  template <class Popup>
  Popup* Shown() {
    // A popup can exist and be hidden, so existence alone does not prove it is on screen. Not yet
    // made and hidden both give null.
    Popup* popup = BaseUIManager::Instance()->GetExistPopup<Popup>();
    return popup != nullptr && !popup->IsHide() ? popup : nullptr;
  }
  // Wins the running level of three red cars; the popup's coins have landed.
  void WinTheLevel() {
    TapRow(3);
    ASSERT_TRUE(engine->RunUntil([&] { return Shown<PopupWin>() != nullptr; }, 10));
    ASSERT_TRUE(engine->RunUntil([&] { return Shown<PopupWin>()->IsCoinFlightLanded(); }, 10));
  }
  // Rebuilds the order of events from the info log. The prefix with its space is 11 characters, so
  // "[scripted] daily started" becomes "daily started". Clearing the log therefore also starts a
  // new journal.
  Journal journal() const {
    Journal seen;
    for (const std::string& text : log.Texts(engine::LogLevel::Info))
      if (text.starts_with("[scripted] ")) seen.push_back(text.substr(11));
    return seen;
  }
  std::vector<UI::Header::GameHeaderSettings> HeaderStack() const {
    // Returned by value, so the stack kept before the win can be compared with the one after it.
    return UI::Header::GameHeaderView::Instance()->HeaderSettingsStack;
  }

  ScrollScreenHome* home = nullptr;
  PlayButtonEar playButton;
  int leftGame = 0;
  MulticastEvent<>::HandlerId leaveListener = 0;
};

// Both wins press the same Continue but end differently. After level 2 the journal holds the
// after-win line alone and nobody has left the game; after level 3 the back-home line follows it
// and the game is left once.
TEST_F(LevelEndFlowsTest, AWinOfLevelTwoPlaysOnUnderSoftLoadingAndAWinOfLevelThreeGoesHomeThroughBothFlows) {
  const auto threeReds = LevelFromRows({"R R R"});
  for (int level : {2, 3, 4}) InstallLevel(level, *threeReds);
  OpenHomeAt(2);
  // Added after the home screen is open, because the event goes into the controller of the running
  // session.
  AddEvent(std::make_unique<ScriptedEvent<Features::DailyReward::EventDailyReward>>("daily"));
  PlayFromHome();
  const auto headerInLevel = HeaderStack();
  WinTheLevel();
  // Cleared once the popup is up, so the journal holds just what Continue sets off.
  log.Clear();

  Click("Continue");
  const auto* softLoading = BaseUIManager::Instance()->GetExistScreen<ZIDeroRor::UI::ScreenSoftLoading>();
  ASSERT_NE(softLoading, nullptr);
  EXPECT_FALSE(softLoading->IsHide()) << "the next level starts under the soft-loading screen";
  EXPECT_EQ(Shown<PopupWin>(), nullptr);
  ASSERT_TRUE(engine->RunUntil([&] { return softLoading->IsHide(); }, 3));
  engine->RunFor(1);
  EXPECT_EQ(UserDataManager::Instance()->CurrentLevel(), 3);
  EXPECT_TRUE(Game()->IsEnterGame()) << "level 3 is played";
  EXPECT_EQ(leftGame, 0);
  EXPECT_EQ(HeaderStack(), headerInLevel) << "the header the popup pushed is gone again";
  EXPECT_EQ(journal(), Journal{"daily started"}) << "the after-win flow, and no back-home flow";
  EXPECT_EQ(playButton.activated, 0);

  WinTheLevel();
  log.Clear();
  Click("Continue");
  // The play button's activation marks the end of the way home, so the journal is complete when it
  // is read.
  ASSERT_TRUE(engine->RunUntil([&] { return playButton.activated > 0; }, 5));
  EXPECT_EQ(leftGame, 1);
  EXPECT_FALSE(Game()->IsEnterGame());
  EXPECT_EQ(journal(), (Journal{"daily started", "daily popup"})) << "after the after-win flow, the back-home flow";
  EXPECT_TRUE(home->raycast->enabled());
}

TEST_F(LevelEndFlowsTest, AGivenUpLevelGoesHomeThroughTheAfterQuitFlowThenTheBackHomeFlow) {
  const struct {
    const char* name;
    bool raceFails;
    bool backHomeFails;
    // What the journal must hold. A failed race leaves it empty, since the back-home flow does not
    // start; a failed daily reward leaves the race's line, which was noted before.
    Journal seen;
  } cases[] = {
      {"both flows run", false, false, {"race started", "daily popup"}},
      {"a failed after-quit run starts no back-home run", true, false, {}},
      {"a failed back-home action", false, true, {"race started"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Seven cars of seven different colours: no three match, so seven taps fill the slots and lose
    // the level.
    InstallLevel(7, *LevelFromRows({"R G B Y P K O"}));
    OpenHomeAt(7);
    if (c.raceFails)
      AddEvent(std::make_unique<FailingRace>());
    else
      AddEvent(std::make_unique<ScriptedEvent<Features::RoadRace::RoadRaceTimeBasedEvent>>("race"));
    if (c.backHomeFails)
      AddEvent(std::make_unique<FailingDailyReward>());
    else
      AddEvent(std::make_unique<ScriptedEvent<Features::DailyReward::EventDailyReward>>("daily"));
    PlayFromHome();
    TapRow(7);
    ASSERT_TRUE(engine->RunUntil([&] { return Shown<PopupLose>() != nullptr; }, 10));
    engine->RunFor(1);
    log.Clear();

    Click("Give Up");
    ASSERT_TRUE(engine->RunUntil([&] { return Shown<PopupQuitLevel>() != nullptr; }, 5));
    engine->RunFor(1);
    Click("Home");
    ASSERT_TRUE(engine->RunUntil([&] { return leftGame > 0; }, 5));
    engine->RunFor(1);
    EXPECT_EQ(journal(), c.seen);
    // Holds for the failing cases too: an exception in either flow must not leave the player at
    // home with a dead play button, nor activate it twice.
    EXPECT_EQ(playButton.activated, 1) << "the play button is made usable once";
    EXPECT_TRUE(home->raycast->enabled());
    if (c.raceFails || c.backHomeFails) {
      EXPECT_TRUE(log.ContainsPart("broke"));
    }
    // Each case boots its own session, so this one is taken down by hand. The ear is unregistered
    // before it is reset. The path is restored before the folder is deleted, because the next
    // OpenHomeAt copies from the current path into that same folder.
    ListenerManager::Instance().Unregister(ListenType::ActivePlayBtn, Listener(&playButton, &PlayButtonEar::OnActive));
    playButton = {};
    leftGame = 0;
    EndSession();
    engine::AssetsFolder::SetPath({});
    std::filesystem::remove_all(dataFolder.path() / "assets");
  }
}

}  // namespace
}  // namespace Velmora::App::Testing
