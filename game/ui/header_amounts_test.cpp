// The header's amounts as a player watches them: coin and star count-ups
// stepped frame by frame, and the lives with their state and countdown
// driven by the heart manager and the device clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/game_header_template.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/data/item.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::UI::Header {
namespace {

using Features::Hearts::HeartManager;
using Features::Hearts::HeartState;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

class HeaderAmountsTest : public EngineFixture {
 protected:
  // Frames do not move this clock; it changes when a test calls Advance. Countdown tests therefore
  // need both: Advance for the time left, and frames for the tick that redraws it.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime(2024, 3, 9, 14, 5, 7, 0, engine::DateTimeKind::Utc), engine::TimeZone::Utc());

  void SetUp() override {
    // Set before the managers start, so that the hearts read this clock from their first moment.
    engine::DeviceClock::SetCurrent(clock);
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    auto saveInit = saves->Init();
    ASSERT_TRUE(record_test::Finish(engine, saveInit));
    users = app->AddComponent<UserDataManager>();
    auto usersInit = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, usersInit));
    hearts = app->AddComponent<HeartManager>();
    auto heartsInit = hearts->Init();
    ASSERT_TRUE(record_test::Finish(engine, heartsInit));
    engine::GameObject::Create("GameUpdater")->AddComponent<GameUpdater>(1.0f);
    // Stored before the header is created, so its start-up has amounts to find.
    users->SetItem(ItemType::Coin, 1000);
    users->SetItem(ItemType::Star, 7);
    bar = CreateGameHeader();
    controller = GameHeaderController::Instance();
    auto controllerInit = controller->Init();
    auto barInit = bar->Init();
    RunFrames(2);
  }
  void TearDown() override {
    record_test::Drain();
    // The clock is shared by the whole process, so it is taken out again for the next test.
    engine::DeviceClock::SetCurrent(nullptr);
  }

  // Every text the view is given from now on.
  std::shared_ptr<std::vector<std::string>> Record(GameHeaderConsumableView& view) {
    auto written = std::make_shared<std::vector<std::string>>();
    // The current function is copied into show before the new one replaces it. Held by reference,
    // it would be the wrapper itself and call itself without end. It runs first, so the text read
    // back is the one just written.
    view.ValueChangedNotify = [&view, written, show = view.ValueChangedNotify](int value) {
      show(value);
      written->push_back(view.Quantity());
    };
    return written;
  }
  // Frames of 5 ms, short enough for every integer of a 50-step count.
  void Run(double seconds) {
    // The small margin absorbs rounding in the sum of 0.005 steps, which could otherwise add one
    // step too many.
    for (double t = 0; t < seconds - 1e-9; t += 0.005) Step(0.005);
  }
  std::string LivesTime() const { return bar->lifeView->quantityTxt->text; }

  UserDataManager* users = nullptr;
  HeartManager* hearts = nullptr;
  GameHeaderView* bar = nullptr;
  GameHeaderController* controller = nullptr;
};

TEST_F(HeaderAmountsTest, StartUpShowsTheStoredAmounts) {
  EXPECT_EQ(bar->coinView->Quantity(), "1000");
  EXPECT_EQ(bar->starView->Quantity(), "7");
  EXPECT_EQ(controller->GetHeaderView(HeaderViewType::Lives), bar->lifeView);
  // A number that names no view yields null instead of a wrong view.
  EXPECT_EQ(controller->GetHeaderView(static_cast<HeaderViewType>(6)), nullptr);
}

