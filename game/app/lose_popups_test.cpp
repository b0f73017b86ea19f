/*
 * Plays a real level into a loss, or stops in mid-play, and walks the popups by which a player
 * gives it up, checking what each press costs. The fixture's StartLevel puts the heart, race and
 * league managers beside the level, PutRaceAndLeagueAtStake gives the popups something to warn of,
 * and Lose fills the slots. The tests then read lives, streaks, the race record and the count of
 * left games. The order matters: the managers must exist before anything is put at stake, and the
 * stakes must be set before the popup that warns of them opens.
 */
#include <gtest/gtest.h>

#include "engine/io/background_writer.hpp"
#include "engine/sdk/analytics.hpp"
#include "game/app/popups.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/hearts/popup_refill_heart.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "engine/ui/text_view.hpp"
#include "game/features/shop/popup_package_rewards.hpp"
#include "game/features/shop/shop_feature.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"

namespace Velmora::App {
namespace {

using Features::GoodDelivery::GoodDeliveryManager;
using Features::Hearts::HeartManager;
using Features::Leagues::LeaguesManager;
using Features::RoadRace::RoadRaceManager;
using Gameplay::GameState;
using ZIDeroRor::Data::ItemType;

// Seven colours fill the slots; the rest of the row waits on the board.
constexpr const char* kFillRow = "R G B Y P K O N D C R G B";

// Accepts null, so a popup that was not made yet counts as not shown.
bool Shown(const ZIDeroRor::UI::BaseUIElement* element) { return element != nullptr && !element->IsHide(); }

// Looks through the logged analytics for an event with "heart" in its name and a string parameter
// equal to the screen. The type is tested before the value is read, because std::get throws on a
// variant that holds another type.
bool HeartEmptySent(const std::string& screen) {
  for (const auto& event : engine::sdk::Analytics::Logged())
    for (const auto& parameter : event.parameters)
      if (event.name.find("heart") != std::string::npos && std::holds_alternative<std::string>(parameter.value) &&
          std::get<std::string>(parameter.value) == screen)
        return true;
  return false;
}

// A level lost by full slots, with lives, a road race and a league the test
// puts at stake as it likes.
class GiveUpTest : public Gameplay::Testing::LevelRunFixture {
 protected:
  // The managers are added between Start and Play, so they are already there when the level
  // begins.
  void StartLevel() {
    Start({kFillRow});
    engine::GameObject* features = engine::GameObject::Create("Features");
    hearts = features->AddComponent<HeartManager>();
    race = features->AddComponent<RoadRaceManager>();
    leagues = features->AddComponent<LeaguesManager>();
    Play();
    leaveListener = scene.game->OnLeaveGame.Add(std::function<void()>([this] { ++leftGame; }));
  }
  void TearDown() override {
    // The listener captures this fixture, so it is removed while the game still exists, before the
    // base class tears the scene down.
    if (scene.game != nullptr) scene.game->OnLeaveGame.Remove(leaveListener);
    LevelRunFixture::TearDown();
  }
  void PutRaceAndLeagueAtStake() {
    race->eventData->startTimeTick = 1;  // a race is open
    race->eventData->isFirstTimeJoin = false;
    leagues->isActive = true;
    leagues->data->WinStreak = 3;
  }
  void Lose() {
    // Taps x = 0 to 6, the colours R G B Y P K O. No three are alike, so the seventh car fills the
    // last slot.
    for (int x = 0; x < 7; ++x) Tap(x, 0);
    ASSERT_TRUE(engine.RunUntil([&] { return scene.game->IsGameLose() && !scene.game->IsEndingLevel(); }, 20));
    lose = engine::Find<PopupLose>();
    ASSERT_TRUE(Shown(lose));
  }
  // The warnings sit side by side in one row that slides left by 600 for each panel, so its x
  // tells which panel is in view: the first at home, the third at home - 1200.
  float RowX(const ZIDeroRor::UI::BaseUIElement& popup) const {
    return popup.gameObject().Find("LoseProgress")->rectTransform()->anchoredPosition.x;
  }
  // Shows a popup of the level run and waits for it.
  template <typename T>
  T* ShowPopup() {
    auto task = scene.ui->ShowPopup<T>();
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 1));
    return task.Result();
  }

  HeartManager* hearts = nullptr;
  RoadRaceManager* race = nullptr;
  LeaguesManager* leagues = nullptr;
  PopupLose* lose = nullptr;
  int leftGame = 0;
  MulticastEvent<>::HandlerId leaveListener = 0;
};

