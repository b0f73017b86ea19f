// A feature switched off by its remote value is gone, in the booted app: the
// player wins the level that reaches its unlock level and goes home ten
// times, through flow lists whose entry of the feature comes before a
// scripted entry that notes what it reaches. The feature shows no icon, the
// later entry still runs after the win and back home, no tutorial of it
// starts, and the trips leave no tick subscription behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
#include "engine/time/device_clock.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/boot_test_support.hpp"
#include "game/app/flow_test_support.hpp"
#include "game/app/popup_win.hpp"
#include "game/app/scroll_screen_home.hpp"
#include "game/features/daily_reward/event_daily_reward.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/lucky_spin/event_lucky_spin.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/tutorials/tutorial_system.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::App::Testing {
namespace {

using EventFlow::Testing::Journal;
using EventFlow::Testing::PlayButtonEar;
using EventFlow::Testing::ScriptedEvent;
using Gameplay::GameManager;
using Gameplay::Testing::InstallLevel;
using Gameplay::Testing::LevelFromRows;
using ZIDeroRor::UI::BaseUIManager;

struct OffCase {
  const char* name;
  const char* remote;  // the remote values that switch it off
  int flowType;        // its entries' EventFlowType
  int unlockLevel;     // the level the win reaches
  const char* icon;    // its home icon's button; none
  bool laterIsWheel;   // the later entry is the wheel's (else the daily reward's)
};

class FeaturesOffTest : public AppSessionFixture, public ::testing::WithParamInterface<OffCase> {
 protected:
  // Inside the shipped season window, so a season pass that were on would show.
  engine::ScopedDeviceClock clock{
      std::make_shared<engine::ManualClock>(*engine::DateTime::ParseInvariant("2026-12-10T09:00:00Z"))};

  ~FeaturesOffTest() override {
    ListenerManager::Instance().Unregister(ListenType::ActivePlayBtn, Listener(&playButton, &PlayButtonEar::OnActive));
    EndSession();
    engine::AssetsFolder::SetPath({});
    unsetenv("VELMORA_REMOTE_CONFIG_FILE");
    engine::Settings::Reload();
  }

  // The shipped assets with the feature's entry and then the noting one in
  // the after-win and back-home flows; the remote values on; the player at
  // the level before the unlock level, home.
  void OpenHomeBeforeUnlock(const OffCase& c) {
    const std::filesystem::path assets = dataFolder.path() / "assets";
    std::filesystem::copy(engine::AssetsFolder::Path(), assets, std::filesystem::copy_options::recursive);
    const int later = c.laterIsWheel ? 3 : 1;
    const std::string entries = "[{\"Type\": " + std::to_string(c.flowType) + ", \"State\": 7}, {\"Type\": " +
                                std::to_string(later) + ", \"State\": 2}]";
    const std::string lists =
        R"({"OpenAppFlow": [], "OnQuitFlow": [], "OnWinFlow": )" + entries + R"(, "BackHomeFlow": )" + entries + "}";
    ASSERT_TRUE(engine::WriteFileAtomic(assets / "resources/Config/EventFlowConfig.json", lists).Ok());
    engine::AssetsFolder::SetPath(assets);
    const std::filesystem::path remote = dataFolder.path() / "remote.json";
    ASSERT_TRUE(engine::WriteFileAtomic(remote, c.remote).Ok());
    setenv("VELMORA_REMOTE_CONFIG_FILE", remote.c_str(), 1);
    engine::Settings::Reload();
    const auto threeReds = LevelFromRows({"R R R"});
    for (int level = c.unlockLevel - 1; level <= c.unlockLevel + 10; ++level) InstallLevel(level, *threeReds);
    ASSERT_NE(ReopenHomeAt(c.unlockLevel - 1), nullptr);
    ListenerManager::Instance().Register(ListenType::ActivePlayBtn, Listener(&playButton, &PlayButtonEar::OnActive));
    auto& events = Features::Events::EventController::Instance()->events;
    if (c.laterIsWheel)
      events.insert(events.begin(), std::make_unique<ScriptedEvent<Features::LuckySpin::EventLuckySpin>>("later"));
    else
      events.insert(events.begin(), std::make_unique<ScriptedEvent<Features::DailyReward::EventDailyReward>>("later"));
  }

