/*
 * Runs the app-open walk over scripted events and offers and checks what they did, and in which
 * order, from a journal read out of the log. The fixture starts the controllers that the entries
 * reach; Run builds a new flow from a given list and keeps it, and Finish steps frames until the
 * task is done. The cases cover the start, show and condition flags, waiting for popups, absent
 * features and the single run. A second fixture adds screens and a running league for the
 * leaderboard entry.
 */
#include "game/app/open_app_flow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tasks/completion_source.hpp"
#include "game/app/event_flow_manager.hpp"
#include "game/app/flow_test_support.hpp"
#include "engine/time/device_clock.hpp"
#include "game/app/popups.hpp"
#include "game/app/scroll_screen_home.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/event_daily_reward.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/leagues/scroll_screen_leader_board.hpp"
#include "game/features/lucky_spin/event_lucky_spin.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/offers/offer_controller.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/menu_bar.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::EventFlow {
namespace {

using Features::Events::EventController;
using Features::Offers::OfferController;
using Features::Offers::OfferType;
using ZIDeroRor::UI::BaseUIManager;
using Testing::kShow;
using Testing::kStart;
using Testing::kWithCondition;
using Testing::Journal;
using Testing::Note;
using Testing::ScriptedEvent;
using DailyReward = ScriptedEvent<Features::DailyReward::EventDailyReward>;
using LuckySpin = ScriptedEvent<Features::LuckySpin::EventLuckySpin>;

// An offer that notes its calls and whose popup can be switched on. CheckAndShowOffer completes at
// once and answers whether a popup showed; the flow blocks input only when the answer is true.
class ScriptedOffer : public Features::Offers::BaseOffer {
 public:
  ScriptedOffer() : BaseOffer(std::make_shared<ZIDeroRor::Offers::OfferConfig>()) {
    Config->Type = OfferType::RemoveAdsBundle;
  }
  bool showsPopup = false;

  bool TryStartOffer(bool fromInit) override {
    Note(std::string("offer started") + (fromInit ? " at app open" : ""));
    return true;
  }
  engine::Task<bool> CheckAndShowOffer() override {
    if (showsPopup) Note("offer popup");
    return engine::FromResult(showsPopup);
  }
};

// The managers the open-app flow reaches, started.
class OpenAppFlowTest : public EngineFixture {
 protected:
  void SetUp() override {
    // A player on level 1: the flows pass over a feature not unlocked yet.
    engine::GameObject::Create("User")->AddComponent<ZIDeroRor::Data::UserDataManager>()->SetCurrentLevel(1);
    ui = Started<BaseUIManager>("UI");
    events = Started<EventController>("Events");
    offers = Started<OfferController>("Offers");
    Started<Features::DailyReward::DailyRewardManager>("DailyReward");
    Started<Features::LuckySpin::LuckySpinManager>("LuckySpin");
    // Only added, without Init: each test hands it to a flow of its own.
    manager = engine::GameObject::Create("Flows")->AddComponent<EventFlowManager>();
    // Drops the lines of the start-up, because the journal is read from this same log.
    log.Clear();
  }

  // Gives the component an object of its own and steps frames until its Init is done. An Init that
  // misses the limit fails the test, but the component is still returned.
  template <class T>
  T* Started(const char* name) {
    T* component = engine::GameObject::Create(name)->AddComponent<T>();
    engine::Task<void> init = component->Init();
    EXPECT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
    return component;
  }

  // The controller takes ownership; the returned pointer is good only while the event stays in its
  // list. A visible event gets a window from now until a day later, and another keeps its default
  // time.
  template <class Event>
  Event* AddEvent(std::string name, bool visible = true) {
    auto event = std::make_unique<Event>(std::move(name));
    const engine::DateTime now = engine::DeviceClock::Current()->Now();
    if (visible) event->visibleTime = Features::Events::EventTime{now, now.AddDays(1)};
    Event* held = event.get();
    events->events.push_back(std::move(event));
    return held;
  }

  // The flow is kept in a field, since its coroutine goes on after this returns. Each call
  // replaces the flow before it, so an earlier run must be over by then.
  engine::Task<void> Run(std::vector<EventFlowInfo> list) {
    auto config = std::make_shared<EventFlowConfig>();
    config->OpenAppFlow = std::move(list);
    flow = std::make_unique<OpenAppFlow>(config, manager);
    return flow->ExecuteFlow();
  }

