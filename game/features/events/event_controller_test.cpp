/*
 * Runs the controller against real events, a real saved record and a clock that stands still, and
 * judges it by what it leaves behind: the number of tick subscriptions, the log lines and the
 * stored windows. The fixture's Start builds a controller over a list and waits for its
 * initialisation; Stop destroys it, so a Start after a Stop plays an app restart over the same
 * data folder. The tick event is static and shared by the whole process, which is why its count
 * can be compared with exact numbers only if each test begins and ends with it cleared.
 */
#include "game/features/events/event_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/io/files.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/events/standard_event.hpp"
#include "game/features/events/ui_event_icon_controller.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using namespace Velmora::Features::Events;

// Both durations stay off by default, so a window opened with this configuration never expires;
// the first test therefore expects end times on 9999-12-31.
struct TestConfig : EventConfig {
  bool IsActive = true;
};

// Replaces the standard tick with one that only notes the event's name, so ticking it changes no
// window and the order and number of ticks can be read from the list. Without a list it notes
// nothing.
class TestEvent : public StandardEvent<TestConfig> {
 public:
  explicit TestEvent(std::shared_ptr<TestConfig> config, std::vector<std::string>* ticks = nullptr)
      : StandardEvent(std::move(config)), ticks_(ticks) {}
  void OnTick() override {
    if (ticks_ != nullptr) ticks_->push_back(name);
  }

 private:
  std::vector<std::string>* ticks_;
};

// An event whose tick ends its active window, as an expiry check does.
class EndingEvent : public BaseEvent {
 public:
  EndingEvent() : BaseEvent(GameEventType::MasterPass) {}
  // Raises both end signals on every tick without looking at any window, so the controller's
  // handler removes a tick subscription while the tick event is still being invoked.
  void OnTick() override {
    ++ticks;
    OnEventEndVisible.Invoke(this);
    OnEventDeactive.Invoke(this);
  }
  int ticks = 0;
};

// Gives each call a fresh configuration; a test that keeps the pointer shares it with the event
// and can change it while the event runs.
std::shared_ptr<TestConfig> ConfigOf(GameEventType type, int unlock = 1) {
  auto config = std::make_shared<TestConfig>();
  config->Type = type;
  config->LevelUnlock = unlock;
  return config;
}

class EventControllerTest : public EngineFixture {
 protected:
  // Local 09:30:15 on 2027-03-01 (UTC+2).
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      DateTime(2027, 3, 1, 7, 30, 15, 0, engine::DateTimeKind::Utc), engine::TimeZone::FixedOffset(TimeSpan(2, 0, 0)));
  engine::ScopedDeviceClock scopedClock{clock};
  ZIDeroRor::Data::UserDataManager* users = nullptr;

  void SetUp() override {
    // Handlers left over from elsewhere would add to the counts the tests compare.
    GameUpdater::OnSecondTick.Clear();
    auto* app = engine::GameObject::Create("App");
    auto init = app->AddComponent<ZIDeroRor::Save::SaveManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    users = app->AddComponent<ZIDeroRor::Data::UserDataManager>();
  }
  void TearDown() override { GameUpdater::OnSecondTick.Clear(); }

  // A controller over the given events, started.
  EventController* Start(std::vector<std::unique_ptr<BaseEvent>> events) {
    auto* controller = engine::GameObject::Create("EventController")->AddComponent<EventController>();
    // The list has to be in place before Init, because OnInited goes through it just once.
    controller->events = std::move(events);
    engine::Task<void> init = controller->Init();
    EXPECT_TRUE(record_test::Finish(engine, init));
    init.Result();
    return controller;
  }
  // Destroys the controller (a restart of the app over the same data folder).
  void Stop(EventController* controller) {
    // By the time this returns OnDestroy has run: the tests read the tick count straight
    // afterwards and expect the controller's share to be gone.
    engine::Destroy(&controller->gameObject());
    Step();
    record_test::Drain();
  }
  template <class... Events>
  static std::vector<std::unique_ptr<BaseEvent>> List(std::unique_ptr<Events>... events) {
    // unique_ptr can only be moved and an initializer list only copies, so the entries are pushed
    // one by one, in argument order.
    std::vector<std::unique_ptr<BaseEvent>> list;
    (list.push_back(std::move(events)), ...);
    return list;
  }
};