TEST_F(HeaderAmountsTest, AGainCountsUpInPlainNumbersEachOnceThenShowsTheEndFormatted) {
  auto written = Record(*bar->coinView);
  // The gain is already in the stored amount, so the count starts at 1000 - 50 = 950 and ends at
  // 1000. That makes 51 plain values, and the formatted end value is written as one more.
  auto count = controller->UpdateCoin(50, true, 0);
  Run(0.8);
  std::vector<std::string> expected;
  for (int value = 950; value <= 1000; ++value) expected.push_back(std::to_string(value));
  expected.push_back("1000");  // formatted
  EXPECT_EQ(*written, expected);
  EXPECT_TRUE(count.IsCompletedSuccessfully());

  users->SetItem(ItemType::Coin, 12000);
  written->clear();
  auto bigger = controller->UpdateCoin(100, true, 0.7f);
  // 0.65 s stays below the delay of 0.7 s, so not even the starting value may have been written.
  Run(0.65);
  EXPECT_TRUE(written->empty()) << "waits for its delay";
  Run(0.9);
  EXPECT_EQ(written->front(), "11900");
  // The count ends on the plain "12000"; the short "12K" replaces it as a separate last write.
  EXPECT_EQ(written->at(written->size() - 2), "12000");
  EXPECT_EQ(written->back(), "12K");
}

// The chapter's reward claimed while the level's coins still count up: the
// count ends at what the record holds by then, not at what it held before.
TEST_F(HeaderAmountsTest, AChangeDuringACountIsShownWhenTheCountEnds) {
  // From here on the header hears of changes to the record, which the claim below needs.
  GameHeaderController::ConnectTo(*users);
  auto count = controller->UpdateCoin(50, true, 0);
  Run(0.3);
  users->Claim(ZIDeroRor::Data::Item(ItemType::Coin, 11));
  EXPECT_NE(bar->coinView->Quantity(), "1011") << "the running count goes on";
  Run(0.6);
  EXPECT_TRUE(count.IsCompletedSuccessfully());
  // The count was heading for 1000, but its final write reads the record again: 1000 + 11 = 1011.
  EXPECT_EQ(bar->coinView->Quantity(), "1011");
}

TEST_F(HeaderAmountsTest, ANewerGainStopsTheRunningCountAndFinishesTheDisplay) {
  auto written = Record(*bar->coinView);
  auto first = controller->UpdateCoin(50, true, 0);
  Run(0.3);
  const std::string stoppedAt = written->back();
  users->SetItem(ItemType::Coin, 1020);
  written->clear();
  // This count starts at 1020 - 20 = 1000, whatever number the first one had reached when it was
  // stopped.
  auto second = controller->UpdateCoin(20, true, 0);
  Run(0.1);
  // Code awaiting the stopped count would otherwise wait forever.
  EXPECT_TRUE(first.IsCompletedSuccessfully()) << "a stopped count ends its task";
  Run(0.7);
  EXPECT_EQ(written->front(), "1000") << "runs from its own start, after " << stoppedAt;
  // A third "1020" would mean that the stopped count had still written its own ending.
  EXPECT_EQ(std::count(written->begin(), written->end(), "1020"), 2) << "plain, then formatted, once";
  // Counting shows plain numbers, so formatting has to be on again afterwards, even after an
  // interrupted count.
  EXPECT_TRUE(bar->coinView->UseFormatting);
}

TEST_F(HeaderAmountsTest, StarsCountToTheStoredAndTheLevelsStarsAndOtherFormsShowStoredAmounts) {
  auto* game = engine::GameObject::Create("GameManager")->AddComponent<Gameplay::GameManager>();
  game->CollectTempStarAndUpdateHeader(3);  // three stars collected in the running level
  auto written = Record(*bar->starView);
  auto stars = controller->UpdateStar(3, true, 0);
  Run(0.8);
  // The target is 7 stored plus 3 from the level, 10 in all, and the count starts the gained 3
  // below it, at 7.
  EXPECT_EQ(written->front(), "7");
  EXPECT_EQ(bar->starView->Quantity(), "10") << "stored plus the level's";
  controller->UpdateStar();
  EXPECT_EQ(bar->starView->Quantity(), "7") << "the stored stars alone";

  written = Record(*bar->coinView);
  auto lives = controller->UpdateAmount(ItemType::InfiniteHeart, 5, true, 0);
  Run(0.8);
  EXPECT_TRUE(written->empty()) << "the lives view counts nothing";

  auto plain = controller->UpdateCoin(1500, false, 0);
  // Without animation the amount passed, 1500, is not used; the label shows what is stored.
  EXPECT_EQ(bar->coinView->Quantity(), "1000") << "not animated: the stored amount";
  bar->coinView->UseFormatting = false;
  users->SetItem(ItemType::Coin, 25000);
  controller->UpdateCoin();
  // The update shows the short form although the flag was just switched off, so the controller
  // does not depend on the state in which it finds the flag.
  EXPECT_EQ(bar->coinView->Quantity(), "25K");
  auto gained = controller->UpdateAmount(ItemType::Coin, 1000, true, 0);
  Run(0.8);
  EXPECT_EQ(bar->coinView->Quantity(), "25K");
}

