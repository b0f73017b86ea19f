/*
 * Plays short levels to a real win and follows the popup from there: the coins paid, the coin
 * flight, both ways out, the celebration and the piggy bank's icon. StartAt prepares the level and
 * the one after it, and Win taps it through and stops as the popup shows, which is time zero for
 * the RunFor calls that follow. The times in the tests are chosen just before or after the delays
 * in the popup, so changing a delay there means changing them here.
 */
#include "game/app/popup_win.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/device_clock.hpp"
#include "engine/sdk/analytics.hpp"
#include "engine/sdk/mediation.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_view.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/ui/game_header_view.hpp"

namespace Velmora::App {
namespace {

using engine::sdk::AdKind;
using engine::sdk::Mediation;
using Gameplay::Testing::InstallLevel;
using ZIDeroRor::SoundType;
using ZIDeroRor::Data::ItemType;

int Count(const std::vector<SoundType>& sounds, SoundType sound) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

// Counts ads through the analytics log. The event and parameter names are compared before the
// value is read, because std::get throws when the variant holds another type than a string.
int AdsStarted() {
  int started = 0;
  for (const auto& event : engine::sdk::Analytics::Logged())
    for (const auto& parameter : event.parameters)
      if (event.name == "track_ads" && parameter.name == "ad_status" &&
          std::get<std::string>(parameter.value) == "ads_start")
        ++started;
  return started;
}

// Levels of three red cars: the player wins level `number` (of the given
// difficulty) with three taps; the next level waits installed.
class PopupWinTest : public Gameplay::Testing::LevelRunFixture {
 protected:
  void StartAt(int number, LevelDifficulty difficulty = LevelDifficulty::Normal) {
    auto level = Gameplay::Testing::LevelFromRows({"R R R"});
    level->Difficulty = difficulty;
    Start(*level);
    // Installs the next level too, so that a continue has a level to start.
    for (int installed : {number, number + 1}) InstallLevel(installed, *level);
    scene.user->SetCurrentLevel(number);
    // Counts the times the game is left, by which the tests tell going home from playing on.
    leaveListener = scene.game->OnLeaveGame.Add(std::function<void()>([this] { ++leftGame; }));
  }
  void TearDown() override {
    // The listener captures the fixture, so it is removed before the base class takes the scene
    // down.
    if (scene.game != nullptr) scene.game->OnLeaveGame.Remove(leaveListener);
    LevelRunFixture::TearDown();
  }
  // Plays the level and wins it; the popup has just shown.
  void Win() {
    Play();
    // One tap for each of the three cars in the row.
    for (int x : {0, 1, 2}) Tap(x, 0);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
          // The popup from an earlier win still exists while hidden, so finding it is not enough:
          // it must also be showing. The search gives up after 10 seconds.
          popup = engine::Find<PopupWin>();
          return popup != nullptr && !popup->IsHide();
        },
        10));
  }
  int Coins() { return scene.user->GetAmountItem(ItemType::Coin); }
  PopupWin* popup = nullptr;
  int leftGame = 0;
  MulticastEvent<>::HandlerId leaveListener = 0;
};

struct DifficultyCase {
  LevelDifficulty difficulty;
  int coins;
  const char* shownCar;
};

class WinCoinsTest : public PopupWinTest, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(WinCoinsTest, TheWinPaysItsDifficultysCoinsOnceAndFliesThemASecondLater) {
  const DifficultyCase& c = GetParam();
  StartAt(1, c.difficulty);
  Win();
  // Checked with no time passed since the show, so the payment cannot depend on the coin flight.
  EXPECT_EQ(Coins(), c.coins) << "credited as the popup shows";
  EXPECT_EQ(popup->winCoinsRewardText->text, std::to_string(c.coins));
  std::vector<std::string> cars;
  for (engine::GameObject* car : popup->carDifficult)
    if (car->activeSelf()) cars.push_back(car->GetComponent<engine::Image>()->sprite);
  // Compares the whole list of active cars, so a second car left on fails as well as a wrong one.
  EXPECT_EQ(cars, std::vector<std::string>{c.shownCar});
  EXPECT_EQ(Count(scene.audio->Played(), SoundType::LevelSuccess), 1);