TEST_F(EventControllerTest, AStartedStandardEventRunsToTheMaximumDateAndIsActiveAgainAfterARestart) {
  auto config = ConfigOf(GameEventType::DailyReward, 3);
  EventController* controller = Start(List(std::make_unique<TestEvent>(config)));
  auto* event = controller->GetEvent<TestEvent>(GameEventType::DailyReward);
  ASSERT_NE(event, nullptr);
  int started = 0;
  // Added after Start, so it counts only windows opened during this run, and only the second of
  // the two attempts below may raise it.
  event->OnEventStartVisible.Add(std::function<void(BaseEvent*)>([&](BaseEvent*) { ++started; }));

  users->SetCurrentLevel(2);
  auto notYet = event->TryStartEvent();
  ASSERT_TRUE(record_test::Finish(engine, notYet));
  EXPECT_FALSE(event->IsActive()) << "below its unlock level";
  users->SetCurrentLevel(3);
  auto start = event->TryStartEvent();
  ASSERT_TRUE(record_test::Finish(engine, start));
  EXPECT_TRUE(event->IsActive());
  EXPECT_TRUE(event->IsVisibleActive());
  EXPECT_EQ(started, 1);
  // One subscription comes from Wire at start-up and the second from OnEventStartActive when
  // TryStartEvent opened the window.
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 2u) << "a window opened during the run adds a tick";

  const EventTimeData* saved = controller->User()->GetTimeData(GameEventType::DailyReward);
  ASSERT_NE(saved, nullptr);
  // The record holds local wall time without an offset: 07:30:15 UTC on a clock two hours ahead is
  // written as 09:30:15.
  EXPECT_EQ(saved->StartActiveTime, "2027-03-01T09:30:15");
  EXPECT_EQ(saved->StartVisibleTime, "2027-03-01T09:30:15");
  EXPECT_EQ(saved->EndActiveTime, "9999-12-31T23:59:59");
  EXPECT_EQ(saved->ExpiredVisibleTime, "9999-12-31T23:59:59");

  // Prolonging a window that ends at the maximum holds it there.
  event->ExtendEvent(30);
  EXPECT_EQ(controller->User()->GetTimeData(GameEventType::DailyReward)->EndActiveTime, "9999-12-31T23:59:59");

  Stop(controller);
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 0u) << "a destroyed controller leaves no tick behind";
  // Level 1 is below the unlock level of 3 and nothing calls TryStartEvent again, so an active
  // event after the restart must come from the saved windows.
  users->SetCurrentLevel(1);
  controller = Start(List(std::make_unique<TestEvent>(config)));
  EXPECT_TRUE(controller->GetEvent<TestEvent>(GameEventType::DailyReward)->IsActive()) << "active without a new start";

  // The event holds this same configuration object, so the switch takes effect at once, although
  // the saved window is still open.
  config->IsActive = false;
  EXPECT_FALSE(controller->GetEvent<TestEvent>(GameEventType::DailyReward)->IsVisibleActive())
      << "the switch hides it";
}