  void Finish(const engine::Task<void>& task) {
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 5));
    // Brings out an exception that the flow ended with; completion alone would not show it.
    task.Result();
  }

  // Turns the info log into the list that the tests compare. The line "[scripted] daily popup"
  // loses its 11 leading characters and becomes "daily popup", the two Block lines become
  // "blocked" and "unblocked", and other lines are left out.
  Journal journal() const {
    Journal seen;
    for (const std::string& text : log.Texts(engine::LogLevel::Info)) {
      if (text.rfind("[scripted] ", 0) == 0) seen.push_back(text.substr(11));
      if (text == "Block: True") seen.push_back("blocked");
      if (text == "Block: False") seen.push_back("unblocked");
    }
    return seen;
  }

  BaseUIManager* ui = nullptr;
  EventController* events = nullptr;
  OfferController* offers = nullptr;
  EventFlowManager* manager = nullptr;
  std::unique_ptr<OpenAppFlow> flow;
};

struct FlagCase {
  const char* name;
  FlowActionState state;
  bool visible;  // the daily reward's condition
  Journal expected;
  friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

class OpenAppFlowFlagTest : public OpenAppFlowTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(OpenAppFlowFlagTest, AnEventEntryStartsAndShowsAsItsFlagsAndTheConditionSay) {
  const FlagCase& c = GetParam();
  AddEvent<DailyReward>("daily", c.visible);
  Finish(Run({{EventFlowType::DailyReward, c.state}}));
  EXPECT_EQ(journal(), c.expected);
}

// The start, the plain show and the conditional show act independently. kShow does not look at the
// condition, so it shows and blocks even with visible false, where kWithCondition does nothing.
// With both show flags and a condition that holds, the popup comes up twice, each time with its
// own block.
INSTANTIATE_TEST_SUITE_P(
    Flags, OpenAppFlowFlagTest,
    ::testing::Values(
        FlagCase{"NoFlags", FlowActionState{}, true, {}},
        FlagCase{"StartOnlyNeverBlocks", kStart, true, {"daily started"}},
        FlagCase{"ShowBlocksEvenWhenNothingIsVisible", kShow, false, {"daily popup", "blocked", "unblocked"}},
        FlagCase{"StartThenShow", kStart | kShow, true, {"daily started", "daily popup", "blocked", "unblocked"}},
        FlagCase{"ConditionFailsShowsNothing", kWithCondition, false, {}},
        FlagCase{"ConditionHolds", kWithCondition, true, {"daily popup", "blocked", "unblocked"}},
        FlagCase{"BothShowFlagsShowTwice",
                 kShow | kWithCondition,
                 true,
                 {"daily popup", "blocked", "unblocked", "daily popup", "blocked", "unblocked"}}));

TEST_F(OpenAppFlowTest, TheNextEntryWaitsUntilThePopupHasClosedAndTheInputBlockHasPassed) {
  DailyReward* daily = AddEvent<DailyReward>("daily");
  daily->closesAtOnce = false;
  AddEvent<LuckySpin>("wheel");
  engine::Task<void> run = Run({{EventFlowType::DailyReward, kShow}, {EventFlowType::LuckySpin, kShow}});

  // Two seconds, far longer than the input block, so it is the open popup that holds the wheel
  // back.
  RunFrames(120);
  EXPECT_EQ(journal(), Journal{"daily popup"}) << "the wheel waits while the daily reward is open";
  daily->ClosePopup();
  RunFrames(17);  // 283 ms of the 300
  EXPECT_TRUE(ui->IsBlocked());
  // The block is the latest note, so the wheel's entry has not begun while input is still blocked.
  EXPECT_EQ(journal().back(), "blocked");
  Finish(run);
  EXPECT_EQ(journal(), (Journal{"daily popup", "daily closed", "blocked", "unblocked", "wheel popup", "blocked",
                              "unblocked"}));
}

// A feature whose event the build does not configure is off for the player:
// its entry completes at once, without a show's input block.
TEST_F(OpenAppFlowTest, AnEventTheBuildDoesNotConfigureIsPassedOverAndTheWalkGoesOn) {
  // The list names a piggy bank, for which no event is added, ahead of the wheel; what the journal
  // holds is the wheel's show and block alone.
  AddEvent<LuckySpin>("wheel");
  Finish(Run({{EventFlowType::PiggyBank, kStart | kShow}, {EventFlowType::LuckySpin, kShow}}));
  EXPECT_EQ(log.Count("Cannot get Event of type: PiggyBank"), 0);
  EXPECT_EQ(journal(), (Journal{"wheel popup", "blocked", "unblocked"}));
}

TEST_F(OpenAppFlowTest, AControllerThatHasNotFinishedItsStartIsNeverCalled) {
  // The controller of a start that failed before it: present, not started.
  engine::Destroy(&events->gameObject());
  // Lets a frame pass after the destruction before a new controller is added. The events field
  // still points at the old one, so the rest of the test uses fresh.
  Step();
  auto* fresh = engine::GameObject::Create("Events")->AddComponent<EventController>();
  // Put into the list directly, since AddEvent would write to the destroyed controller.
  fresh->events.push_back(std::make_unique<DailyReward>("daily"));
  Finish(Run({{EventFlowType::DailyReward, kStart | kShow}}));
  EXPECT_TRUE(journal().empty()) << "no start or popup of a half-started controller: its features are off";
}

TEST_F(OpenAppFlowTest, AnOfferBlocksInputOnlyWhenItsPopupShowed) {
  auto offer = std::make_unique<ScriptedOffer>();
  ScriptedOffer* held = offer.get();
  offers->AddOffer(std::move(offer));
  Finish(Run({{EventFlowType::OfferRemoveAdsBundle, kStart | kShow | kWithCondition}}));
  EXPECT_EQ(journal(), Journal{"offer started at app open"}) << "no condition at app open: one show, no popup";

  // The same offer is walked again by a new flow; clearing the log leaves the second run alone in
  // the journal.
  log.Clear();
  held->showsPopup = true;
  Finish(Run({{EventFlowType::OfferRemoveAdsBundle, kShow}}));
  EXPECT_EQ(journal(), (Journal{"offer popup", "blocked", "unblocked"}));
}

// One list is empty, and the other holds four entries that come to nothing, among them a type
// number cast from 99 and a master pass whose manager was not started. None of them takes a frame
// of its own, so both lists need just the frame that ends the walk.
TEST_F(OpenAppFlowTest, EntriesWithoutAnActionAndAnEmptyListEndAfterOneFrame) {
  for (const std::vector<EventFlowInfo>& list :
       {std::vector<EventFlowInfo>{},
        std::vector<EventFlowInfo>{{EventFlowType::None, kShow},
                                   {EventFlowType::OfferSuperValuePack, kShow},
                                   {static_cast<EventFlowType>(99), kShow},
                                   {EventFlowType::MasterPass, kShow | kWithCondition}}}) {
    engine::Task<void> run = Run(list);
    // The walk is already through its list here and waits for that closing frame.
    EXPECT_FALSE(run.IsCompleted());
    Step();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(journal().empty());
  }
}

TEST_F(OpenAppFlowTest, AnEndedSeasonWithFinalRewardsPendingTakesOneFrameShowsNothingAndKeepsTheFlag) {
  auto* pass = Started<Features::MasterPass::MasterPassManager>("MasterPass");
  pass->data->State = Features::MasterPass::Status::Ended;
  pass->data->ShouldShowFinalRewards = true;
  AddEvent<ScriptedEvent<Features::MasterPass::EventMasterPass>>("pass");
  engine::Task<void> run = Run({{EventFlowType::MasterPass, kWithCondition}});
  // The entry's condition holds, so the empty journal below cannot be put down to a failed
  // condition.
  ASSERT_TRUE(flow->CheckConfigCondition(EventFlowType::MasterPass));
  RunFrames(3);
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_TRUE(journal().empty()) << "the final rewards wait for the screen's first opening";
  EXPECT_TRUE(pass->data->ShouldShowFinalRewards) << "left as it was";
}

TEST_F(OpenAppFlowTest, TheFlowRunsOncePerLaunch) {
  AddEvent<DailyReward>("daily");
  Finish(Run({{EventFlowType::DailyReward, kShow}}));
  // The first run dropped the action table, so this call returns before its first wait and is
  // complete at once.
  engine::Task<void> again = flow->ExecuteFlow();
  EXPECT_TRUE(again.IsCompleted());
  EXPECT_EQ(journal(), (Journal{"daily popup", "blocked", "unblocked"}));
}

}  // namespace
}  // namespace Velmora::EventFlow

