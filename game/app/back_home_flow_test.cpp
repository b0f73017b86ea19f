/*
 * Drives the walk home frame by frame with scripted events that write what they did into a
 * journal. The first tests cover the walk itself: its frames, its early ends and the play button.
 * Others ask the manager whether going home is worth it, and a parameterised suite runs one entry
 * per case to check when a feature's condition holds.
 */
#include "game/app/back_home_flow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/app/flow_test_support.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/event_daily_reward.hpp"
#include "game/features/lucky_spin/event_lucky_spin.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/master_pass/master_pass_test_support.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/gameplay/game_manager.hpp"

namespace Velmora::EventFlow::Testing {
namespace {

using DailyReward = ScriptedEvent<Features::DailyReward::EventDailyReward>;
using LuckySpin = ScriptedEvent<Features::LuckySpin::EventLuckySpin>;
using PiggyBank = ScriptedEvent<Features::PiggyBank::EventPiggyBank>;
using MasterPass = ScriptedEvent<Features::MasterPass::EventMasterPass>;
using RoadRace = ScriptedEvent<Features::RoadRace::RoadRaceTimeBasedEvent>;

// Shares one way to start a walk; the tests then move it on themselves with Step, RunFrames or
// Finish.
class BackHomeFlowTest : public FlowFixture {
 protected:
  // Returns the walk already under way: it runs up to its first wait before the caller gets the
  // task.
  engine::Task<void> Run(std::vector<EventFlowInfo> list) {
    auto config = Lists();
    config->BackHomeFlow = std::move(list);
    flow = std::make_unique<BackHomeFlow>(config, manager);
    return flow->ExecuteFlow();
  }

