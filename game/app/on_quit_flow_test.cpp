/*
 * Tests the after-quit walk alone and then its hand-over to the back-home flow. Scripted events
 * write what they do to a journal that the tests compare, while log lines and a count of
 * play-button broadcasts show how far a run got. OnQuitFlowTest builds a flow straight from a
 * list; the AfterQuitTest cases start the manager from JSON lists and go through
 * AfterQuitThenBackHome.
 */
#include "game/app/on_quit_flow.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/app/flow_test_support.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/event_daily_reward.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/gameplay/game_manager.hpp"

namespace Velmora::EventFlow::Testing {
namespace {

using Features::RoadRace::RoadRaceManager;
using RoadRace = ScriptedEvent<Features::RoadRace::RoadRaceTimeBasedEvent>;

class OnQuitFlowTest : public FlowFixture {
 protected:
  engine::Task<void> Run(std::vector<EventFlowInfo> list) {
    auto config = Lists();
    config->OnQuitFlow = std::move(list);
    // Held by the fixture, because the returned task goes on using the flow after this method has
    // ended.
    flow = std::make_unique<OnQuitFlow>(config, manager);
    return flow->ExecuteFlow();
  }

  std::unique_ptr<OnQuitFlow> flow;
};

struct RaceCase {
  const char* name;
  bool losePopupShown;
  bool rewardClaimed;
  int level;
  Journal expected;
  friend void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }
};

class OnQuitRaceTest : public OnQuitFlowTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(OnQuitRaceTest, TheRaceIsShownOnlyWhileItCanStillBeOffered) {
  const RaceCase& c = GetParam();
  auto* race = Started<RoadRaceManager>("Race");
  race->eventConfig->LevelUnlock = 5;
  race->eventData->isShowedPopupLoseGame = c.losePopupShown;
  race->eventData->isClaimed = c.rewardClaimed;
  user->SetCurrentLevel(c.level);
  AddEvent<RoadRace>("race");
  // No daily reward event is added, so the second entry leaves nothing in the journal but still
  // logs that the walk goes on.
  Finish(Run({{EventFlowType::RoadRace, kWithCondition}, {EventFlowType::DailyReward, kShow}}));
  EXPECT_EQ(journal(), c.expected);
  EXPECT_EQ(log.Count("shouldContinue True"), 2) << "one line after each entry";
  EXPECT_EQ(playButton.activated, 0) << "the after-quit run broadcasts nothing";
}

// Level 5 equals LevelUnlock and still offers the race. Each later row changes a single value of
// the first.
INSTANTIATE_TEST_SUITE_P(Race, OnQuitRaceTest,
                         ::testing::Values(RaceCase{"Offered", false, false, 5, {"race popup"}},
                                           RaceCase{"AfterItsLosePopup", true, false, 5, {}},
                                           RaceCase{"AfterItsRewardWasClaimed", false, true, 5, {}},
                                           RaceCase{"BelowItsUnlockLevel", false, false, 4, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnQuitFlowTest, ALevelEnteredDuringAnEntryEndsTheWalk) {
  auto* game = engine::GameObject::Create("Game")->AddComponent<Gameplay::GameManager>();
  RoadRace* race = AddEvent<RoadRace>("race");
  // Keeps the popup open, so the level is entered while the first entry is still awaited.
  race->closesAtOnce = false;
  engine::Task<void> run = Run({{EventFlowType::RoadRace, kShow}, {EventFlowType::None, kShow}});
  RunFrames(5);
  game->PlayGame().Forget();
  race->ClosePopup();
  Finish(run);
  EXPECT_EQ(log.Count("shouldContinue True"), 1) << "the second entry is not reached";
}

// The two steps of a quit, through the manager's own lists.
using AfterQuitTest = FlowFixture;

class FailingRace : public Features::RoadRace::RoadRaceTimeBasedEvent {
 public:
  // Throws after a frame, so the failure arrives while the flow is already waiting on the entry.
  engine::Task<void> CheckAndShowUI() override {
    co_await engine::NextFrame();
    throw std::runtime_error("the race popup broke");
  }
};

TEST_F(AfterQuitTest, TheBackHomeRunFollowsTheAfterQuitRunAndEndsWithAUsablePlayButton) {
  // The race stands in both lists with different states, so the journal tells the runs apart: the
  // popup is from the after-quit run, the start from the back-home run.
  StartFlows(R"({"OpenAppFlow": [], "OnWinFlow": [],
                 "OnQuitFlow": [{"Type": 8, "State": 2}], "BackHomeFlow": [{"Type": 8, "State": 1}]})");
  AddEvent<RoadRace>("race");
  engine::Task<void> quit = AfterQuitThenBackHome();
  Finish(quit);
  EXPECT_EQ(playButton.activated, 0) << "the back-home run is started, not awaited";
  RunFrames(3);
  EXPECT_EQ(journal(), (Journal{"race popup", "race started"}));
  EXPECT_EQ(playButton.activated, 1);
}

TEST_F(AfterQuitTest, AFailedAfterQuitRunStartsNoBackHomeRunButLeavesAUsablePlayButton) {
  StartFlows(R"({"OpenAppFlow": [], "OnWinFlow": [],
                 "OnQuitFlow": [{"Type": 8, "State": 2}], "BackHomeFlow": [{"Type": 1, "State": 1}]})");
  events->events.push_back(std::make_unique<FailingRace>());
  // Gives the back-home list an event to act on, so that an empty journal means that run did not
  // begin.
  AddEvent<ScriptedEvent<Features::DailyReward::EventDailyReward>>("daily");
  engine::Task<void> quit = AfterQuitThenBackHome();
  ASSERT_TRUE(engine.RunUntil([&] { return quit.IsCompleted(); }, 5));
  EXPECT_THROW(quit.Result(), std::runtime_error) << "the quit popup hears the failure";
  RunFrames(3);
  EXPECT_TRUE(journal().empty()) << "no back-home run";
  EXPECT_EQ(playButton.activated, 1);
}

}  // namespace
}  // namespace Velmora::EventFlow::Testing
