// The one day rule across the switch from the device's clock to the web
// time: a claim made before the fetch belongs to the day the web time gives
// it, so the switch neither pays a day twice nor takes one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/game_object.hpp"
#include "engine/io/settings.hpp"
#include "engine/net/web_request.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/loopback_server.hpp"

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
  double hoursToNextWebDay;
};

class DayRuleTest : public EngineFixture, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(GetParam().device);
  engine::ScopedDeviceClock scoped{clock};
  LoopbackServer service;

  void SetUp() override {
    RealTimeUtility::Reset();
    const std::string answer = std::string(R"({"currentLocalTime":")") + GetParam().chicago + "\"}";
    service.server().Get("/api/timezone/zone", [answer](const httplib::Request&, httplib::Response& response) {
      response.set_content(answer, "application/json");
    });
    service.Start();
  }
  void TearDown() override {
    RealTimeUtility::Reset();
    RealTimeUtility::OnFetchedSuccess.Clear();
    unsetenv("VELMORA_TIME_SERVICE_URL");
    engine::Settings::Reload();
  }
  void RunSettled(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (engine::WebRequest::InFlight() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
  }
};

TEST_P(DayRuleTest, AClaimBeforeTheFetchBelongsToTheWebTimesDay) {
  auto* app = engine::GameObject::Create("App");
  auto saves = app->AddComponent<ZIDeroRor::Save::SaveManager>()->Init();
  ASSERT_TRUE(record_test::Finish(engine, saves));
  app->AddComponent<ZIDeroRor::Data::UserDataManager>();
  auto* daily = engine::GameObject::Create("Daily")->AddComponent<DailyRewardManager>();
  daily->config = std::make_shared<DailyRewardConfig>();
  for (int row = 0; row < 7; ++row) daily->config->DailyRewards.push_back(DailyRewardItem{{Item(ItemType::Coin, 1)}});
  auto init = daily->Init();
  ASSERT_TRUE(record_test::Finish(engine, init));

  ASSERT_TRUE(daily->ClaimReward()) << "unfetched: the device's day";
  EXPECT_EQ(daily->data->DaysClaimReward.back(), GetParam().claimedBeforeFetch);

  setenv("VELMORA_TIME_SERVICE_URL", service.BaseUrl().c_str(), 1);
  engine::Settings::Reload();
  RealTimeUtility::Init().Forget();
  RunSettled(2);
  ASSERT_TRUE(RealTimeUtility::HasFetched());
  EXPECT_EQ(daily->data->DaysClaimReward.back(), GetParam().claimedAfterFetch);
  EXPECT_FALSE(daily->CheckCanClaimDailyReward()) << "no second claim in the web time's day";
  EXPECT_FALSE(daily->ClaimReward());

  // The web time's next day: claimable, none lost.
  Step(GetParam().hoursToNextWebDay * 3600);
  EXPECT_TRUE(daily->CheckCanClaimDailyReward());
}

// Monday 2026-12-21 is stamp 1797811200, Tuesday 1797897600.
INSTANTIATE_TEST_SUITE_P(
    Clocks, DayRuleTest,
    ::testing::Values(
        SwitchCase{"DeviceAheadPastMidnight", engine::DateTime(2026, 12, 22, 0, 30, 0, 0, engine::DateTimeKind::Utc),
                   "2026-12-21T17:30:00", 1797897600, 1797811200, 0.5},
        SwitchCase{"DeviceBehindBeforeMidnight", engine::DateTime(2026, 12, 21, 23, 30, 0, 0, engine::DateTimeKind::Utc),
                   "2026-12-21T18:30:00", 1797811200, 1797897600, 23.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