TEST_F(HeaderAmountsTest, FullLivesReadFullWithoutATickAndALossCountsDownEachSecond) {
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full);
  EXPECT_EQ(LivesTime(), "Full");
  EXPECT_EQ(bar->lifeView->heartCountText->text, "5");
  // With full lives there is nothing to count down, so the view does not listen to the tick.
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 0u) << "no countdown while full";

  hearts->LoseAHeart();
  EXPECT_EQ(bar->lifeView->heartCountText->text, "4");
  clock->Advance(engine::TimeSpan::FromSeconds(1));
  // Enough frames for one tick of the updater's one-second interval to arrive.
  RunFrames(61);
  EXPECT_EQ(LivesTime(), "29m 59s");
  clock->Advance(engine::TimeSpan::FromSeconds(1));
  RunFrames(61);
  EXPECT_EQ(LivesTime(), "29m 58s");
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 1u);

  // Together with the two seconds above, 30 min 2 s have passed since the loss, more than the 30
  // minutes one life takes. The view must then also leave the tick.
  clock->Advance(engine::TimeSpan::FromMinutes(30));
  RunFrames(61);
  EXPECT_EQ(bar->lifeView->heartCountText->text, "5") << "the life came back";
  EXPECT_EQ(LivesTime(), "Full");
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 0u);
}

TEST_F(HeaderAmountsTest, UnlimitedLivesShowTheirIconAndTimeLeft) {
  // The amount is in minutes: 2 * 24 * 60 = 2880 minutes, shown as "2d".
  users->Claim(Item(ItemType::InfiniteHeart, 2 * 24 * 60));
  RunFrames(61);  // the next second tick reads the granted time
  EXPECT_TRUE(bar->lifeView->infiniteHeartObj->activeSelf());
  EXPECT_FALSE(bar->lifeView->normalHeartObj->activeSelf());
  EXPECT_EQ(LivesTime(), "2d");
}

TEST_F(HeaderAmountsTest, AnInactiveLivesViewLeavesTheTickAndCatchesUpWhenShownAgain) {
  hearts->LoseAHeart();
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 1u);
  bar->lifeView->gameObject().SetActive(false);
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 0u);
  // The view is inactive and does not follow this loss; it has to read the count afresh when it is
  // shown.
  hearts->LoseAHeart();
  clock->Advance(engine::TimeSpan::FromMinutes(10));
  bar->lifeView->gameObject().SetActive(true);
  EXPECT_EQ(bar->lifeView->heartCountText->text, "3");
  // The countdown runs from the first loss, and the second does not restart it: 30 - 10 = 20
  // minutes. No frame runs after SetActive, so the view refreshes at once, without waiting for a
  // tick.
  EXPECT_EQ(LivesTime(), "20m 0s");
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 1u);

  engine::DestroyImmediate(&bar->gameObject());
  // These events belong to the classes, not to the view, and outlive it. A handler left behind
  // would be called on a destroyed object by the loss below.
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), 0u);
  EXPECT_EQ(HeartManager::OnUpdateHeart.Count(), 0u);
  EXPECT_EQ(HeartManager::OnChangeHeartState.Count(), 0u);
  hearts->LoseAHeart();  // nothing reaches the destroyed view
}

}  // namespace
}  // namespace Velmora::UI::Header
