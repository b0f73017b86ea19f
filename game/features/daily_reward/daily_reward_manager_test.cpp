/*
 * Drives the reward manager through a December week on a clock the tests set, and checks its
 * stamps, payments, refusals and restarts. Row n pays 10 * (n + 1) coins, so the coin total shows
 * which rows were paid. ToDay only moves the clock, as for an app left running, while Start builds
 * a new manager over the saved record, which is where a week can restart. The last test adds a
 * popup and an icon built by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/features/daily_reward/daily_quest_manager.hpp"
#include "game/features/daily_reward/daily_reward_icon.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "tests/support/day_feature_fixture.hpp"

using Velmora::Features::DailyReward::DailyRewardConfig;
using Velmora::Features::DailyReward::DailyRewardItem;
using Velmora::Features::DailyReward::DailyRewardManager;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

namespace {

// Monday 2026-12-21, 10:00 in the device's zone (UTC+2).
class DailyRewardTest : public DayFeatureFixture {
 protected:
  // Start gives this same object to each new manager, so a test that changes it changes the
  // running manager and those after it.
  std::shared_ptr<DailyRewardConfig> config = std::make_shared<DailyRewardConfig>();
  DailyRewardManager* daily = nullptr;

  void SetUp() override {
    // 08:00 UTC plus two hours is 10:00 on the device, the hour ToDay uses by default.
    SetDeviceTime(engine::DateTime(2026, 12, 21, 8, 0, 0, 0, engine::DateTimeKind::Utc),
                  engine::TimeZone::FixedOffset(engine::TimeSpan::FromHours(2)));
    for (int row = 0; row < 7; ++row) config->DailyRewards.push_back(DailyRewardItem{{Item(ItemType::Coin, 10 * (row + 1))}});
    StartPlayerRecord();
    Start();
  }

  // A start of the app on the clock's day: a fresh manager over the saved record.
  void Start() {
    Restart<DailyRewardManager>(daily, "Daily", [this](DailyRewardManager& manager) { manager.config = config; });
    // Without this check, a claim refused because the manager is not ready could pass for the
    // refusal a test is after.
    ASSERT_TRUE(daily->IsReady);
  }
  // The unfetched game clock reads the device's from its next reference on.
  void ToDay(int day, int hour = 10) {
    clock->SetLocalNow(engine::DateTime(2026, 12, day, hour, 0, 0, 0, engine::DateTimeKind::Local));
    RealTimeUtility::Reset();
  }
  int Coins() { return users->GetAmountItem(ItemType::Coin); }
};

}  // namespace

TEST_F(DailyRewardTest, TheFirstClaimStampsTodaysUtcMidnightAndPaysRowZeroOnce) {
  EXPECT_TRUE(daily->CheckCanClaimDailyReward());
  EXPECT_TRUE(daily->ClaimReward());
  ASSERT_EQ(daily->data->DaysClaimReward.size(), 1u);
  // The stamp is 20808 whole days of 86400 seconds; the claim was made at 08:00 UTC, so the hour
  // is dropped.
  EXPECT_EQ(daily->data->DaysClaimReward[0], 1797811200) << "2026-12-21T00:00:00Z";
  EXPECT_EQ(Coins(), 10);
  EXPECT_FALSE(daily->ClaimReward()) << "a second tap the same day";
  EXPECT_EQ(Coins(), 10);
  record_test::Drain();
  EXPECT_NE(record_test::DatJson(daily->data->FilePath()).find("\"DaysClaimReward\":[1797811200]"), std::string::npos);
}

TEST_F(DailyRewardTest, AWeekBegunOnConsecutiveDaysSurvivesAGapAndPaysTheNextRow) {
  ASSERT_TRUE(daily->ClaimReward());  // Monday
  // No Start here: the same manager has to notice the new day from the clock alone.
  ToDay(22);
  ASSERT_TRUE(daily->ClaimReward());  // Tuesday
  ToDay(25);
  // The list holds the 21st and 22nd, which are adjacent, and with two stamps today is not looked
  // at, so the gap does not count yet.
  Start();  // Friday
  EXPECT_EQ(daily->ClaimedDays(), 2);
  ASSERT_TRUE(daily->ClaimReward());
  EXPECT_EQ(Coins(), 10 + 20 + 30) << "row 2";
  ToDay(26);
  // Now the third stamp, the 25th, is compared with 21 + 2 = 23 and fails: the gap ends the week
  // one start after the claim that followed it.
  Start();
  EXPECT_EQ(daily->ClaimedDays(), 0) << "Monday, Tuesday, Friday are not consecutive";
}

TEST_F(DailyRewardTest, ASingleClaimSurvivesOnlyUntilTheDayAfter) {
  ASSERT_TRUE(daily->ClaimReward());
  ToDay(22);
  Start();
  EXPECT_EQ(daily->ClaimedDays(), 1);
  ToDay(23);
  Start();
  EXPECT_EQ(daily->ClaimedDays(), 0);
}

TEST_F(DailyRewardTest, SevenClaimsEndTheWeekPastMidnightTooAndTheNextStartRestartsIt) {
  // The claims run with no Start between them, so one manager makes all seven. The first pass sets
  // the day that SetUp already chose.
  for (int day = 21; day <= 27; ++day) {
    ToDay(day);
    ASSERT_TRUE(daily->ClaimReward()) << "day " << day;
  }
  EXPECT_EQ(Coins(), 10 + 20 + 30 + 40 + 50 + 60 + 70);
  // A later day alone must not open an eighth claim: the count of seven answers before the days
  // are compared.
  ToDay(28, 0);
  EXPECT_FALSE(daily->CheckCanClaimDailyReward()) << "the app ran past midnight: no eighth row";
  EXPECT_FALSE(daily->ClaimReward());
  // Back on the evening of the last claim. The seven stamps are consecutive, so it is EndOfWeek
  // that empties the list, and an empty list lets the same day be claimed again.
  ToDay(27, 23);
  Start();
  EXPECT_EQ(daily->ClaimedDays(), 0) << "a full week restarts at the next start, even the same day";
  EXPECT_TRUE(daily->ClaimReward());
}

TEST_F(DailyRewardTest, ClaimsAreRefusedWithoutARowForThem) {
  // Only index 0 is left, so the second day's claim asks for index 1 and is refused.
  config->DailyRewards.resize(1);
  ASSERT_TRUE(daily->ClaimReward());
  ToDay(22);
  Start();
  // The day itself is open. CheckCanClaimDailyReward does not look at the rows, so the refusal has
  // to come from ClaimReward.
  EXPECT_TRUE(daily->CheckCanClaimDailyReward());
  EXPECT_FALSE(daily->ClaimReward());
  EXPECT_EQ(daily->ClaimedDays(), 1) << "nothing stamped";
  EXPECT_TRUE(log.ContainsPart("No reward row 1"));
}

TEST_F(DailyRewardTest, ADamagedRecordIsKeptAsideAndTheWeekStartsAfresh) {
  ASSERT_TRUE(daily->ClaimReward());
  // Drained first, so that a save still pending cannot land on top of the damaged text.
  record_test::Drain();
  // The text is valid JSON, but it has a string where the list of days belongs.
  record_test::WriteDat(daily->data->FilePath(), R"({"DaysClaimReward": "yesterday"})");
  ToDay(22);
  // An intact record would keep its one claim here, as the 22nd follows the 21st, so a count of 0
  // shows that the damaged one was not used.
  Start();
  EXPECT_EQ(daily->ClaimedDays(), 0);
  EXPECT_TRUE(daily->ClaimReward());
}

TEST_F(DailyRewardTest, APopupMadeAfterFiveClaimsTodayShowsThemClaimedAndTheBadgeCountsWhatIsReady) {
  using namespace Velmora::Features::DailyReward;
  for (int day = 21; day <= 25; ++day) {
    ToDay(day);
    ASSERT_TRUE(daily->ClaimReward());
  }
  auto* object = engine::GameObject::CreateUI("Popup");
  auto* popup = object->AddComponent<PopupDailyReward>();
  popup->progressDailyRewardItems = object->AddComponent<ProgressDailyRewardItems>();
  std::vector<DailyRewardItemUI*> cells;
  for (int i = 0; i < 7; ++i)
    cells.push_back(engine::GameObject::CreateUI("Day", object)->AddComponent<DailyRewardItemUI>());
  popup->progressDailyRewardItems->items.assign(cells.begin(), cells.end());
  popup->dailyRewardProgressMark = object->AddComponent<ProgressMark>();
  for (int i = 0; i < 7; ++i)
    popup->dailyRewardProgressMark->marks.push_back(engine::GameObject::CreateUI("Mark", object)->AddComponent<ZIDeroRor::UI::UIMark>());
  daily->OnPopupSpawned_SetupDependencies(popup);
  using S = DailyRewardClaimButtonState;
  // Five claims fill cells 0 to 4. Cell 5 waits for the next day, and cell 6, the last of the
  // week, has a state of its own while unclaimed.
  const std::vector<S> expected = {S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Locked, S::LastClaim};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(cells[i]->State(), expected[i]) << "cell " << i;

  // Two complete quests and no day to claim, then a new day.
  auto* quests = engine::GameObject::Create("Quests")->AddComponent<DailyQuestManager>();
  // Quests 0 and 1 stand at 1 of 1 and quest 2 at 0 of 1, so two are ready. The 25th is already
  // claimed and adds nothing until the clock moves to the 26th.
  for (int i = 0; i < 3; ++i)
    quests->data->userQuestData.push_back(UserQuestData{.questId = std::to_string(i), .targetAmount = 1, .currentAmount = i < 2 ? 1 : 0});
  auto* iconObject = engine::GameObject::CreateUI("Icon");
  auto* icon = iconObject->AddComponent<DailyRewardIcon>();
  icon->notifierGO = engine::GameObject::CreateUI("Badge", iconObject);
  icon->notifierCountTxt = icon->notifierGO->AddComponent<engine::Text>();
  icon->UpdateNotify();
  EXPECT_EQ(icon->notifierCountTxt->text, "2");
  ToDay(26);
  icon->UpdateNotify();
  EXPECT_EQ(icon->notifierCountTxt->text, "3");
  EXPECT_TRUE(icon->notifierGO->activeSelf());
  // With the quests marked claimed and the 26th claimed below, both parts of the count are 0.
  for (auto& quest : quests->data->userQuestData) quest.isClaimed = true;
  daily->ClaimReward();
  icon->UpdateNotify();
  EXPECT_FALSE(icon->notifierGO->activeSelf()) << "nothing to claim hides the badge";
  EXPECT_EQ(cells[5]->State(), S::Claimed) << "the claim updates the popup's cells";
}