  void Click(const std::string& name) {
    ASSERT_TRUE(engine::UI::Click(name)) << name;
    engine->RunFor(0.1);
  }
  // Plays the level from home, wins it and continues home.
  void TripHome() {
    GameManager* game = GameManager::Instance();
    Click("PlayButton");
    ASSERT_TRUE(engine->RunUntil([&] { return game->IsEnterGame() && !game->IsEndingLevel(); }, 5));
    engine->RunFor(2);
    const Gameplay::GameplayScene& scene = *LoadedGameplayScene();
    for (int x = 0; x < 3; ++x) {
      TapCell(scene, {x, 0});
      ASSERT_TRUE(engine->RunUntil([&] { return !IsBoardBusy(scene); }, 10));
    }
    PopupWin* win = nullptr;
    ASSERT_TRUE(engine->RunUntil(
        [&] {
          win = BaseUIManager::Instance()->GetExistPopup<PopupWin>();
          return win != nullptr && !win->IsHide() && win->IsCoinFlightLanded();
        },
        10));
    engine->RunFor(0.5);
    if (CloseOthers()) engine->RunFor(0.5);
    const int before = playButton.activated;
    Click("Continue");
    ASSERT_TRUE(engine->RunUntil([&] { return playButton.activated > before || (CloseOthers() && false); }, 10))
        << "home takes the player back\n"
        << ::testing::PrintToString(engine::UI::TextView());
    RunUntilHomeTakesInput();
  }
  // What other features show on the way (the rating request, a chapter's
  // end) is closed as a player would.
  static bool CloseOthers() {
    return engine::UI::Click("HideButton").taken || engine::UI::Click("BlackBackground").taken;
  }
  Journal journal() const {
    Journal seen;
    for (const std::string& text : log.Texts(engine::LogLevel::Info))
      if (text.starts_with("[scripted] ")) seen.push_back(text.substr(11));
    return seen;
  }
  static bool Shows(const std::string& part) {
    const std::vector<std::string> view = engine::UI::TextView();
    return std::any_of(view.begin(), view.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  PlayButtonEar playButton;
};

TEST_P(FeaturesOffTest, AFeatureSwitchedOffIsGoneFromHomeTheFlowsAndTheTicks) {
  const OffCase& c = GetParam();
  OpenHomeBeforeUnlock(c);
  log.Clear();

  TripHome();
  EXPECT_EQ(journal(), (Journal{"later popup", "later popup"})) << "the later entry runs after the win and back home";
  if (c.icon[0] != '\0') EXPECT_FALSE(Shows(c.icon)) << "no home icon";
  EXPECT_EQ(Tutorials::TutorialSystem::Instance()->CurrentTask(), nullptr) << "no tutorial";
  EXPECT_FALSE(Shows("TutorialView"));
  const std::size_t ticks = GameUpdater::OnSecondTick.Count();

  for (int trip = 2; trip <= 10; ++trip) TripHome();
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), ticks) << "ten trips home leave no tick behind";
  EXPECT_EQ(journal().size(), 20u);
  if (c.icon[0] != '\0') EXPECT_FALSE(Shows(c.icon));
}

INSTANTIATE_TEST_SUITE_P(
    EachFeature, FeaturesOffTest,
    ::testing::Values(
        OffCase{"DailyReward", R"({"daily_reward_config": {"IsActive": false}})", 1, 4, "DailyRewardIconButton", true},
        OffCase{"LuckySpin", R"({"lucky_spin_config": {"IsActive": false}})", 3, 5, "LuckySpinIconButton", false},
        OffCase{"PiggyBank", R"({"piggy_bank_config": {"IsActive": false}})", 2, 6, "PiggyBankIcon", false},
        OffCase{"RoadRace", R"({"road_race_config": {"IsEnabled": false}})", 8, 5, "RoadRaceIcon", false},
        OffCase{"GoodDelivery", R"({"good_delivery_config": {"IsEnabled": false}})", 9, 12, "GoodDeliveryIcon", false},
        OffCase{"MasterPass", R"({"master_pass": {"IsActive": false}})", 7, 8, "MasterPassIconButton", false},
        OffCase{"Leagues", R"({"leagues": {"Active": false}})", 20, 10, "", false}),
    [](const ::testing::TestParamInfo<OffCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::App::Testing
