/*
 * Plays the after-win flow against scripted events, popups and tutorials, and checks what the
 * player would notice: the journal of notes, the screens left up and the interstitials logged. A
 * test arranges its level, managers and events first, because the run reads them as it goes. The
 * list then comes in one of two ways: through the manager's own lists, or through a flow that the
 * fixture builds and keeps. Where an entry should hold the flow, the test advances some frames,
 * checks that the task is still open, hides the screen and only then finishes the task.
 */
#include "game/app/after_win_flow.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/time/device_clock.hpp"
#include "game/app/flow_test_support.hpp"
#include "game/app/popups.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/event_daily_reward.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/leagues/popup_leagues_unlock.hpp"
#include "game/features/leagues/scroll_screen_leader_board.hpp"
#include "game/features/lucky_spin/event_lucky_spin.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/master_pass/master_pass_test_support.hpp"
#include "game/features/master_pass/screen_master_pass.hpp"
#include "game/features/offers/offer_remove_ads_bundle.hpp"
#include "game/features/offers/popup_remove_ads_bundle.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/gameplay/level_events.hpp"
#include "game/tutorials/tutorial_task_test_support.hpp"
#include "kit/ui/menu_bar.hpp"
#include "kit/services/ads_test_support.hpp"

namespace Velmora::EventFlow::Testing {
namespace {

using Features::LuckySpin::PopupLuckySpin;
using Features::Offers::OfferRemoveAdsBundle;
using Features::Offers::PopupRemoveAdsBundle;
using ZIDeroRor::Offers::OfferConfig;
using Tutorials::TutorialSystem;
using Tutorials::TutorialType;
using ZIDeroRor::UI::UIType;
using LuckySpin = ScriptedEvent<Features::LuckySpin::EventLuckySpin>;

// The template is a bare object with nothing but the popup component, so a test that shows a popup
// this way cannot count on child objects such as texts or buttons.
template <class Popup>
void RegisterPopup() {
  ZIDeroRor::UI::BaseUIManager::RegisterTemplate<Popup>(UIType::Popup, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
    object->AddComponent<Popup>();
    return object;
  });
}

// The after-win flow over started ads, so that its interstitials can be seen.
class OnWinFlowTest : public FlowFixtureOn<ZIDeroRor::AdsFixture> {
 protected:
  // The log is cleared last, so that a test looking for a log line finds only what was written
  // after set-up.
  void SetUp() override {
    FlowFixtureOn::SetUp();
    RegisterPopup<PopupRemoveAdsBundle>();
    RegisterPopup<PopupLuckySpin>();
    StartAds();
    log.Clear();
  }

  // The flow is stored in the fixture because the returned task goes on using it after this call
  // returns; a local flow would be destroyed at the first wait. A second call replaces the flow,
  // so the earlier run has to be finished by then.
  engine::Task<void> Run(std::vector<EventFlowInfo> list) {
    auto config = Lists();
    config->OnWinFlow = std::move(list);
    flow = std::make_unique<OnWinFlow>(config, manager);
    return flow->ExecuteFlow();
  }

  // The screen names of the interstitials shown, in order.
  static std::vector<std::string> Interstitials() {
    std::vector<std::string> screens;
    for (const engine::sdk::LoggedEvent& event : engine::sdk::Analytics::Logged()) {
      if (event.name != "track_ads") continue;
      // Declared inside the loop, so each event starts with empty strings: an event that lacks a
      // parameter cannot inherit the value of the one before it.
      std::string screen, status, format;
      for (const engine::sdk::Parameter& parameter : event.parameters) {
        if (parameter.name == "screen_name") screen = std::get<std::string>(parameter.value);
        if (parameter.name == "ad_status") status = std::get<std::string>(parameter.value);
        if (parameter.name == "ad_format") format = std::get<std::string>(parameter.value);
      }
      // Tested only after all parameters are read, since status, format and screen name may come
      // in any order. Other formats and other statuses are left out.
      if (status == "ads_success" && format == "interstitial_ad") screens.push_back(screen);
    }
    return screens;
  }

