// The one day rule across the switch from the device's clock to the web
// time: a claim made before the fetch moves on to the day the web time gives
// it when that day is later, and never back (a later start on the same
// device clock would otherwise pay it again).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/web_time_fixture.hpp"

using Velmora::Features::DailyReward::DailyRewardConfig;
using Velmora::Features::DailyReward::DailyRewardItem;
using Velmora::Features::DailyReward::DailyRewardManager;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

namespace {

struct SwitchCase {
  const char* name;
  engine::DateTime device;  // UTC, in a UTC zone
  const char* chicago;      // the web time's answer
  std::int64_t claimedBeforeFetch;
  std::int64_t claimedAfterFetch;
  double hoursToNextClaim;  // on the web time
};

class DayRuleTest : public WebTimeFixture, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  void SetUp() override { StartClocks(GetParam().device, GetParam().chicago); }
};

TEST_P(DayRuleTest, AClaimBeforeTheFetchMovesOnlyForwardToTheWebTimesDay) {
  auto* app = engine::GameObject::Create("App");
  auto saves = app->AddComponent<ZIDeroRor::Save::SaveManager>()->Init();
  ASSERT_TRUE(record_test::Finish(engine, saves));
  app->AddComponent<ZIDeroRor::Data::UserDataManager>();
  auto config = std::make_shared<DailyRewardConfig>();
  for (int row = 0; row < 7; ++row) config->DailyRewards.push_back(DailyRewardItem{{Item(ItemType::Coin, 1)}});
  DailyRewardManager* daily = nullptr;
  const auto start = [&] {
    daily = engine::GameObject::Create("Daily")->AddComponent<DailyRewardManager>();
    daily->config = config;
    auto init = daily->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
  };
  start();

  ASSERT_TRUE(daily->ClaimReward()) << "unfetched: the device's day";
  EXPECT_EQ(daily->data->DaysClaimReward.back(), GetParam().claimedBeforeFetch);

  FetchWebTime();
  RunSettled(2);
  ASSERT_TRUE(RealTimeUtility::HasFetched());
  EXPECT_EQ(daily->data->DaysClaimReward.back(), GetParam().claimedAfterFetch);
  EXPECT_FALSE(daily->CheckCanClaimDailyReward()) << "no second claim in the web time's day";
  EXPECT_FALSE(daily->ClaimReward());

  // A later start on the device's clock before the web time comes, then the
  // web time again: still no second claim.
  engine::DestroyImmediate(&daily->gameObject());
  record_test::Drain();
  RealTimeUtility::Reset();
  start();
  EXPECT_FALSE(daily->CheckCanClaimDailyReward()) << "the device's day, unfetched";
  FetchWebTime();
  RunSettled(2);
  EXPECT_FALSE(daily->CheckCanClaimDailyReward()) << "the web time's day again";

  // The day after the claim's: claimable.
  Step(GetParam().hoursToNextClaim * 3600 - 60);
  EXPECT_FALSE(daily->CheckCanClaimDailyReward());
  Step(60);
  EXPECT_TRUE(daily->CheckCanClaimDailyReward());
}

// Monday 2026-12-21 is stamp 1797811200, Tuesday 1797897600.
INSTANTIATE_TEST_SUITE_P(
    Clocks, DayRuleTest,
    ::testing::Values(
        SwitchCase{"DeviceAheadPastMidnight", engine::DateTime(2026, 12, 22, 0, 30, 0, 0, engine::DateTimeKind::Utc),
                   "2026-12-21T17:30:00", 1797897600, 1797897600, 24.5},
        SwitchCase{"DeviceBehindBeforeMidnight", engine::DateTime(2026, 12, 21, 23, 30, 0, 0, engine::DateTimeKind::Utc),
                   "2026-12-21T18:30:00", 1797811200, 1797897600, 23.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