namespace Velmora::EventFlow {
namespace {

using Features::Leagues::LeaguesManager;
using Features::Leagues::ScrollScreenLeaderBoard;
using ZIDeroRor::UI::MenuBar;

// The strip of the home and leaderboard screens under a menu bar whose
// leaderboard tab opens its screen, and a league that runs.
class OpenAppLeagueTest : public OpenAppFlowTest {
 protected:
  void SetUp() override {
    // The templates come first, because SpawnScrollScreens below needs them to build the screens.
    RegisterStrip<App::ScrollScreenHome>();
    RegisterStrip<ScrollScreenLeaderBoard>();
    OpenAppFlowTest::SetUp();
    ui->menuBar = engine::GameObject::CreateUI("MenuBar", &ui->MyCanvas()->gameObject())->AddComponent<MenuBar>();
    ui->SpawnScrollScreens(ZIDeroRor::UI::ScrollScreenType::HomeScreen);
    // These hooks are static: both league checks answer yes, and the third opens the leaderboard
    // on this test's UI. TearDown must clear them, since the third captures this fixture.
    MenuBar::features.leaguesConfigActive = [] { return true; };
    MenuBar::features.leaguesUnlocked = [] { return true; };
    MenuBar::features.showLeaderBoard = [this] { ui->ShowScrollScreen<ScrollScreenLeaderBoard>(); };
    leagues = Started<LeaguesManager>("Leagues");
    leagues->isActive = true;
    // The base fixture left the player on level 1, where the league could still be locked.
    ZIDeroRor::Data::UserDataManager::Instance()->SetCurrentLevel(leagues->LevelUnlock);  // unlocked
    RunFrames(2);
  }
  void TearDown() override {
    MenuBar::features = {};
    engine::Templates::Clear();
  }

