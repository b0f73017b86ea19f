// The wheel's free spin across the switch from the device's clock to the web
// time: a clock a day ahead must not give a second free spin that day.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/game_object.hpp"
#include "engine/io/settings.hpp"
#include "engine/net/web_request.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/record_test_support.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/loopback_server.hpp"

using Velmora::Features::LuckySpin::LuckySpinConfig;
using Velmora::Features::LuckySpin::LuckySpinManager;

namespace {

class WheelDayRuleTest : public EngineFixture {
 protected:
  // Tuesday 00:30 on the device; the web time says Monday 23:30 (UTC).
  std::shared_ptr<engine::ManualClock> clock =
      std::make_shared<engine::ManualClock>(engine::DateTime(2026, 12, 22, 0, 30, 0, 0, engine::DateTimeKind::Utc));
  engine::ScopedDeviceClock scoped{clock};
  LoopbackServer service;

  void SetUp() override {
    RealTimeUtility::Reset();
    service.server().Get("/api/timezone/zone", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"currentLocalTime":"2026-12-21T17:30:00"})", "application/json");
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

  setenv("VELMORA_TIME_SERVICE_URL", service.BaseUrl().c_str(), 1);
  engine::Settings::Reload();
  RealTimeUtility::Init().Forget();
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