// The level starts with 5 lives. With no race or league at stake there is nothing to warn of, so
// the first press already takes one and leaves 4.
TEST_F(GiveUpTest, WithNothingAtStakeOnePressGivesTheLevelUpForALifeAndOffersTheQuitPopup) {
  StartLevel();
  Lose();
  lose->OnClickCloseButton();
  RunFrames(2);
  EXPECT_TRUE(lose->IsHide());
  EXPECT_EQ(hearts->CurrentHeart(), 4);
  EXPECT_TRUE(Shown(scene.ui->GetExistPopup<PopupQuitLevel>()));
}

// A lose package the shop grants continues the lost level only while the
// lose popup is up over a loss that waits for its continue: not a package the
// popup does not list, nor one bought while the popup is away.
struct GrantCase {
  const char* name;
  const char* package;
  bool popupAway;
  int continues;
};

class LosePackageTest : public GiveUpTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(LosePackageTest, AGrantedLosePackageContinuesOnlyTheLossThePopupShows) {
  const GrantCase& c = GetParam();
  StartLevel();
  Lose();
  int continues = 0;
  const auto listener = scene.game->GetLoseHandler()->OnContinueGame.Add(std::function<void()>([&] { ++continues; }));
  lose->iAPLoseController->uiLosePackages["lose_pack"] = nullptr;  // listed; its card plays no part here
  if (c.popupAway) {
    // The loss must still wait for a continue once the popup is gone. Otherwise the expected zero
    // could come from a settled loss and say nothing about the popup check.
    lose->Hide();
    RunFrames(30);
    ASSERT_TRUE(scene.game->GetLoseHandler()->IsWaitingForContinue());
  }
  // Raised directly, without a purchase, so just the reaction to the granted id is tested.
  ShopManager::OnPackageTaken.Invoke(c.package);
  RunFrames(30);
  EXPECT_EQ(continues, c.continues);
  scene.game->GetLoseHandler()->OnContinueGame.Remove(listener);
}

INSTANTIATE_TEST_SUITE_P(Grants, LosePackageTest,
                         ::testing::Values(GrantCase{"ListedWhileShown", "lose_pack", false, 1},
                                           GrantCase{"NotListed", "other_pack", false, 0},
                                           GrantCase{"ListedWhileThePopupIsAway", "lose_pack", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shipped lose package from its card: taken, it pays its rewards
// through the lost-level grant and continues the level.
TEST_F(GiveUpTest, ALosePackageCardIsTakenFromThePopupAndContinuesTheLevelWithItsRewards) {
  ShopManager* shop = Features::Shop::CreateShopManager(engine::GameObject::Create("Shop"));
  // Lets the shop ask whether a level is lost, so that it can choose the lost-level way of
  // granting.
  shop->gameHooks.isGameLose = [this] { return scene.game->IsGameLose(); };
  auto init = shop->Init();
  StartLevel();
  ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 5));
  Lose();
  int continues = 0;
  const auto listener = scene.game->GetLoseHandler()->OnContinueGame.Add(std::function<void()>([&] { ++continues; }));
  auto* users = ZIDeroRor::Data::UserDataManager::Instance();
  const int coins = users->GetAmountItem(ItemType::Coin);

  const engine::UI::ClickResult taken = engine::UI::Click("RescuePackButton");
  ASSERT_TRUE(taken) << taken.reason;
  RunFrames(30);
  EXPECT_EQ(continues, 1);
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), coins + 1000);
  EXPECT_TRUE(lose->IsHide());
  EXPECT_TRUE(Shown(scene.ui->GetExistPopup<Features::Shop::PopupPackageRewards>()));
  scene.game->GetLoseHandler()->OnContinueGame.Remove(listener);
}

// Two things are at stake, so two presses warn and a third gives up. The row goes from the first
// panel straight to the third, as no delivery event is there to fill the one between. Each run of
// 0.6 seconds lets the row finish its slide before its x is read.
TEST_F(GiveUpTest, TheLosePopupWarnsOfTheRaceThenTheLeagueBeforeItGivesBothUp) {
  StartLevel();
  PutRaceAndLeagueAtStake();
  Lose();
  const float home = RowX(*lose);
  lose->OnClickCloseButton();
  engine.RunFor(0.6);
  EXPECT_TRUE(Shown(lose)) << "the race panel, the first: the row stays in place";
  EXPECT_FLOAT_EQ(RowX(*lose), home);
  lose->OnClickCloseButton();
  engine.RunFor(0.6);
  EXPECT_TRUE(Shown(lose));
  EXPECT_FLOAT_EQ(RowX(*lose), home - 2 * 600) << "the league panel, third in the row";
  EXPECT_EQ(hearts->CurrentHeart(), 5);

  // The refused payment is used for its side effect: it puts the row back and arms both warnings
  // again, so the loop below needs two presses before the third one counts.
  scene.user->SetItem(ItemType::Coin, 899);
  lose->OnClickPlayOnByCoins();
  RunFrames(2);
  EXPECT_TRUE(Shown(lose)) << "too few coins: no continue";
  EXPECT_FLOAT_EQ(RowX(*lose), home) << "and the row back in its place";

  for (int press = 0; press < 2; ++press) {
    lose->OnClickCloseButton();
    engine.RunFor(0.6);
  }
  EXPECT_TRUE(Shown(lose)) << "playing on armed the warnings again";
  lose->OnClickCloseButton();
  RunFrames(2);
  EXPECT_TRUE(lose->IsHide());
  EXPECT_EQ(hearts->CurrentHeart(), 4);
  EXPECT_TRUE(race->eventData->isLose);
  EXPECT_EQ(leagues->CurrentWinStreak(), 0);
  EXPECT_TRUE(Shown(scene.ui->GetExistPopup<PopupQuitLevel>()));
}