  // The raw pointer is taken before the move, which leaves the unique pointer empty. The offer
  // then belongs to the offers manager, and the returned pointer is only for raising events on it
  // and checking its handlers.
  OfferRemoveAdsBundle* AddBundle() {
    auto config = std::make_shared<OfferConfig>();
    config->Type = ZIDeroRor::Offers::OfferType::RemoveAdsBundle;
    config->PackageId = "RemoveAdsBundle";
    config->Rewards = {{ZIDeroRor::Data::ItemType::RemoveAds, 1}};
    auto offer = std::make_unique<OfferRemoveAdsBundle>(config);
    OfferRemoveAdsBundle* held = offer.get();
    offers->AddOffer(std::move(offer));
    return held;
  }

  std::unique_ptr<OnWinFlow> flow;
};

// One after-win entry and three empty lists, so that nothing from another flow mixes with the
// popup or interstitial under test.
constexpr const char* kBundleLists =
    R"({"OpenAppFlow": [], "OnQuitFlow": [], "BackHomeFlow": [], "OnWinFlow": [{"Type": 4, "State": 0}]})";

// One win and what should follow it. The taken flag counts only where the popup shows, and an
// empty interstitial list means that none may appear. PrintTo lets a failing case be reported by
// its name.
struct BundleCase {
  const char* name;
  int level;   // the current level after the win
  bool taken;  // the player takes the bundle before closing
  bool showsPopup;
  std::vector<std::string> interstitials;
  friend void PrintTo(const BundleCase& c, std::ostream* os) { *os << c.name; }
};

// The parameter interface is added to the plain fixture instead of being built into it, so the
// same set-up serves both the single tests and the table of cases.
class OnWinBundleTest : public OnWinFlowTest, public ::testing::WithParamInterface<BundleCase> {};

// The bundle is listed for levels 5 and 9. At 9 it is shown and closed, and an interstitial
// follows; at 5 it is taken and none follows; at 6 no popup comes and the win's own interstitial
// is shown instead.
TEST_P(OnWinBundleTest, TheBundleOrTheWinInterstitialFollowsAWin) {
  const BundleCase& c = GetParam();
  manager->gameConfig->LevelShowRemoveAdsBundle = {5, 9};
  user->SetCurrentLevel(c.level);
  OfferRemoveAdsBundle* offer = AddBundle();
  StartFlows(kBundleLists);
  engine::Task<void> run = manager->OnWinFlow()->ExecuteFlow();
  RunFrames(5);
  PopupRemoveAdsBundle* popup = ui->GetExistPopup<PopupRemoveAdsBundle>();
  // A popup that was never created and one that exists but is hidden both count as not shown. The
  // assertion stops the test here on a mismatch, so the popup is not null when the block below
  // uses it.
  ASSERT_EQ(popup != nullptr && !popup->IsHide(), c.showsPopup);
  if (c.showsPopup) {
    EXPECT_FALSE(run.IsCompleted()) << "the flow waits for the bundle popup";
    // The bundle is taken while the popup is still up. Hiding it first would let the flow go on as
    // if the player had declined.
    if (c.taken) offer->OnTaken.Invoke();
    popup->Hide();
  }
  Finish(run);
  // The extra frames give a late interstitial time to reach the log; without them the case that
  // expects none could pass too early.
  RunFrames(30);
  EXPECT_EQ(Interstitials(), c.interstitials);
  EXPECT_FALSE(offer->OnTaken.HasHandlers()) << "closed either way, the taken handler is gone";
}

// The screen name tells the two interstitials apart: "popup" follows a declined bundle, "PopupWin"
// a win without one. The case names become test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Bundle, OnWinBundleTest,
    ::testing::Values(BundleCase{"ClosedWithoutTakingItBringsTheInterstitial", 9, false, true, {"popup"}},
                      BundleCase{"TakenBringsNoInterstitial", 5, true, true, {}},
                      BundleCase{"ALevelNotListedBringsTheWinInterstitial", 6, false, false, {"PopupWin"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 5 is listed and the offer exists, just as in the case where the popup shows. The held item
// is what makes the difference, so it must be added before the run.
TEST_F(OnWinFlowTest, RemoveAdsHeldOffersNoBundle) {
  manager->gameConfig->LevelShowRemoveAdsBundle = {5};
  user->SetCurrentLevel(5);
  user->AddItem(ZIDeroRor::Data::ItemType::RemoveAds, 1);
  AddBundle();
  StartFlows(kBundleLists);
  Finish(manager->OnWinFlow()->ExecuteFlow());
  EXPECT_EQ(ui->GetExistPopup<PopupRemoveAdsBundle>(), nullptr);
}

// Chapter 1 is set up so that a single win step completes it. The flow must then have moved the
// player to chapter 2 by the time its first entry asks for a popup.
TEST_F(OnWinFlowTest, AWinThatCompletesAChapterEndsItsSequenceBeforeTheFirstFeature) {
  auto* chapters = engine::GameObject::Create("Chapters")->AddComponent<Features::Chapters::ChapterManager>();
  chapters->config = std::make_shared<Features::Chapters::ChapterConfig>();
  chapters->config->chapterInfos = {{1, 1, {}}, {2, 10, {}}};
  engine::Task<void> init = chapters->Init();
  // The chapters must be initialised before the win step is raised, or the step would not find
  // them ready to count it.
  ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
  // Notes the chapter at the moment the entry is asked to show. Had the entry run before the
  // chapter sequence ended, the journal would read "popup in chapter 1".
  struct ChapterEvent : Features::DailyReward::EventDailyReward {
    ChapterEvent() { unlockLevel = 1; }
    engine::Task<void> CheckAndShowUI() override {
      Note("popup in chapter " + std::to_string(Features::Chapters::ChapterManager::Instance()->GetCurrentChapter()));
      return engine::CompletedTask();
    }
  };
  events->events.push_back(std::make_unique<ChapterEvent>());
  Gameplay::LevelEvents::OnWinProgress.Invoke();  // the win's step, saved by the level run
  Finish(Run({{EventFlowType::DailyReward, kShow}}));
  EXPECT_EQ(journal(), Journal{"popup in chapter 2"});
  // The chapter sequence must not leave the interface blocked once the flow is over.
  EXPECT_FALSE(ui->IsBlocked());
}

// One wheel entry with its flags, the player's level, and the notes it should leave. The last
// field says whether the flow should log that it found no wheel popup to wait for after the
// tutorial.
struct WheelCase {
  const char* name;
  FlowActionState state;
  int level;                // the wheel unlocks at 5
  bool tutorialShowsPopup;  // a tutorial runs and leaves the wheel popup up
  Journal expected;
  bool nullLogged;
  friend void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }
};

class OnWinWheelTest : public OnWinFlowTest, public ::testing::WithParamInterface<WheelCase> {};

// Two waits are checked here: the flow first awaits the tutorial, then the popup the tutorial left
// up. The second is why the run is still open after ten frames although the tutorial has nothing
// more to do.
TEST_P(OnWinWheelTest, TheWheelTutorialRunsOnlyAtItsUnlockLevelAndWaitsForTheWheel) {
  const WheelCase& c = GetParam();
  auto* wheel = Started<Features::LuckySpin::LuckySpinManager>("Wheel");
  // The config is copied before its unlock level is changed, so any other holder of the original
  // keeps the old value.
  wheel->config = std::make_shared<Features::LuckySpin::LuckySpinConfig>(*wheel->config);
  wheel->config->LevelUnlock = 5;
  user->SetCurrentLevel(c.level);
  AddEvent<LuckySpin>("wheel");
  auto* tutorials = Started<TutorialSystem>("Tutorials");
  const bool showsPopup = c.tutorialShowsPopup;
  // This lambda is a coroutine, and its captures live in the lambda object, not in the coroutine's
  // own frame. The object therefore has to stay alive until the tutorial has ended.
  Tutorials::InstallScriptedTutorial(*tutorials, TutorialType::LuckySpin, [this, showsPopup]() -> engine::Task<void> {
    Note("wheel tutorial");
    if (showsPopup) co_await ui->ShowPopup<PopupLuckySpin>();
  });
  engine::Task<void> run = Run({{EventFlowType::LuckySpin, c.state}});
  RunFrames(10);
  if (c.tutorialShowsPopup) {
    EXPECT_FALSE(run.IsCompleted()) << "the flow waits while the wheel is up";
    // Hiding the wheel is what releases the flow; without it the run would not finish.
    ui->GetExistPopup<PopupLuckySpin>()->Hide();
  }
  Finish(run);
  EXPECT_EQ(journal(), c.expected);
  EXPECT_EQ(log.Contains("screen luckyspin is null"), c.nullLogged);
}

// With the unlock at 5, the condition holds at level 5 and no longer at 6, so it is an equality
// and not a minimum. The start flag alone starts the event and runs no tutorial, even at level 5.
// A tutorial that leaves no popup must not hang the flow: it logs the missing screen and goes on.
INSTANTIATE_TEST_SUITE_P(
    Wheel, OnWinWheelTest,
    ::testing::Values(WheelCase{"AtTheUnlockLevel", kWithCondition, 5, true, {"wheel tutorial"}, false},
                      WheelCase{"OneLevelLater", kWithCondition, 6, false, {}, false},
                      WheelCase{"StartOnly", kStart, 5, false, {"wheel started"}, false},
                      WheelCase{
                          "ATutorialThatNeverLoadedTheWheel", kWithCondition, 5, false, {"wheel tutorial"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry that answers false stands first on purpose: a walk that stopped at it would leave the
// journal empty.
TEST_F(OnWinFlowTest, TheWholeWalkRunsWhateverTheEntriesAnswer) {
  AddEvent<LuckySpin>("wheel");
  // The leagues entry answers false without leagues; the walk goes on.
  Finish(Run({{EventFlowType::League, kShow}, {EventFlowType::LuckySpin, kShow}}));
  EXPECT_EQ(journal(), Journal{"wheel popup"});
}

// What the win popup runs when it hides, through the manager's own lists.
struct AfterWinCase {
  const char* name;
  int level;  // the current level after the win
  // How often the home play button is activated. The back-home list in this test is empty, so this
  // count is the trace by which a back-home run can be seen.
  int playButtonActivated;
};

class AfterWinTest : public FlowFixture, public ::testing::WithParamInterface<AfterWinCase> {};

// The daily entry must show at both levels, which proves that the level limit applies to the
// back-home run and not to the after-win flow itself.
TEST_P(AfterWinTest, TheBackHomeRunFollowsOnlyFromCurrentLevelFourOn) {
  StartFlows(R"({"OpenAppFlow": [], "OnQuitFlow": [], "BackHomeFlow": [],
                 "OnWinFlow": [{"Type": 1, "State": 2}]})");
  AddEvent<ScriptedEvent<Features::DailyReward::EventDailyReward>>("daily");
  user->SetCurrentLevel(GetParam().level);
  Finish(AfterWinThenBackHome());
  EXPECT_EQ(journal(), Journal{"daily popup"});
  // The back-home run is started without being awaited, so the finished task says nothing about
  // it. These frames let it reach the play button, and give an unwanted run the chance to show
  // itself.
  RunFrames(3);
  EXPECT_EQ(playButton.activated, GetParam().playButtonActivated);
}

INSTANTIATE_TEST_SUITE_P(Levels, AfterWinTest,
                         ::testing::Values(AfterWinCase{"WonLevelTwo", 3, 0}, AfterWinCase{"WonLevelThree", 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The after-win flow without ads: the entries whose conditions read the
// features' own flags.
class OnWinEntryTest : public FlowFixture {
 protected:
  // Works like its namesake in the fixture with ads: the task depends on the stored flow, so only
  // one run may be open at a time.
  engine::Task<void> Run(std::vector<EventFlowInfo> list) {
    auto config = Lists();
    config->OnWinFlow = std::move(list);
    flow = std::make_unique<OnWinFlow>(config, manager);
    return flow->ExecuteFlow();
  }

  std::unique_ptr<OnWinFlow> flow;
};

// Declared ahead because the two types need each other: a case holds a function that takes the
// fixture, and the fixture takes the case as its parameter type.
class OnWinConditionTest;
struct OnWinConditionCase {
  const char* name;
  EventFlowType type;
  FlowActionState state;
  // Runs in the test body before the flow is built, and sets up the managers, flags and scripted
  // events that the entry will read.
  std::function<void(OnWinConditionTest&)> arrange;
  Journal expected;
  friend void PrintTo(const OnWinConditionCase& c, std::ostream* os) { *os << c.name; }
};

// The helpers are public, and the inherited AddEvent is made public too, because the cases'
// lambdas are not members of the fixture and could not call protected ones.
class OnWinConditionTest : public OnWinEntryTest, public ::testing::WithParamInterface<OnWinConditionCase> {
 public:
  using OnWinEntryTest::AddEvent;
  Features::PiggyBank::PiggyBankManager* Bank() { return Started<Features::PiggyBank::PiggyBankManager>("Bank"); }
  // Leaves the event running, which most delivery cases need; the case for an inactive event sets
  // the start time back to 0 afterwards.
  Features::GoodDelivery::GoodDeliveryManager* Delivery() {
    auto* delivery = Started<Features::GoodDelivery::GoodDeliveryManager>("Delivery");
    delivery->userGoodDeliveryData->startTimeTick = 1;  // the event runs
    return delivery;
  }
};

TEST_P(OnWinConditionTest, AnEntryShowsAsItsFlagsAndTheFeaturesFlagsSay) {
  const OnWinConditionCase& c = GetParam();
  c.arrange(*this);
  Finish(Run({{c.type, c.state}}));
  EXPECT_EQ(journal(), c.expected);
}

using W = OnWinConditionTest;
using PiggyBank = ScriptedEvent<Features::PiggyBank::EventPiggyBank>;
using Delivery = ScriptedEvent<Features::GoodDelivery::GoodDeliveryTimeBasedEvent>;
using Race = ScriptedEvent<Features::RoadRace::RoadRaceTimeBasedEvent>;
using Daily = ScriptedEvent<Features::DailyReward::EventDailyReward>;
// Fills the bank with one win whatever its capacity, by making a single level worth the maximum.
// The unlock level and the coins per level must be set before the progress call that uses them.
// The bank is returned so that a case can then spoil one condition, for example by raising the
// unlock level to 99 on a bank that is already full.
const auto kFillBank = [](W& t) {
  auto* bank = t.Bank();
  bank->config->LevelUnlock = 1;
  bank->config->CoinPerLevel = bank->MaxCoin();
  bank->OnWin_AddPiggyBankProgress();
  return bank;
};

// The bank shows only when it is full, unlocked and not opened before; each of its other cases
// breaks one of these. The delivery shows while its event runs and IsFirstTimeJoin is not yet
// true, so a true flag means the player has already joined. The daily reward gains nothing from
// the condition flag and is only started. The road race carries both flags and must start before
// it shows.
INSTANTIATE_TEST_SUITE_P(
    Entries, OnWinConditionTest,
    ::testing::Values(
        OnWinConditionCase{"PiggyBankFullTheFirstTime", EventFlowType::PiggyBank, kWithCondition,
                           [](W& t) { kFillBank(t); t.AddEvent<PiggyBank>("bank"); }, {"bank popup"}},
        OnWinConditionCase{"PiggyBankNotFull", EventFlowType::PiggyBank, kWithCondition,
                           [](W& t) { t.Bank(); t.AddEvent<PiggyBank>("bank"); }, {}},
        OnWinConditionCase{"PiggyBankOpenedBefore", EventFlowType::PiggyBank, kWithCondition,
                           [](W& t) { kFillBank(t)->userPiggyBank->FirstTimeOpenEvent = false; t.AddEvent<PiggyBank>("bank"); }, {}},
        OnWinConditionCase{"PiggyBankLocked", EventFlowType::PiggyBank, kWithCondition,
                           [](W& t) { kFillBank(t)->config->LevelUnlock = 99; t.AddEvent<PiggyBank>("bank"); }, {}},
        OnWinConditionCase{"GoodDeliveryBeforeTheFirstJoin", EventFlowType::GoodDelivery, kWithCondition,
                           [](W& t) { t.Delivery(); t.AddEvent<Delivery>("delivery"); }, {"delivery popup"}},
        OnWinConditionCase{"GoodDeliveryAfterTheFirstJoin", EventFlowType::GoodDelivery, kWithCondition,
                           [](W& t) { t.Delivery()->userGoodDeliveryData->IsFirstTimeJoin = true; t.AddEvent<Delivery>("delivery"); }, {}},
        OnWinConditionCase{"GoodDeliveryNotActive", EventFlowType::GoodDelivery, kWithCondition,
                           [](W& t) { t.Delivery()->userGoodDeliveryData->startTimeTick = 0; t.AddEvent<Delivery>("delivery"); }, {}},
        OnWinConditionCase{"DailyRewardHasNoConditionHere", EventFlowType::DailyReward, kStart | kWithCondition,
                           [](W& t) { t.AddEvent<Daily>("daily"); }, {"daily started"}},
        OnWinConditionCase{"RoadRaceStartsAndShows", EventFlowType::RoadRace, kStart | kShow | kWithCondition,
                           [](W& t) { t.AddEvent<Race>("race"); }, {"race started", "race popup"}}),
    [](const auto& info) { return std::string(info.param.name); });

// In both cases the log line is expected exactly when the tutorial does not bring up the screen.
struct PassCase {
  const char* name;
  bool tutorialShowsScreen;
  bool nullLogged;
};

class OnWinPassTest : public OnWinEntryTest, public ::testing::WithParamInterface<PassCase> {};

// The season pass counterpart of the wheel test, with a screen in place of a popup. The level is
// set to 5 and the season config is made with the same 5, so the tutorial's condition is met.
TEST_P(OnWinPassTest, TheSeasonPassTutorialRunsInASeasonAtItsUnlockLevelAndWaitsForItsScreen) {
  using Features::MasterPass::ScreenMasterPass;
  ZIDeroRor::UI::BaseUIManager::RegisterTemplate<ScreenMasterPass>(UIType::Screen, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
    object->AddComponent<ScreenMasterPass>();
    return object;
  });
  user->SetCurrentLevel(5);
  auto* pass = AddEvent<ScriptedEvent<Features::MasterPass::EventMasterPass>>("pass", false);
  pass->config = Features::MasterPass::ConfigWithOpenSeason(5);
  const bool showsScreen = GetParam().tutorialShowsScreen;
  Tutorials::InstallScriptedTutorial(*Started<TutorialSystem>("Tutorials"), TutorialType::MasterPass,
                                     [this, showsScreen]() -> engine::Task<void> {
                                       Note("pass tutorial");
                                       if (showsScreen) co_await ui->ShowScreen<ScreenMasterPass>();
                                     });
  // Both flags are given, so the entry has two things to do, and the journal below fixes their
  // order: the event starts first, then the tutorial runs.
  engine::Task<void> run = Run({{EventFlowType::MasterPass, kStart | kWithCondition}});
  RunFrames(10);
  if (showsScreen) {
    EXPECT_FALSE(run.IsCompleted()) << "the flow waits while the season pass is up";
    ui->GetExistScreen<ScreenMasterPass>()->Hide();
  }
  Finish(run);
  // The outer parentheses are needed because the macro would otherwise take the comma between the
  // two notes as a separator of its own arguments.
  EXPECT_EQ(journal(), (Journal{"pass started", "pass tutorial"}));
  EXPECT_EQ(log.Contains("screen master pass is null"), GetParam().nullLogged);
}

// In the second case nothing is left to wait for, so the run has to end by itself after logging
// the missing screen.
INSTANTIATE_TEST_SUITE_P(Pass, OnWinPassTest,
                         ::testing::Values(PassCase{"ItsScreenShows", true, false},
                                           PassCase{"ItsScreenNeverLoaded", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using Features::Leagues::LeaguesManager;
using Features::Leagues::ScrollScreenLeaderBoard;
using ZIDeroRor::UI::MenuBar;

// The strip of the home and leaderboard screens under a menu bar whose
// leaderboard tab opens its screen; leagues unlocking at level 5.
class OnWinLeagueTest : public OnWinEntryTest {
 protected:
  // The strip templates are registered before the screens are spawned from them. The menu bar
  // hooks are simple substitutes that report leagues as available and open the board directly, so
  // the flow tests do not depend on the leagues' own checks.
  void SetUp() override {
    RegisterStrip<App::ScrollScreenHome>();
    RegisterStrip<ScrollScreenLeaderBoard>();
    OnWinEntryTest::SetUp();
    ui->menuBar = engine::GameObject::CreateUI("MenuBar", &ui->MyCanvas()->gameObject())->AddComponent<MenuBar>();
    ui->SpawnScrollScreens(ZIDeroRor::UI::ScrollScreenType::HomeScreen);
    MenuBar::features.leaguesConfigActive = [] { return true; };
    MenuBar::features.leaguesUnlocked = [] { return true; };
    MenuBar::features.showLeaderBoard = [this] { ui->ShowScrollScreen<ScrollScreenLeaderBoard>(); };
    leagues = Started<LeaguesManager>("Leagues");
    leagues->LevelUnlock = 5;
    tutorials = Started<TutorialSystem>("Tutorials");
    // The leagues tutorial ends on the leaderboard.
    Tutorials::InstallScriptedTutorial(*tutorials, TutorialType::Leagues, [this]() -> engine::Task<void> {
      Note("leagues tutorial");
      ui->SelectLeaderBoardScrollScreen();
      co_await engine::Delay(1000);
    });
    RunFrames(2);
  }
  // The hooks are static, and one of them captures this fixture. They are cleared here so that no
  // later test can call into a fixture that is gone; the registered templates are dropped for the
  // next test as well.
  void TearDown() override {
    MenuBar::features = {};
    engine::Templates::Clear();
    OnWinEntryTest::TearDown();
  }

  template <class T>
  static void RegisterStrip() {
    // The canvas group is added before the screen component, so it is already on the object when
    // the screen is attached.
    ZIDeroRor::UI::BaseUIManager::RegisterTemplate<T>(UIType::ScrollScreen, [](engine::GameObject* parent) {
      engine::GameObject* object =
          engine::GameObject::CreateUI(ZIDeroRor::UI::BaseUIManager::ClassName<T>(), parent);
      object->AddComponent<engine::CanvasGroup>();
      object->AddComponent<T>();
      return object;
    });
  }
  // False both for a board that was never spawned and for one that is spawned but hidden.
  bool LeaderBoardShows() const {
    auto* screen = ui->GetExistScrollScreen<ScrollScreenLeaderBoard>();
    return screen != nullptr && !screen->IsHide();
  }

  LeaguesManager* leagues = nullptr;
  TutorialSystem* tutorials = nullptr;
};

// The tab as the app wires it: the leagues' own hooks. A locked league
// shows its unlock popup and stays inactive; an unlocked one starts (its week
// from now) and opens its board.
TEST_F(OnWinLeagueTest, TheLeaderboardTabStartsAnUnlockedLeagueAndOpensItsBoard) {
  using Features::Leagues::PopupLeaguesUnlock;
  ZIDeroRor::UI::BaseUIManager::RegisterTemplate<PopupLeaguesUnlock>(ZIDeroRor::UI::UIType::Popup, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("PopupLeaguesUnlock", parent);
    object->AddComponent<PopupLeaguesUnlock>()->levelUnlockText =
        engine::GameObject::CreateUI("LevelUnlock", object)->AddComponent<engine::Text>();
    return object;
  });
  // Replaces the hooks from SetUp, which call the league unlocked at any level and would hide the
  // locked half of this test.
  LeaguesManager::ConnectMenuBar();
  // Starts from an inactive league, so that its being active at the end can be put down to the
  // tab.
  leagues->isActive = false;
  user->SetCurrentLevel(4);
  leagues->LevelUnlock = 5;
  ui->SelectLeaderBoardScrollScreen();
  engine.RunFor(1);
  const auto* popup = ui->GetExistPopup<PopupLeaguesUnlock>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsHide());
  EXPECT_EQ(popup->levelUnlockText->text, "Unlock at Level 5");
  EXPECT_FALSE(leagues->IsActive());
  EXPECT_FALSE(LeaderBoardShows());

  // The same tab is selected again with only the level changed, from 4 to 5. Reaching the unlock
  // level is enough here; no higher level is needed.
  user->SetCurrentLevel(5);
  ui->SelectLeaderBoardScrollScreen();
  engine.RunFor(1);
  EXPECT_TRUE(leagues->IsActive());
  EXPECT_TRUE(LeaderBoardShows());
  // A week counted from the selection ends almost seven days from now. Asking for more than six
  // leaves room for the time that has passed since.
  EXPECT_GT(leagues->endRankTime, engine::DeviceClock::Current()->Now().AddDays(6));
}

// The level and the state of the league week are the two things that can bring up the leaderboard;
// the journal shows whether the tutorial did it.
struct LeagueCase {
  const char* name;
  int level;
  bool weekEnded;
  Journal expected;
  friend void PrintTo(const LeagueCase& c, std::ostream* os) { *os << c.name; }
};

class OnWinLeagueCaseTest : public OnWinLeagueTest, public ::testing::WithParamInterface<LeagueCase> {};

// The entry carries no flags, so the board appears through the level or the ended week alone. The
// end time is put one minute before or after the present. The run stays open until the home screen
// replaces the board.
TEST_P(OnWinLeagueCaseTest, TheFlowWaitsUntilThePlayerHasLeftTheLeaderboard) {
  const LeagueCase& c = GetParam();
  user->SetCurrentLevel(c.level);
  leagues->isActive = true;
  leagues->endRankTime = engine::DeviceClock::Current()->Now().AddMinutes(c.weekEnded ? -1 : 1);
  engine::Task<void> run = Run({{EventFlowType::League, FlowActionState{}}});
  engine.RunFor(3.0);
  EXPECT_TRUE(LeaderBoardShows());
  EXPECT_FALSE(run.IsCompleted()) << "the flow waits while the leaderboard is up";
  ui->ShowScrollScreen<App::ScrollScreenHome>();
  Finish(run);
  EXPECT_EQ(journal(), c.expected);
}

// Level 5 with a running week brings the tutorial, which notes itself. Level 6 is past the unlock,
// so there the ended week opens the board and the journal stays empty.
INSTANTIATE_TEST_SUITE_P(League, OnWinLeagueCaseTest,
                         ::testing::Values(LeagueCase{"AtTheUnlockLevelTheTutorial", 5, false, {"leagues tutorial"}},
                                           LeagueCase{"AtTheWeeksEndTheLeaderboardItself", 6, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 6 is not the unlock level and the week has a minute left, so neither reason to open the
// board holds. The action is called directly because the walk drops each entry's answer. No frame
// runs in between: the task must be complete as soon as it is returned, even with the show flag
// set.
TEST_F(OnWinLeagueTest, NeitherTheUnlockLevelNorAWeeksEndAnswersFalseAtOnce) {
  user->SetCurrentLevel(6);
  leagues->isActive = true;
  leagues->endRankTime = engine::DeviceClock::Current()->Now().AddMinutes(1);
  flow = std::make_unique<OnWinFlow>(Lists(), manager);
  engine::Task<bool> entry = flow->GetCorrespondingAction({EventFlowType::League, kShow});
  ASSERT_TRUE(entry.IsCompleted());
  EXPECT_FALSE(entry.Result());
  EXPECT_FALSE(LeaderBoardShows());
}

}  // namespace
}  // namespace Velmora::EventFlow::Testing