// An event off for the player (its switch off, or below its unlock level)
// is gone: however often a trip home tries to start it, it opens no window,
// shows no icon and adds no tick.
TEST_F(EventControllerTest, AnEventOffForThePlayerStartsNothingShowsNoIconAndAddsNoTick) {
  struct Case {
    const char* name;
    bool switchedOn;
    int level;
    std::size_t ticks;  // the controller's ticks however often it is tried
  };
  // Each case fails one condition only. Level 5 passes the unlock level of 3, so the switch alone
  // stops the first event, and AddTick gives it no tick. The second is switched on but at level 2,
  // so it keeps the one tick from Wire and gains none over ten attempts.
  for (const Case c : {Case{"SwitchedOff", false, 5, 0}, Case{"BelowItsUnlockLevel", true, 2, 1}}) {
    auto config = ConfigOf(GameEventType::PiggyBank, 3);
    config->IsActive = c.switchedOn;
    users->SetCurrentLevel(c.level);
    auto event = std::make_unique<TestEvent>(config);
    event->EventIcon = engine::MakeTemplate<BaseEventIcon>("PiggyIcon");
    EventController* controller = Start(List(std::move(event)));
    auto* icons = engine::GameObject::CreateUI("Icons")->AddComponent<UIEventIconController>();
    icons->Init();
    auto* held = controller->GetEvent<TestEvent>(GameEventType::PiggyBank);
    for (int trip = 0; trip < 10; ++trip) {
      auto start = held->TryStartEvent();
      ASSERT_TRUE(record_test::Finish(engine, start)) << c.name;
    }
    // This goes straight to the icon controller without trying to start the event, so the icon has
    // to stay away even when showing it is requested directly.
    if (!c.switchedOn) controller->ForceSetVisible(GameEventType::PiggyBank, true);
    EXPECT_FALSE(held->IsActive()) << c.name;
    EXPECT_EQ(icons->GetEventIcon(GameEventType::PiggyBank), nullptr) << c.name;
    EXPECT_EQ(GameUpdater::OnSecondTick.Count(), c.ticks) << c.name;
    // Both controllers go before the next case, which creates its own pair and counts ticks from
    // zero.
    engine::DestroyImmediate(&icons->gameObject());
    Stop(controller);
  }
}

TEST_F(EventControllerTest, EmptyEntriesAreSkippedAndLookupsAreChecked) {
  // The empty entry is a typed pointer because List deduces its types from unique_ptr arguments,
  // which a plain nullptr would not allow. Index 0 and index 3 share a type: both are initialised,
  // but a lookup stops at index 0.
  EventController* controller = Start(List(std::make_unique<TestEvent>(ConfigOf(GameEventType::LuckySpin)),
                                           std::unique_ptr<TestEvent>(), std::make_unique<EndingEvent>(),
                                           std::make_unique<TestEvent>(ConfigOf(GameEventType::LuckySpin))));
  EXPECT_TRUE(log.Contains("offer is null at index: 1"));
  EXPECT_TRUE(log.Contains("Init EventLuckySpin"));
  EXPECT_TRUE(log.Contains("Init EventMasterPass"));
  EXPECT_TRUE(controller->events[0]->IsInited);
  EXPECT_TRUE(controller->events[3]->IsInited);
  EXPECT_EQ(controller->GetEvent<TestEvent>(GameEventType::LuckySpin), controller->events[0].get()) << "the first wins";

  EXPECT_EQ(controller->GetEvent<TestEvent>(GameEventType::PiggyBank), nullptr);
  EXPECT_TRUE(log.Contains("Cannot get Event of type: PiggyBank"));
  EXPECT_EQ(controller->GetEvent<TestEvent>(GameEventType::MasterPass), nullptr) << "an entry of another class";
  EXPECT_TRUE(log.ContainsPart("The Event of type MasterPass is not a"));
  EXPECT_FALSE(controller->HasEvent(GameEventType::RoadRace));
  controller->ForceSetVisible(GameEventType::RoadRace, true);  // no such event, no icon controller: nothing
}