// What the app's next start finds: the saves on disk, the manager made again
// over the same data folder and its record read by its start.
template <typename Manager>
Manager* Restarted(engine::Engine& engine, Manager*& manager) {
  // Saves are written in the background. They must be on disk before the new manager reads them,
  // or it could load an older record.
  engine::BackgroundWriter::Shared().Drain();
  engine::DestroyImmediate(manager);
  manager = engine::GameObject::Create("Restarted")->AddComponent<Manager>();
  engine::Task<void> init = manager->Init();
  EXPECT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
  return manager;
}

TEST_F(GiveUpTest, WhatAGivenUpLevelCostIsStillLostAfterARestart) {
  StartLevel();
  auto* delivery = race->gameObject().AddComponent<GoodDeliveryManager>();
  // Each manager goes through its Init once before the test changes its record, so the changes are
  // made to loaded data.
  Restarted(engine, race);
  Restarted(engine, delivery);
  Restarted(engine, leagues);
  PutRaceAndLeagueAtStake();
  delivery->OnWinLevel();
  delivery->OnWinLevel();
  // As the league saved the streak when it was earned.
  leagues->data->Save();
  race->eventData->Save();
  // Proves first that the streaks survive a restart. Without this the reset values at the end
  // could simply mean that nothing had been saved.
  ASSERT_EQ(Restarted(engine, delivery)->CurrentMultiplier(), 10) << "the streak of wins is kept";
  ASSERT_EQ(Restarted(engine, leagues)->CurrentWinStreak(), 3);
  // The restarted managers are put at stake again, since the league's active flag and the
  // delivery's start are set by hand here.
  PutRaceAndLeagueAtStake();
  delivery->userGoodDeliveryData->startTimeTick = 1;  // the event runs

  Lose();
  // Race, delivery and league each take one press to warn; the fourth press gives the level up.
  for (int warning = 0; warning < 3; ++warning) {
    lose->OnClickCloseButton();
    engine.RunFor(0.6);
    ASSERT_TRUE(Shown(lose)) << "warning " << warning;
  }
  lose->OnClickCloseButton();
  RunFrames(2);
  ASSERT_TRUE(lose->IsHide());

  // Each value is read by a new manager from the saved record, so a loss kept just in memory would
  // fail here.
  EXPECT_TRUE(Restarted(engine, race)->eventData->isLose);
  EXPECT_EQ(Restarted(engine, delivery)->CurrentMultiplier(), 1);
  EXPECT_EQ(Restarted(engine, leagues)->CurrentWinStreak(), 0);
}

class QuitChoiceTest : public GiveUpTest, public ::testing::WithParamInterface<bool> {};