  template <class T>
  static void RegisterStrip() {
    BaseUIManager::RegisterTemplate<T>(ZIDeroRor::UI::UIType::ScrollScreen, [](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::CreateUI(BaseUIManager::ClassName<T>(), parent);
      object->AddComponent<engine::CanvasGroup>();
      object->AddComponent<T>();
      return object;
    });
  }
  // False both for a screen that does not exist and for one that is hidden.
  bool LeaderBoardShows() const {
    auto* screen = ui->GetExistScrollScreen<ScrollScreenLeaderBoard>();
    return screen != nullptr && !screen->IsHide();
  }
  engine::DateTime Now() const { return engine::DeviceClock::Current()->Now(); }

  LeaguesManager* leagues = nullptr;
};

TEST_F(OpenAppLeagueTest, AtTheWeeksEndTheLeaderboardComesUpAndTheFlowWaitsUntilThePlayerLeavesIt) {
  // A minute in the past, so the ranking week has ended and the leaderboard is due.
  leagues->endRankTime = Now().AddMinutes(-1);
  engine::Task<void> run = Run({{EventFlowType::League, FlowActionState{}}});
  // Five frames are about 83 ms, just under the 100 ms wait.
  RunFrames(5);
  EXPECT_FALSE(LeaderBoardShows()) << "not before 100 ms";
  engine.RunFor(1.0);
  EXPECT_TRUE(LeaderBoardShows());
  // The longer stay shows that the wait has no short time limit of its own.
  engine.RunFor(5.0);
  EXPECT_FALSE(run.IsCompleted()) << "the flow waits while the leaderboard is up";
  // Going home hides the leaderboard, and that is what lets the flow finish.
  ui->ShowScrollScreen<App::ScrollScreenHome>();
  Finish(run);
  EXPECT_FALSE(LeaderBoardShows());
}

TEST_F(OpenAppLeagueTest, BeforeTheWeeksEndOrWithoutARunningLeagueNothingHappens) {
  leagues->endRankTime = Now().AddMinutes(1);
  engine::Task<void> run = Run({{EventFlowType::League, kShow}});
  // One step is the frame that ends the walk, so the league entry itself took no time.
  Step();
  EXPECT_TRUE(run.IsCompleted()) << "no 100 ms wait";

  // The week is now over but the league is not running, so this half checks the other condition
  // alone.
  leagues->endRankTime = Now().AddMinutes(-1);
  leagues->isActive = false;
  run = Run({{EventFlowType::League, kShow}});
  Finish(run);
  EXPECT_FALSE(LeaderBoardShows());
}

}  // namespace
}  // namespace Velmora::EventFlow