  // Kept in the fixture because the running coroutine still uses its flow object after Run has
  // returned. A second Run destroys the previous flow, so finish one walk before starting another.
  std::unique_ptr<BackHomeFlow> flow;
};

// With no entries the broadcast happens inside the call itself, and the one frame left is the wait
// at the end of ExecuteFlow.
TEST_F(BackHomeFlowTest, AnEmptyListMakesThePlayButtonUsableAndEndsAFrameLater) {
  engine::Task<void> run = Run({});
  EXPECT_EQ(playButton.activated, 1);
  EXPECT_FALSE(run.IsCompleted());
  Step();
  EXPECT_TRUE(run.IsCompleted());
}

TEST_F(BackHomeFlowTest, ALevelEnteredWhileAPopupWasOpenEndsTheWalkAfterThatEntry) {
  auto* game = engine::GameObject::Create("Game")->AddComponent<Gameplay::GameManager>();
  DailyReward* daily = AddEvent<DailyReward>("daily");
  // The popup stays open until ClosePopup, which holds the walk inside the first entry while the
  // level is entered.
  daily->closesAtOnce = false;
  AddEvent<LuckySpin>("wheel");
  engine::Task<void> run = Run({{EventFlowType::DailyReward, kShow}, {EventFlowType::LuckySpin, kShow}});
  RunFrames(10);
  EXPECT_EQ(playButton.activated, 0) << "the button waits for the walk";
  // The level has to be entered before the popup closes: the walk looks at it only after the
  // entry's action and the following frame.
  game->PlayGame().Forget();
  ASSERT_TRUE(game->IsEnterGame());
  daily->ClosePopup();
  Finish(run);
  EXPECT_EQ(journal(), (Journal{"daily popup", "daily closed"})) << "no wheel in this return";
  EXPECT_EQ(playButton.activated, 1);
}

TEST_F(BackHomeFlowTest, EntriesFollowEachOtherAFrameApart) {
  AddEvent<DailyReward>("daily");
  AddEvent<LuckySpin>("wheel");
  // The first entry has no action, so its frame passes with nothing in the journal. The first Step
  // then runs the daily entry and the second one the wheel.
  engine::Task<void> run =
      Run({{EventFlowType::None, kShow}, {EventFlowType::DailyReward, kStart}, {EventFlowType::LuckySpin, kStart}});
  EXPECT_TRUE(journal().empty()) << "the entry without an action still waits its frame";
  Step();
  EXPECT_EQ(journal(), Journal{"daily started"});
  Step();
  EXPECT_EQ(journal(), (Journal{"daily started", "wheel started"}));
  Finish(run);
}

// Whether going home would offer anything is asked of the back-home list as
// it stands, entry by entry, and asks nothing before the lists are read.
TEST_F(BackHomeFlowTest, GoingHomeIsWorthItWhenAnEntryOfTheListHasItsConditionNow) {
  EXPECT_FALSE(manager->ShouldGoBackHome()) << "no lists yet";
  StartFlows(R"({"OpenAppFlow": [], "OnQuitFlow": [], "OnWinFlow": [],
                 "BackHomeFlow": [{"Type": 6, "State": 4}, {"Type": 3, "State": 4}, {"Type": 1, "State": 4}]})");
  AddEvent<LuckySpin>("wheel");
  EXPECT_FALSE(manager->ShouldGoBackHome()) << "the level race has no condition, the wheel no manager";
  // Neither the list nor the event changes between the two questions, only the manager appears.
  // The changed answer therefore shows that the condition is evaluated anew on each call.
  Started<Features::LuckySpin::LuckySpinManager>("Wheel");
  EXPECT_TRUE(manager->ShouldGoBackHome()) << "the running wheel with its manager";
  EXPECT_TRUE(journal().empty()) << "asking shows nothing";
}

TEST_F(BackHomeFlowTest, AnEmptyBackHomeListIsNeverWorthGoingHomeFor) {
  // The win list holds an entry for the wheel, and both its event and its manager are set up
  // below. A lookup in the wrong list would therefore answer true.
  StartFlows(R"({"OpenAppFlow": [], "OnQuitFlow": [], "OnWinFlow": [{"Type": 3, "State": 4}], "BackHomeFlow": []})");
  AddEvent<LuckySpin>("wheel");
  Started<Features::LuckySpin::LuckySpinManager>("Wheel");
  EXPECT_FALSE(manager->ShouldGoBackHome());
}

// Stands in for a popup that breaks while open. It throws after a frame, so the failure arrives
// through the awaited action and not during the call to Run.
class FailingEvent : public Features::DailyReward::EventDailyReward {
 public:
  // Unlocked from level 1, so that a level lock does not keep the entry from reaching the throwing
  // method.
  FailingEvent() { unlockLevel = 1; }
  engine::Task<void> CheckAndShowUI() override {
    co_await engine::NextFrame();
    throw std::runtime_error("the reward popup broke");
  }
};

TEST_F(BackHomeFlowTest, AFailedEntryEndsTheWalkAndStillMakesThePlayButtonUsable) {
  events->events.push_back(std::make_unique<FailingEvent>());
  AddEvent<LuckySpin>("wheel");
  engine::Task<void> run = Run({{EventFlowType::DailyReward, kShow}, {EventFlowType::LuckySpin, kShow}});
  // Completion is awaited without looking at the result; Result then rethrows what the flow had
  // held back until after its broadcast.
  ASSERT_TRUE(engine.RunUntil([&] { return run.IsCompleted(); }, 5));
  EXPECT_THROW(run.Result(), std::runtime_error);
  EXPECT_EQ(playButton.activated, 1);
  EXPECT_TRUE(journal().empty()) << "the wheel is not offered after the failure";
}

// Declared ahead because the two types need each other: a case's arrange function takes the
// fixture, and the fixture is parameterised with the case.
class BackHomeConditionTest;
// One row of the table below: the single list entry to run, the state to set up before it and the
// journal it must leave. An empty journal means that the entry was passed over.
struct ConditionCase {
  const char* name;
  EventFlowType type;
  FlowActionState state;
  std::function<void(BackHomeConditionTest&)> arrange;
  Journal expected;
  // Lets GoogleTest print a case by its name when it fails.
  friend void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }
};

// Its helpers are public, and AddEvent and Started are made public again, because the arrange
// lambdas are not members and could not call them otherwise.
class BackHomeConditionTest : public BackHomeFlowTest, public ::testing::WithParamInterface<ConditionCase> {
 public:
  using BackHomeFlowTest::AddEvent;
  using BackHomeFlowTest::Started;
  Features::PiggyBank::PiggyBankManager* Bank() { return Started<Features::PiggyBank::PiggyBankManager>("Bank"); }
  void Wheel() { Started<Features::LuckySpin::LuckySpinManager>("Wheel"); }
  Features::DailyReward::DailyRewardManager* Daily() {
    return Started<Features::DailyReward::DailyRewardManager>("Daily");
  }
  void Level(int level) { user->SetCurrentLevel(level); }
};