TEST_F(EventControllerTest, ADamagedRecordIsKeptAsideAndTheEventsStartFromNoWindows) {
  const std::string path = ZIDeroRor::Data::data_store::FilePathOf("UserEvent");
  // Written before Start, since the controller loads the record once, during its initialisation.
  ASSERT_TRUE(engine::WriteFileAtomic(path, engine::Bytes{'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'c', 'o', 'r', 'd'}).Ok());
  EventController* controller = Start(List(std::make_unique<TestEvent>(ConfigOf(GameEventType::PiggyBank))));
  EXPECT_TRUE(log.ContainsPart("Cannot load UserEvent"));
  EXPECT_TRUE(controller->User()->TimeDatas.empty());
  EXPECT_FALSE(controller->events[0]->IsActive());
  EXPECT_TRUE(controller->events[0]->IsInited);
  // Looks for the marker anywhere in a file name, so the test does not depend on the rest of the
  // name.
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
    keptAside |= entry.path().filename().string().find(".damaged-") != std::string::npos;
  EXPECT_TRUE(keptAside);
}

TEST_F(EventControllerTest, AnEventThatEndsMidTickNeitherSkipsNorBreaksTheOthers) {
  std::vector<std::string> ticks;
  auto ending = std::make_unique<EndingEvent>();
  EndingEvent* ender = ending.get();
  auto after = std::make_unique<TestEvent>(ConfigOf(GameEventType::LuckySpin), &ticks);
  EventController* controller = Start(List(std::move(ending), std::move(after)));
  // Raised by hand: the controller reacts to the signal alone, with no window behind it. That
  // makes two ticks for this event and one for the later event, three in all.
  ender->OnEventStartActive.Invoke(ender);  // opened during the run: ticked twice
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 3u);

  // The ending event's first tick removes its newest subscription, which has not run yet but still
  // runs in this round; that second run removes the remaining one. So it ticks twice, and only the
  // later event's subscription is left.
  GameUpdater::OnSecondTick.Invoke();
  EXPECT_EQ(ender->ticks, 2) << "both subscriptions run in the tick that ends it";
  EXPECT_EQ(ticks, std::vector<std::string>{"EventLuckySpin"}) << "the later event still ticks";
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 1u) << "both of its subscriptions are gone";
  GameUpdater::OnSecondTick.Invoke();
  EXPECT_EQ(ender->ticks, 2);
  EXPECT_EQ(ticks.size(), 2u);
  // The ending event's wiring has no ticks left by now, and teardown must cope with that as well
  // as remove the other event's last one.
  Stop(controller);
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 0u);
}

TEST_F(EventControllerTest, ARecordResetWithoutASaveLeavesTheSavedWindowsForTheNextRun) {
  auto config = ConfigOf(GameEventType::PiggyBank);
  EventController* controller = Start(List(std::make_unique<TestEvent>(config)));
  controller->events[0]->StartEvent();
  // Overwrites the window with default times, which are stored as year 1. That value is easy to
  // tell from the 9999 end a fresh start would write, so the next StartEvent shows whether it
  // touched an existing window.
  controller->User()->SetActiveTime(GameEventType::PiggyBank, EventTime{});  // one entry per type
  EXPECT_EQ(controller->User()->TimeDatas.size(), 1u);
  controller->events[0]->StartEvent();  // windows that exist stay as they are
  EXPECT_EQ(controller->User()->GetTimeData(GameEventType::PiggyBank)->EndActiveTime, "0001-01-01T00:00:00");
  // This window opens at midnight of the clock's own day and never ends, so it contains 09:30:15
  // and counts as active after the restart.
  controller->User()->SetActiveTime(GameEventType::PiggyBank, EventTime{DateTime(2027, 3, 1), DateTime::MaxValue()});
  controller->User()->Save();
  // Comes after Save, so memory and file now differ: the window is gone here, while the next run
  // still loads it.
  controller->ResetEventTimeData(GameEventType::PiggyBank);
  EXPECT_FALSE(controller->User()->GetEventActiveTime(GameEventType::PiggyBank).has_value());
  Stop(controller);
  controller = Start(List(std::make_unique<TestEvent>(config)));
  EXPECT_TRUE(controller->events[0]->IsActive());
}

}  // namespace
