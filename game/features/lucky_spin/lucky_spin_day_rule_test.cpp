// The wheel's free spin across the switch from the device's clock to the web
// time: a clock a day ahead must not give a second free spin for one day,
// neither at the fetch nor at a later start before one.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "tests/support/web_time_fixture.hpp"

using Velmora::Features::LuckySpin::LuckySpinConfig;
using Velmora::Features::LuckySpin::LuckySpinManager;

namespace {

class WheelDayRuleTest : public WebTimeFixture {
 protected:
  // Tuesday 00:30 on the device; the web time says Monday 23:30 (UTC).
  void SetUp() override {
    StartClocks(engine::DateTime(2026, 12, 22, 0, 30, 0, 0, engine::DateTimeKind::Utc), "2026-12-21T17:30:00");
  }
};

}  // namespace

TEST_F(WheelDayRuleTest, AFreeSpinUsedOnTheDevicesTuesdayStaysTuesdaysWhenTheWebTimeSaysMonday) {
  auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<LuckySpinManager>();
  wheel->config = std::make_shared<LuckySpinConfig>();
  auto init = wheel->Init();
  ASSERT_TRUE(record_test::Finish(engine, init));
  wheel->CheckFreeSpin();
  ASSERT_EQ(wheel->GetTodayOfWeek(), 1) << "the device's Tuesday";
  wheel->FreeSpinClicked();
  ASSERT_TRUE(wheel->UsedFreeSpinToday());

  FetchWebTime();
  RunSettled(2);
  ASSERT_TRUE(RealTimeUtility::HasFetched());
  wheel->CheckFreeSpin();
  EXPECT_EQ(wheel->GetTodayOfWeek(), 1) << "the web time's Monday reads as the spin's Tuesday";
  EXPECT_TRUE(wheel->UsedFreeSpinToday());
  EXPECT_EQ(wheel->data->Weekday(1).dailyFreeSpin, 0) << "the spin is not moved back to Monday";

  Step(0.5 * 3600);  // the web time's Tuesday
  wheel->CheckFreeSpin();
  EXPECT_TRUE(wheel->UsedFreeSpinToday()) << "Tuesday's spin was the one used";
  Step(24 * 3600);  // Wednesday
  wheel->CheckFreeSpin();
  EXPECT_FALSE(wheel->UsedFreeSpinToday());
}
