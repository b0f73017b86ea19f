/*
 * Takes the daily event through two starts of the app, with a restart between them. The fixture
 * holds what outlasts a restart: a manual clock, the save manager and the user data manager on the
 * "App" object. Start and Stop make and destroy just the event controller, so the second
 * controller finds the level and event window that the first run left. The test first starts the
 * event by hand at its unlock level, then expects it to run from the saved window alone and to
 * give its icon.
 */
#include "game/features/daily_reward/event_daily_reward.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/daily_reward/daily_reward_icon.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/events/ui_event_icon_controller.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using namespace Velmora::Features;
using Events::EventController;
using Events::GameEventType;

class EventDailyRewardTest : public EngineFixture {
 protected:
  // The clock is set by hand, so the event's windows do not depend on the day the test runs.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime(2026, 12, 21, 8, 0, 0, 0, engine::DateTimeKind::Utc), engine::TimeZone::Utc());
  // Declared after clock because members are initialised in declaration order and this one takes
  // the clock.
  engine::ScopedDeviceClock scoped{clock};
  ZIDeroRor::Data::UserDataManager* users = nullptr;

  void SetUp() override {
    // The tick event is static, so listeners left by one test would otherwise still be called in
    // the next; TearDown clears it for the same reason.
    GameUpdater::OnSecondTick.Clear();
    RealTimeUtility::Reset();
    auto* app = engine::GameObject::Create("App");
    auto init = app->AddComponent<ZIDeroRor::Save::SaveManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    users = app->AddComponent<ZIDeroRor::Data::UserDataManager>();
  }
  void TearDown() override {
    GameUpdater::OnSecondTick.Clear();
    RealTimeUtility::Reset();
  }

  // A start of the app: a controller over the daily event, initialised.
  EventController* Start() {
    auto* controller = engine::GameObject::Create("EventController")->AddComponent<EventController>();
    controller->events.push_back(std::make_unique<DailyReward::EventDailyReward>());
    engine::Task<void> init = controller->Init();
    EXPECT_TRUE(record_test::Finish(engine, init));
    return controller;
  }
  // The app goes; the managers go with the controller's object.
  void Stop(EventController* controller) {
    // The "App" object stays, so this stands for a restart with the player's data kept.
    engine::Destroy(&controller->gameObject());
    Step();
    record_test::Drain();
  }
};

TEST_F(EventDailyRewardTest, StartedAtItsUnlockLevelItSpawnsBothManagersAndAfterARestartRunsWithItsIconAtOnce) {
  EventController* controller = Start();
  auto* event = controller->GetEvent<DailyReward::EventDailyReward>(GameEventType::DailyReward);
  ASSERT_NE(event, nullptr);
  EXPECT_FALSE(DailyReward::DailyRewardManager::HasInstance()) << "not started yet";
  EXPECT_TRUE(log.ContainsPart("[DAILY QUEST MANAGER and DAILY REWARD MANAGER] has not been initialized."));

  // Exactly the unlock level, the lowest at which the event may start.
  users->SetCurrentLevel(event->config->LevelUnlock);
  auto start = event->TryStartEvent();
  ASSERT_TRUE(record_test::Finish(engine, start));
  EXPECT_TRUE(event->IsVisibleActive());
  EXPECT_TRUE(DailyReward::DailyRewardManager::HasInstance());
  EXPECT_TRUE(DailyReward::DailyQuestManager::HasInstance());
  const Events::EventTimeData* saved = controller->User()->GetTimeData(GameEventType::DailyReward);
  ASSERT_NE(saved, nullptr);
  // The saved active window ends at the calendar's last second, so it is still open at the second
  // start.
  EXPECT_EQ(saved->EndActiveTime, "9999-12-31T23:59:59");
  Stop(controller);
  EXPECT_FALSE(DailyReward::DailyRewardManager::HasInstance());

  // No TryStartEvent this time: Init alone has to bring both managers back.
  controller = Start();
  EXPECT_TRUE(DailyReward::DailyRewardManager::HasInstance()) << "the saved window runs the event at start-up";
  EXPECT_TRUE(DailyReward::DailyQuestManager::HasInstance());
  auto* home = engine::GameObject::CreateUI("Home");
  auto* icons = home->AddComponent<Events::UIEventIconController>();
  // Both columns are in place before Init, and the icon is expected in the right one.
  icons->LeftHolder = engine::GameObject::CreateUI("Left", home);
  icons->RightHolder = engine::GameObject::CreateUI("Right", home);
  icons->Init();
  auto* icon = dynamic_cast<DailyReward::DailyRewardIcon*>(icons->GetEventIcon(GameEventType::DailyReward));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->gameObject().transform().parent(), &icons->RightHolder->transform());
  EXPECT_NE(icon->ClickOpenButton.get(), nullptr);
}

}  // namespace