  // At 0.9 seconds the one-second delay is still running; the next 0.2 bring the total to 1.1,
  // just past it.
  engine.RunFor(0.9);
  EXPECT_EQ(Count(scene.audio->Played(), SoundType::SoundEndingCoin), 0);
  EXPECT_FALSE(popup->IsCoinFlightLanded());
  engine.RunFor(0.2);
  EXPECT_EQ(Count(scene.audio->Played(), SoundType::SoundEndingCoin), 1) << "the coins fly a second later";
  EXPECT_TRUE(popup->IsCoinFlightLanded());

  // Shown again without a new win, so winUnpaid_ is false and the empty data changes no coins.
  popup->Show(PopupWinData{});
  EXPECT_EQ(Coins(), c.coins) << "showing the same win again pays nothing more";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WinCoinsTest,
                         ::testing::Values(DifficultyCase{LevelDifficulty::Normal, 25, "car_normal"},
                                           DifficultyCase{LevelDifficulty::Hard, 35, "car_hard"},
                                           DifficultyCase{LevelDifficulty::SuperHard, 50, "car_super_hard"}));

struct ContinueCase {
  int won;
  // The expected way out: the first two levels lead on, the third leads home.
  bool playsOn;  // straight into the next level, else home
};

class WinContinueTest : public PopupWinTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(WinContinueTest, ContinuePressedWhileTheCoinsFlyGoesOnOnceTheyLandThenPlaysOnAfterLevelsOneAndTwoElseHome) {
  const ContinueCase& c = GetParam();
  StartAt(c.won);
  Win();
  EXPECT_EQ(popup->IsContinueToTheNextLevel(), c.playsOn);
  // Pressed right after the show, so the press is only remembered and the popup must still be up
  // two frames later.
  popup->OnClickContinueButton();
  RunFrames(2);
  EXPECT_FALSE(popup->IsHide()) << "the coins fly first";