// The arrangement is complete before the walk starts, since the entry's condition is read as soon
// as its action begins.
TEST_P(BackHomeConditionTest, TheConditionIsTakenBeforeTheStartStep) {
  const ConditionCase& c = GetParam();
  c.arrange(*this);
  Finish(Run({{c.type, c.state}}));
  EXPECT_EQ(journal(), c.expected);
}

using T = BackHomeConditionTest;
// Makes one win worth the bank's whole capacity, so a single call fills it. The unlock level is
// lowered to 1 first so that the win counts at the player's level.
const auto kFullBank = [](T& t) {
  auto* bank = t.Bank();
  bank->config->LevelUnlock = 1;
  bank->config->CoinPerLevel = bank->MaxCoin();
  bank->OnWin_AddPiggyBankProgress();
};

// Cases come mostly in pairs that differ in one fact. For the bank, level 6 with a stopped event
// gives a start and a popup, while level 2 against an unlock level of 3 gives neither. The false
// passed to AddEvent sets up an event that is not running yet.
INSTANTIATE_TEST_SUITE_P(
    Entries, BackHomeConditionTest,
    ::testing::Values(
        ConditionCase{"PiggyBankRunningButNotFullShowsNothing", EventFlowType::PiggyBank, kWithCondition,
                      [](T& t) { t.Bank(); t.AddEvent<PiggyBank>("bank"); }, {}},
        ConditionCase{"PiggyBankRunningAndFullTheFirstTime", EventFlowType::PiggyBank, kWithCondition,
                      [](T& t) { kFullBank(t); t.AddEvent<PiggyBank>("bank"); }, {"bank popup"}},
        ConditionCase{"PiggyBankUnlockedNotRunningIsStartedThenShown", EventFlowType::PiggyBank,
                      kStart | kWithCondition, [](T& t) { t.Level(6); t.AddEvent<PiggyBank>("bank", false); },
                      {"bank started", "bank popup"}},
        ConditionCase{"PiggyBankBelowItsUnlockLevelIsPassedOver", EventFlowType::PiggyBank, kStart | kWithCondition,
                      [](T& t) { t.Level(2); t.AddEvent<PiggyBank>("bank", false)->unlockLevel = 3; }, {}},
        ConditionCase{"LuckySpinRunningNeedsItsManager", EventFlowType::LuckySpin, kWithCondition,
                      [](T& t) { t.AddEvent<LuckySpin>("wheel"); }, {}},
        ConditionCase{"LuckySpinRunningWithItsManager", EventFlowType::LuckySpin, kWithCondition,
                      [](T& t) { t.Wheel(); t.AddEvent<LuckySpin>("wheel"); },
                      {"wheel popup"}},
        ConditionCase{"DailyRewardUnlockedTheFirstTime", EventFlowType::DailyReward, kWithCondition,
                      [](T& t) { t.Level(4); t.Daily(); t.AddEvent<DailyReward>("daily"); },
                      {"daily popup"}},
        ConditionCase{"DailyRewardAlreadyShown", EventFlowType::DailyReward, kWithCondition,
                      [](T& t) {
                        // Marks the first showing as past, which is what separates this case from
                        // the one before it.
                        t.Daily()->data->firstTimeActiveEvent = false;
                        t.AddEvent<DailyReward>("daily");
                      },
                      {}},
        ConditionCase{"MasterPassNotRunningInASeasonWindow", EventFlowType::MasterPass, kStart | kWithCondition,
                      [](T& t) {
                        // The event is not running but has an open season, so it is started and
                        // shown. The next case leaves the configuration alone and expects nothing.
                        auto* pass = t.AddEvent<MasterPass>("pass", false);
                        pass->config = Features::MasterPass::ConfigWithOpenSeason(1);
                      },
                      {"pass started", "pass popup"}},
        ConditionCase{"MasterPassWithoutASeasonWindow", EventFlowType::MasterPass, kWithCondition,
                      [](T& t) { t.AddEvent<MasterPass>("pass", false); }, {}},
        ConditionCase{"RoadRaceHasNoConditionHere", EventFlowType::RoadRace, kWithCondition,
                      [](T& t) { t.AddEvent<RoadRace>("race"); }, {}},
        ConditionCase{"RoadRaceStartsAndShows", EventFlowType::RoadRace, kStart | kShow,
                      [](T& t) { t.AddEvent<RoadRace>("race"); }, {"race started", "race popup"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::EventFlow::Testing