// Giving up has already taken one of the 5 lives. Retry pays a second and ends at 3, while going
// home costs nothing more and stays at 4.
TEST_P(QuitChoiceTest, TheQuitPopupRetriesForOneMoreLifeOrGoesHome) {
  const bool retry = GetParam();
  StartLevel();
  Lose();
  lose->OnClickCloseButton();
  RunFrames(2);
  auto* quit = scene.ui->GetExistPopup<PopupQuitLevel>();
  ASSERT_TRUE(Shown(quit));
  // Cleared so that the first state recorded afterwards is the one the choice caused.
  states.clear();
  if (retry)
    quit->OnClickRetry();
  else
    quit->OnClickClose();
  engine.RunFor(1);
  EXPECT_TRUE(quit->IsHide());
  EXPECT_EQ(hearts->CurrentHeart(), retry ? 3 : 4);
  EXPECT_EQ(!states.empty() && states.front() == GameState::GamePlayAgain, retry);
  EXPECT_EQ(leftGame, retry ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Choices, QuitChoiceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Retry" : "Home"; });

TEST_F(GiveUpTest, WithoutALifeTheQuitPopupsRetryOpensTheRefillAndItsCloseGoesHome) {
  StartLevel();
  Lose();
  // Giving up takes this last life, so the retry that follows finds none and opens the refill.
  hearts->userHeart->HeartAmount = 1;
  lose->OnClickCloseButton();
  RunFrames(2);
  auto* quit = scene.ui->GetExistPopup<PopupQuitLevel>();
  quit->OnClickRetry();
  RunFrames(2);
  auto* refill = scene.ui->GetExistPopup<Features::Hearts::PopupRefillHeart>();
  ASSERT_TRUE(Shown(refill));
  EXPECT_TRUE(HeartEmptySent("PopupQuitLevel"));
  // The level was already given up, so closing the refill leaves nothing to return to and leads
  // home. From the retry popup the same close returns to a level still in play.
  refill->ClickClose();
  engine.RunFor(1);
  EXPECT_EQ(leftGame, 1);
  EXPECT_EQ(hearts->CurrentHeart(), 0);
}

// The first two presses show the race and the league and cost nothing: 5 lives and no left game.
// The third takes the life, the streak and the race together and leaves the level.
TEST_F(GiveUpTest, LeavingALevelInPlayWarnsOfEachEventThenTakesALifeAndWhatWasAtStake) {
  StartLevel();
  PutRaceAndLeagueAtStake();
  auto* warning = ShowPopup<PopupQuitLevelWarning>();
  ASSERT_TRUE(Shown(warning));
  const float home = RowX(*warning);
  warning->OnClickLeave();
  engine.RunFor(0.6);
  warning->OnClickLeave();
  engine.RunFor(0.6);
  EXPECT_FLOAT_EQ(RowX(*warning), home - 2 * 600);
  EXPECT_EQ(leftGame, 0);
  EXPECT_EQ(hearts->CurrentHeart(), 5);
  warning->OnClickLeave();
  engine.RunFor(1);
  EXPECT_TRUE(warning->IsHide());
  EXPECT_EQ(hearts->CurrentHeart(), 4);
  EXPECT_EQ(leagues->CurrentWinStreak(), 0);
  EXPECT_TRUE(race->eventData->isLose);
  EXPECT_EQ(leftGame, 1);
  EXPECT_FALSE(scene.game->IsEnterGame());
}

// Closing must forget how far the warnings had come. The race was already shown once, so if that
// were remembered, the press after reopening would leave the level.
TEST_F(GiveUpTest, ClosingTheQuitWarningKeepsPlayingAndRearmsItsWarnings) {
  StartLevel();
  PutRaceAndLeagueAtStake();
  auto* warning = ShowPopup<PopupQuitLevelWarning>();
  warning->OnClickLeave();
  engine.RunFor(0.6);
  warning->OnClickClose();
  RunFrames(2);
  EXPECT_TRUE(warning->IsHide());
  EXPECT_TRUE(scene.game->IsEnterGame());
  EXPECT_FALSE(race->eventData->isLose);
  warning = ShowPopup<PopupQuitLevelWarning>();
  warning->OnClickLeave();
  engine.RunFor(0.6);
  EXPECT_TRUE(Shown(warning)) << "the race warns again";
}

TEST_F(GiveUpTest, TheRetryPopupTakesTheRaceOnlyWithAReplayThatRuns) {
  StartLevel();
  PutRaceAndLeagueAtStake();
  // No lives, so the press after the race's warning reaches the refill and no replay can run.
  hearts->userHeart->HeartAmount = 0;
  auto* retry = ShowPopup<PopupRetryLevel>();
  EXPECT_EQ(retry->titleTxt->text, "Level 1");
  retry->OnClickRetry();
  engine.RunFor(0.6);
  EXPECT_TRUE(Shown(retry)) << "the race warns first";
  retry->OnClickRetry();
  engine.RunFor(0.5);
  auto* refill = scene.ui->GetExistPopup<Features::Hearts::PopupRefillHeart>();
  ASSERT_TRUE(Shown(refill));
  EXPECT_TRUE(HeartEmptySent("PopupRetryLevel"));
  refill->ClickClose();
  engine.RunFor(1);
  EXPECT_FALSE(race->eventData->isLose) << "no replay ran: the race goes on";
  EXPECT_TRUE(scene.game->IsEnterGame());
  EXPECT_EQ(leagues->CurrentWinStreak(), 3);

  // With 2 lives the replay runs and leaves 1. The popup is shown anew and warns of the race
  // again, hence two presses once more.
  hearts->userHeart->HeartAmount = 2;
  states.clear();
  retry = ShowPopup<PopupRetryLevel>();
  retry->OnClickRetry();
  engine.RunFor(0.6);
  retry->OnClickRetry();
  engine.RunFor(1);
  EXPECT_TRUE(race->eventData->isLose);
  EXPECT_EQ(hearts->CurrentHeart(), 1);
  EXPECT_EQ(leagues->CurrentWinStreak(), 3) << "the retry popup leaves the league alone";
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), GameState::GamePlayAgain);
}

}  // namespace
}  // namespace Velmora::App