  engine.RunFor(1.1);
  EXPECT_TRUE(popup->IsCoinFlightLanded());
  EXPECT_TRUE(popup->IsHide()) << "the press went on once they landed";
  // Two more presses on a popup that is already leaving. They must be ignored, or the game would
  // be left or started a second time.
  popup->OnClickContinueButton();
  popup->OnClickContinueButton();
  engine.RunFor(1);
  EXPECT_TRUE(popup->IsHide());
  EXPECT_EQ(leftGame, c.playsOn ? 0 : 1);
  EXPECT_EQ(scene.game->IsEnterGame(), c.playsOn);
  // The won level accounts for one start, so playing on makes two and going home leaves it at one.
  EXPECT_EQ(std::count(states.begin(), states.end(), Gameplay::GameState::GameStart), c.playsOn ? 2 : 1)
      << "the next level started";
  EXPECT_EQ(Coins(), 25) << "a continue pays nothing more";
  const auto* header = UI::Header::GameHeaderView::Instance();
  // The coin view tells the headers apart: it is off in the level's header and on at the home
  // screen, while the settings view is on in both.
  EXPECT_EQ(header->coinView->gameObject().activeSelf(), !c.playsOn)
      << "the level's header (stars and settings) back, or the home screen's";
  EXPECT_TRUE(header->settingsView->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(WonLevels, WinContinueTest,
                         ::testing::Values(ContinueCase{1, true}, ContinueCase{2, true}, ContinueCase{3, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.won); });

TEST_F(PopupWinTest, TheCelebrationPlaysWhileThePopupShowsAndIsPutAwayWhenItHides) {
  StartAt(3);
  ASSERT_NO_FATAL_FAILURE(Win());
  // An empty list would let the loops below pass without checking an effect.
  ASSERT_FALSE(popup->particles.empty());
  for (const engine::ParticleSystem* effect : popup->particles) {
    EXPECT_TRUE(effect->gameObject().activeSelf());
    EXPECT_TRUE(effect->isPlaying());
  }
  // Past the landing at about one second, so continue acts at once.
  engine.RunFor(1.1);
  popup->OnClickContinueButton();
  engine.RunFor(1);
  ASSERT_TRUE(popup->IsHide());
  for (const engine::ParticleSystem* effect : popup->particles) {
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_FALSE(effect->isPlaying());
    // A stopped effect could keep its time; zero shows that it was cleared too, so the next
    // showing starts from the beginning.
    EXPECT_EQ(effect->time(), 0) << "cleared";
  }

  // The next win plays them again from their start.
  scene.user->SetCurrentLevel(4);
  InstallLevel(4, *Gameplay::Testing::LevelFromRows({"R R R"}));
  // Wrapped because an assertion that fails inside Win returns only from Win, and the loop below
  // would go on with a popup that may be null or hidden.
  ASSERT_NO_FATAL_FAILURE(Win());
  for (const engine::ParticleSystem* effect : popup->particles) EXPECT_TRUE(effect->isPlaying());
}

TEST_F(PopupWinTest, FromTheConfiguredLevelOnTheDoubleCoinsOfferShowsAndContinueGrowsIn) {
  StartAt(3);
  Win();
  // Level 3 is one below the configured level, so there is no offer and continue stands at full
  // size from the start.
  EXPECT_FALSE(popup->claimAdsBtn->activeSelf());
  EXPECT_FLOAT_EQ(popup->continueBtn->localScale.x, 1);
  engine.RunFor(1.1);
  popup->OnClickContinueButton();
  engine.RunFor(1);

  // Level 4, the configured one: won by the same three taps.
  scene.user->SetCurrentLevel(4);
  InstallLevel(4, *Gameplay::Testing::LevelFromRows({"R R R"}));
  Win();
  EXPECT_TRUE(popup->claimAdsBtn->activeSelf());
  const engine::Button* claim = popup->claimAdsBtn->GetComponent<engine::Button>();
  // The offer is visible from the show on but cannot be pressed until the flight has landed.
  EXPECT_FALSE(claim->interactable) << "no claim while the coins fly";
  EXPECT_FLOAT_EQ(popup->continueBtn->localScale.x, 0);
  // 1.9 seconds lie between the landing and the end of the two-second wait: the claim is open
  // while continue is still at scale 0.
  engine.RunFor(1.9);
  EXPECT_TRUE(claim->interactable);
  EXPECT_FLOAT_EQ(popup->continueBtn->localScale.x, 0);
  // Three half-second steps, one after the other, under one id.
  engine.RunFor(0.62);
  EXPECT_NEAR(popup->continueBtn->localScale.x, 1.1f, 0.01f);
  EXPECT_TRUE(engine::Tweens::IsTweening(PopupWin::kContinueButtonTween));
  // The same offset again: 3.02 seconds is just after the second step, and 3.52 just after the
  // last, when no tween is left under the id.
  engine.RunFor(0.5);
  EXPECT_NEAR(popup->continueBtn->localScale.x, 0.9f, 0.01f);
  engine.RunFor(0.5);
  EXPECT_FLOAT_EQ(popup->continueBtn->localScale.x, 1);
  EXPECT_FALSE(engine::Tweens::IsTweening(PopupWin::kContinueButtonTween));
}

TEST_F(PopupWinTest, TheDoubleCoinsClaimAsksOneAdAndPaysTheCoinsOnceMoreThenGoesHome) {
  StartAt(4, LevelDifficulty::Hard);
  Win();
  // The ad stays open until the test ends it, which gives the second tap below a showing ad to run
  // into.
  Mediation::SetFinishByItself(false);
  // Falls in the coin flight and is dropped, not kept for later, so the count of ads stays at
  // zero.
  popup->OnClickX2Button();
  RunFrames(2);
  EXPECT_EQ(AdsStarted(), 0) << "no ad before the coins have landed";
  engine.RunFor(1.1);
  popup->OnClickX2Button();
  RunFrames(2);
  popup->OnClickX2Button();
  RunFrames(2);
  EXPECT_EQ(AdsStarted(), 1) << "one ad at a time";

  // The reward comes while the ad is still up and starts the claim; hiding the ad ends it.
  Mediation::Reward(AdKind::Rewarded);
  Mediation::Hide(AdKind::Rewarded);
  RunFrames(2);
  // A hard level pays 35, and the claim adds 35 once more.
  EXPECT_EQ(Coins(), 70);
  EXPECT_TRUE(scene.ui->IsBlocked()) << "the whole claim";
  // Just over the half second in which the label counts from 35 to 70.
  engine.RunFor(0.6);
  EXPECT_EQ(popup->winCoinsRewardText->text, "+70");
  // 2.7 seconds in all since the claim began. The count and the two delays take 0.5 + 1.5 + 0.5 =
  // 2.5 of them, and the rest is left for the coin flight.
  engine.RunFor(2.1);
  EXPECT_TRUE(popup->IsHide());
  EXPECT_FALSE(scene.ui->IsBlocked());
  EXPECT_EQ(leftGame, 1) << "the claim always goes home";

  // The claim has set leaving_, so a late tap on the hidden popup asks for no ad and pays nothing.
  popup->OnClickX2Button();
  RunFrames(2);
  EXPECT_EQ(Coins(), 70);
}

// What the build holds of the piggy bank when level 1 is won.
struct PiggyCase {
  const char* name;
  bool controller;  // the live events' controller
  bool event;       // the piggy-bank event among its events
  bool visible;     // that event's visible window is open
  bool manager;     // the piggy bank's manager
  bool full;
  bool iconShown;
  bool pressOpensBank;
};

// Covers the icon with parts of the feature absent. The icon depends on the visible event alone,
// while opening the bank needs the manager as well.
class PiggyBankIconTest : public PopupWinTest, public ::testing::WithParamInterface<PiggyCase> {};

TEST_P(PiggyBankIconTest, TheIconShowsWhileTheEventIsVisibleAndItsButtonOpensTheBankOverThePopup) {
  const PiggyCase& c = GetParam();
  StartAt(1);
  // Set up before Win, because the popup tells its extras as it shows.
  if (c.controller) {
    auto* controller = engine::GameObject::Create("EventController")->AddComponent<Features::Events::EventController>();
    if (c.event) {
      auto event = std::make_unique<Features::PiggyBank::EventPiggyBank>();
      const engine::DateTime now = engine::DeviceClock::Current()->Now();
      // A window from now to the same time tomorrow is open during the test. Without it the event
      // exists but is not visible.
      if (c.visible) event->visibleTime = Features::Events::EventTime{now, now.AddDays(1)};
      controller->events.push_back(std::move(event));
    }
  }
  if (c.manager) {
    auto* bank = engine::GameObject::Create("PiggyBank")->AddComponent<Features::PiggyBank::PiggyBankManager>();
    // Filled to the limit the manager itself gives, so the case holds whatever that limit is.
    if (c.full) bank->userPiggyBank->PiggyCoin = bank->MaxCoin();
  }
  Win();
  ASSERT_EQ(popup->extras.size(), 1u) << "the piggy bank's icon is the build's one extra";
  EXPECT_EQ(popup->extras.front()->gameObject().activeSelf(), c.iconShown);
  const engine::UI::ClickResult press = engine::UI::Click("PiggyBankButton");
  // The press must be refused when the icon is hidden; the reason given by the click is printed on
  // a mismatch.
  EXPECT_EQ(press.taken, c.iconShown) << press.reason;
  RunFrames(2);
  const auto* bank = engine::Find<Features::PiggyBank::PopupPiggyBank>();
  // Either the bank popup was not made or it is hidden; both count as not opened. In the case
  // without a manager the press is taken, yet no bank may show.
  EXPECT_EQ(bank != nullptr && !bank->IsHide(), c.pressOpensBank);
  EXPECT_FALSE(popup->IsHide()) << "the win popup stays underneath";
  EXPECT_FALSE(log.Contains("Cannot get Event")) << "a build without the event is no error";
}

// The flags follow the order of the struct's fields: what the build holds first, then the expected
// icon and the expected effect of the press. The name becomes the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Builds, PiggyBankIconTest,
    ::testing::Values(PiggyCase{"NoEventController", false, false, false, true, false, false, false},
                      PiggyCase{"NoPiggyBankEvent", true, false, false, true, false, false, false},
                      PiggyCase{"EventLocked", true, true, false, true, false, false, false},
                      PiggyCase{"RunningWithoutManager", true, true, true, false, false, true, false},
                      PiggyCase{"Running", true, true, true, true, false, true, true},
                      PiggyCase{"Full", true, true, true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::App
