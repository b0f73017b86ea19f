// The wheel's free spin across the switch from the device's clock to the web
// time: a clock a day ahead must not give a second free spin that day.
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

TEST_F(WheelDayRuleTest, AFreeSpinUsedOnTheDevicesTuesdayIsMondaysOnceTheWebTimeSaysMonday) {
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
  ASSERT_EQ(wheel->GetTodayOfWeek(), 0) << "the web time's Monday";
  wheel->CheckFreeSpin();
  EXPECT_TRUE(wheel->UsedFreeSpinToday()) << "Monday's entry is fresh, but the day's free spin is gone";
  EXPECT_EQ(wheel->data->Weekday(1).dailyFreeSpin, 1) << "Tuesday's comes back";

  Step(0.5 * 3600);  // the web time's Tuesday
  wheel->CheckFreeSpin();
  EXPECT_FALSE(wheel->UsedFreeSpinToday()) << "no day lost";
}
