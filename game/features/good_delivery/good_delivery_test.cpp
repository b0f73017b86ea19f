/*
 * Plays the good delivery through from won levels to claims and popup widgets, on a manual clock
 * and with a three-milestone configuration. The base fixture brings up the saves, then the user
 * data, then the delivery manager with its event; StartApp repeats that last part to stand for a
 * restart. Wins go through the level event, while progress and claims are often written straight
 * into the manager's record to reach a state quickly. The popup fixture adds the templates and a
 * UI manager on top. The last test needs no fixture and checks the configuration alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/json/json.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/good_delivery/good_delivery_lose_progress_view_model.hpp"
#include "game/features/good_delivery/popup_good_delivery_game.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/good_delivery_templates.hpp"
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::GoodDelivery {
namespace {

// A window every month from `day` at midnight.
Events::EventSchedule Monthly(int day, int minutes) { return {.Days = day, .DurationInMinutes = minutes}; }
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// StartApp replaces both `delivery` and `event`, so a test must not keep pointers into the old
// manager across it. `config` survives and is shared with each new manager, so changing it here
// changes what the manager reads.
class GoodDeliveryTest : public EngineFixture {
 protected:
  // Day 4 at 9:00 lies inside the window that opens on day 1, and the fixed UTC zone keeps the
  // windows independent of the machine.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime(2026, 3, 4, 9, 0, 0, 0, engine::DateTimeKind::Utc), engine::TimeZone::Utc());
  std::shared_ptr<GoodsDeliveryConfig> config = std::make_shared<GoodsDeliveryConfig>();
  UserDataManager* users = nullptr;
  GoodDeliveryManager* delivery = nullptr;
  std::unique_ptr<GoodDeliveryTimeBasedEvent> event;

  void SetUp() override {
    engine::DeviceClock::SetCurrent(clock);
    config->LevelUnlock = 7;
    config->HasActiveDuration = true;
    // Each window lasts 14 * 24 * 60 = 20160 minutes, so day 1 runs to day 15 and the second
    // window follows at once. Advancing 14 days lands in the next window, not in a gap.
    config->EventTimes = {Monthly(1, 14 * 24 * 60), Monthly(15, 14 * 24 * 60)};
    // Requirements 10, 30 and 60 make the three milestones start at 0, 10 and 30.
    config->RewardMilestones = {{10, {Item(ItemType::Coin, 50)}},
                                {30, {Item(ItemType::Coin, 100), Item(ItemType::Shuffle, 1)}},
                                {60, {Item(ItemType::Magnet, 2)}}};
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    auto savesInit = saves->Init();
    ASSERT_TRUE(record_test::Finish(engine, savesInit));
    users = app->AddComponent<UserDataManager>();
    auto usersInit = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, usersInit));
    // Exactly the unlock level, and set before StartApp because the start decision depends on it.
    users->SetCurrentLevel(7);
    StartApp();
  }
  // The device clock is global, so the manual one is taken out before another test runs.
  void TearDown() override { engine::DeviceClock::SetCurrent(nullptr); }

  void StartApp() {
    // The old manager goes first and at once, because the event finds its manager through the
    // singleton instance.
    if (delivery != nullptr) engine::DestroyImmediate(&delivery->gameObject());
    delivery = engine::GameObject::Create("Delivery")->AddComponent<GoodDeliveryManager>();
    // Must be set before the event's Init, which takes over the manager's configuration and
    // record.
    delivery->goodsDeliveryConfig = config;
    event = std::make_unique<GoodDeliveryTimeBasedEvent>();
    auto init = event->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
  }
  // A won level, as the level run announces it.
  int Win() {
    // Measured as a difference, so the result is what this one win added, and 0 when it did not
    // count.
    const int before = delivery->CurProgressValue();
    Gameplay::LevelEvents::OnWinProgress.Invoke();
    return delivery->CurProgressValue() - before;
  }
};

TEST_F(GoodDeliveryTest, WinsInARowDeliverTheStepsAndAGiveUpStartsThemAgain) {
  // The wins below add up to 241, past the usual last requirement of 60, so that requirement is
  // raised well above them.
  config->RewardMilestones.back().NextMilestoneRequirementVal = 1000;
  std::vector<int> delivered;
  for (int i = 0; i < 6; ++i) delivered.push_back(Win());
  // The last step has no successor and repeats, so the sixth win delivers 100 as well.
  EXPECT_EQ(delivered, (std::vector<int>{1, 5, 10, 25, 100, 100}));
  EXPECT_EQ(delivery->CurProgressValue(), 241);
  EXPECT_EQ(delivery->TotalBoxNeedToBeShowAnim(), 241) << "all still to fly from the icon";
  EXPECT_FALSE(delivery->IsFirstTimeJoin()) << "wins count before the first visit";

  // Giving up costs the streak but not the boxes: the total checked further down is 241 + 1 + 5 +
  // 7 = 254.
  delivery->SetEventFailed();
  EXPECT_EQ(Win(), 1);
  EXPECT_EQ(Win(), 5);

  // The win still delivers the saved 7; GetNextMultiplier then finds no such step and answers 1.
  delivery->userGoodDeliveryData->CurrentMultiplier = 7;  // saved under other steps
  EXPECT_EQ(Win(), 7);
  EXPECT_EQ(delivery->CurrentMultiplier(), 1);

  StartApp();
  EXPECT_EQ(delivery->CurrentMultiplier(), 1) << "the streak is kept over a restart";
  EXPECT_EQ(delivery->CurProgressValue(), 254);
  // Day 4 becomes day 18, inside the window opened on day 15, while the saved event began in the
  // one before.
  clock->Advance(engine::TimeSpan::FromDays(14));
  StartApp();
  EXPECT_EQ(delivery->CurProgressValue(), 0) << "a later window starts again";
}

TEST_F(GoodDeliveryTest, MilestonesAreReachedAtTheirStartAndEachChestIsClaimedOnce) {
  // At 12, milestones 0 and 1 (starts 0 and 10) are reached and milestone 2 (start 30) is not.
  // Their values past the start are 12 - 10 = 2 for milestone 1 and 12 - 30 = -18 for milestone 2.
  delivery->userGoodDeliveryData->CurProgressValue = 12;
  std::vector<GoodDeliveryMilestoneData> claimable;
  ASSERT_TRUE(delivery->IsExistClaimableReward(claimable));
  ASSERT_EQ(claimable.size(), 2u);
  // This refers to the provider's own cache, which a rebuild clears and refills, so the rows are
  // read before the claim.
  const std::vector<GoodDeliveryMilestoneData>& rows = delivery->Milestones().MilestoneDataCache();
  EXPECT_EQ(rows[1].CurValue, 2);
  EXPECT_EQ(rows[1].NextMilestoneValue, 30);
  EXPECT_EQ(rows[2].CurValue, -18);
  EXPECT_FALSE(rows[2].IsReached);

  const int coins = users->GetAmountItem(ItemType::Coin);
  // The chests hold one and two items. The two coin entries are not merged, so the list has 3
  // entries while the balance rises by 50 + 100.
  const std::vector<Item> granted = delivery->ClaimReward(claimable);
  ASSERT_EQ(granted.size(), 3u) << "both chests in one list";
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin) - coins, 150);
  EXPECT_TRUE(delivery->ClaimReward(claimable).empty()) << "claimed once";
  EXPECT_FALSE(delivery->IsExistClaimableReward(claimable));
  EXPECT_EQ(delivery->Milestones().GetNextMilestone()->MilestoneIdx, 2);

  GoodDeliveryMilestoneData beyond;
  beyond.MilestoneIdx = 9;
  EXPECT_TRUE(delivery->ClaimReward({beyond}).empty()) << "an index the configuration lacks pays nothing";

  // Milestone 2 starts at 30, so its chest can be claimed although its own requirement of 60 is
  // not met.
  delivery->userGoodDeliveryData->CurProgressValue = 30;
  ASSERT_TRUE(delivery->IsExistClaimableReward(claimable));
  delivery->ClaimReward(claimable);
  EXPECT_TRUE(delivery->IsLastMilestoneComplete());
  EXPECT_EQ(Win(), 0) << "nothing counts once the last chest is claimed";
}

TEST_F(GoodDeliveryTest, ClaimsSavedBeforeThePlayersRecordAndOutsideTheConfigurationAreDropped) {
  // With three milestones the valid indexes are 0 to 2: 7 falls outside and the second 0 is a
  // repeat.
  delivery->userGoodDeliveryData->ClaimedMilestoneIdxes = {0, 7, 0, 1};
  // The restart makes a new manager that reads the record back, so the edit has to be stored
  // first.
  delivery->userGoodDeliveryData->Save();
  StartApp();
  EXPECT_EQ(delivery->userGoodDeliveryData->ClaimedMilestoneIdxes, (std::vector<int>{0, 1}));
  std::vector<GoodDeliveryMilestoneData> claimable;
  EXPECT_FALSE(delivery->IsExistClaimableReward(claimable)) << "milestones 0 and 1 stay claimed";

  // A claim is on disk as soon as it is paid, so a restart cannot pay it again.
  delivery->userGoodDeliveryData->CurProgressValue = 40;
  // At 40 all three milestones are reached, and only milestone 2 is still unclaimed.
  ASSERT_TRUE(delivery->IsExistClaimableReward(claimable));
  delivery->ClaimReward(claimable);
  // A separate record loaded from storage, so the check does not look at the manager's copy in
  // memory.
  UserGoodDeliveryData saved;
  saved.Init();
  auto load = saved.Load();
  ASSERT_TRUE(record_test::Finish(engine, load));
  EXPECT_EQ(saved.ClaimedMilestoneIdxes, (std::vector<int>{0, 1, 2}));
}

TEST_F(GoodDeliveryTest, TheLosePanelWarnsWithTheStepAtStakeAndAGiveUpSetsItBackTo1) {
  engine::GameObject* object = engine::GameObject::CreateUI("GoodDeliveryPanel");
  auto* panel = object->AddComponent<GoodDeliveryLoseProgressViewModel>();
  panel->multiplierStepViewModel = AddMultiplierSteps(object);
  EXPECT_FALSE(panel->OnSwipeToShowLoseProgressCommand().CanExecute()) << "nothing at stake at x1";
  EXPECT_TRUE(panel->OnGiveUpCommand().CanExecute()) << "but the event is in play";

  // These deliver 1 and 5, which leaves 10 as the next win's step and so the one at stake.
  Win();
  Win();
  ASSERT_TRUE(panel->OnSwipeToShowLoseProgressCommand().CanExecute());
  panel->OnSwipeToShowLoseProgressCommand().Execute();
  for (const MultiplierStepView* step : panel->multiplierStepViewModel->multiplierStepViews)
    EXPECT_EQ(step->IsHighlighted(), step->multiplier == 10) << "step x" << step->multiplier;
  // The row of steps is the panel's last child. Highlighting makes Step10 the last of five
  // siblings, hence index 4.
  EXPECT_EQ(object->GetChild(object->childCount() - 1)->GetChild(4)->name(), "Step10") << "drawn over its neighbours";
  EXPECT_FALSE(panel->OnSwipeToShowLoseProgressCommand().CanExecute()) << "it warns once";

  panel->OnGiveUpCommand().Execute();
  EXPECT_EQ(delivery->CurrentMultiplier(), 1);
  EXPECT_EQ(Win(), 1);
}

// The popup over a record at `progress` with milestones `claimed` claimed,
// its rules seen, settled.
class GoodDeliveryPopupTest : public GoodDeliveryTest {
 protected:
  // The base comes first because ShowAt writes into its `delivery`; the templates are registered
  // before a popup is shown.
  void SetUp() override {
    GoodDeliveryTest::SetUp();
    RegisterGoodDeliveryTemplates();
    ui = engine::GameObject::Create("UI")->AddComponent<ZIDeroRor::UI::BaseUIManager>();
    RunFrames(2);
  }
  void TearDown() override {
    engine::Templates::Clear();
    GoodDeliveryTest::TearDown();
  }
  PopupGoodDeliveryGame* ShowAt(int progress, std::vector<int> claimed) {
    delivery->userGoodDeliveryData->CurProgressValue = progress;
    delivery->userGoodDeliveryData->ClaimedMilestoneIdxes = std::move(claimed);
    // True marks the first visit as already made.
    delivery->userGoodDeliveryData->IsFirstTimeJoin = true;
    // The task is not awaited; the frames run next carry the showing forward.
    ui->ShowPopup<PopupGoodDeliveryGame>().Forget();
    RunFrames(3);
    return ui->GetExistPopup<PopupGoodDeliveryGame>();
  }
  // The row of milestone `idx`, as the list shows it.
  GoodDeliveryMilestoneItemView* Row(PopupGoodDeliveryGame& popup, int idx) {
    engine::GameObject* content = popup.mileStoneScrollerController->mileStoneScroller->Content();
    // Inactive rows are skipped even when their data matches, so null means that the milestone is
    // not on show.
    for (std::size_t i = 0; i < content->childCount(); ++i)
      if (auto* row = content->GetChild(i)->GetComponent<GoodDeliveryMilestoneItemView>();
          row != nullptr && row->gameObject().activeSelf() && row->CachedGoodDeliveryMilestoneData().MilestoneIdx == idx)
        return row;
    return nullptr;
  }
  ZIDeroRor::UI::BaseUIManager* ui = nullptr;
};

TEST_F(GoodDeliveryPopupTest, TheBarRunsTowardTheNextChestWhichPulsesAndShowsItsRewardsOnATap) {
  // Without a fourth milestone the chest's Setup would take milestone 2 as the end and neither
  // pulse nor fill the bubble. The manager has already built its cache, so it is rebuilt after the
  // change.
  config->RewardMilestones.push_back({100, {Item(ItemType::Coin, 500)}});  // milestone 2 is not the last
  delivery->Milestones().BuildMilestoneData();
  // With 0 and 1 claimed, milestone 2 is next. It starts at 30, the requirement of milestone 1,
  // and that is the bar's maximum.
  PopupGoodDeliveryGame* popup = ShowAt(12, {0, 1});
  ASSERT_NE(popup, nullptr);
  engine::Slider& bar = *popup->curMilestoneProgress;
  EXPECT_EQ(bar.maxValue(), 30) << "toward milestone 2's requirement";
  EXPECT_LT(bar.value(), 12) << "still filling";
  engine.RunFor(0.8);
  EXPECT_EQ(bar.value(), 12) << "clamped into 10 .. 30 it stays 12";
  EXPECT_EQ(popup->txtCurProgressVal->text, "12/30");
  GoodsDeliveryMainChest& chest = *popup->goodsDeliveryMainChest;
  // The label counts from 1, so index 2 reads as 3.
  EXPECT_EQ(chest.txtChest->text, "Chest 3");
  EXPECT_TRUE(chest.IsPulsing());
  EXPECT_FALSE(chest.sideBubblePreview->gameObject().activeSelf());
  chest.OnClickChest();
  EXPECT_TRUE(chest.sideBubblePreview->gameObject().activeSelf());
  EXPECT_EQ(chest.sideBubblePreview->list.size(), 1u) << "milestone 2's one reward";

  // Milestone 2's value past its start is 12 - 30 = -18 here, which the bar shows as 0.
  GoodDeliveryMilestoneItemView* ahead = Row(*popup, 2);
  ASSERT_NE(ahead, nullptr);
  EXPECT_TRUE(ahead->objLock->activeSelf()) << "not reached: locked";
  EXPECT_EQ(ahead->progressBar->value(), 0) << "a negative progress shows an empty bar";
  EXPECT_TRUE(ahead->progressBarHolder->activeSelf());
  ASSERT_NE(Row(*popup, 3), nullptr);
  EXPECT_FALSE(Row(*popup, 3)->progressBarHolder->activeSelf()) << "the last milestone has no bar";
  GoodDeliveryMilestoneItemView* current = Row(*popup, 1);
  ASSERT_NE(current, nullptr);
  EXPECT_FALSE(current->objLock->activeSelf());
  EXPECT_TRUE(current->iconClaimedCheckMarkImg->gameObject().activeSelf());
  EXPECT_EQ(current->milestoneImg->sprite, current->claimedMilestoneIcon);

  popup->Hide();
  EXPECT_FALSE(chest.IsPulsing()) << "hiding stops the pulse";
}

TEST_F(GoodDeliveryPopupTest, AfterTheLastClaimTheBarIsFullAndTheChestStandsStill) {
  // Milestone 2 is the last, so GetNextMilestone returns it again and the chest's Setup stops the
  // pulse. The bar shows 1 of 1 instead of 70 against 60.
  PopupGoodDeliveryGame* popup = ShowAt(70, {0, 1, 2});
  ASSERT_NE(popup, nullptr);
  engine.RunFor(0.8);
  EXPECT_EQ(popup->curMilestoneProgress->value(), 1);
  EXPECT_EQ(popup->curMilestoneProgress->maxValue(), 1);
  EXPECT_FALSE(popup->txtCurProgressVal->gameObject().activeSelf());
  GoodsDeliveryMainChest& chest = *popup->goodsDeliveryMainChest;
  EXPECT_FALSE(chest.IsPulsing());
  chest.OnClickChest();
  EXPECT_FALSE(chest.sideBubblePreview->gameObject().activeSelf()) << "taps ignored";
}

TEST(GoodsDeliveryConfigTest, TheStepsNeverComeFromJson) {
  GoodsDeliveryConfig config;
  // MultiplierSteps is left out of the configuration's field list, so the JSON value is ignored,
  // while LevelUnlock is read.
  engine::json::utility::FromJsonOverwrite(R"({"MultiplierSteps": [2, 3], "LevelUnlock": 9})", config);
  EXPECT_EQ(config.MultiplierSteps, (std::vector<int>{1, 5, 10, 25, 100}));
  EXPECT_EQ(config.LevelUnlock, 9);
  // Both ends stay where they are, 25 steps back to 10, and 3, which is no step, falls back to 1.
  EXPECT_EQ(config.GetNextMultiplier(100), 100);
  EXPECT_EQ(config.GetPrevMultiplier(1), 1);
  EXPECT_EQ(config.GetPrevMultiplier(25), 10);
  EXPECT_EQ(config.GetNextMultiplier(3), 1);
}

}  // namespace
}  // namespace Velmora::Features::GoodDelivery
