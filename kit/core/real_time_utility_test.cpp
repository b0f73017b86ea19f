/*
 * Checks the corrected clock against a local HTTP server, with a manual device clock and game time
 * advanced frame by frame. Requests are allowed to finish between frames, so the tests can say
 * exactly how many were sent by a given second. The class under test keeps static state, so the
 * fixture resets it on the way in and clears handlers and settings on the way out.
 */
#include "kit/core/real_time_utility.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/io/settings.hpp"
#include "engine/net/web_request.hpp"
#include "engine/time/device_clock.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/loopback_server.hpp"

using engine::DateTime;
using engine::DateTimeKind;

namespace {

// Device clock: 10:00 UTC, in Paris (UTC+1 in December).
class RealTimeTest : public EngineFixture {
 protected:
  RealTimeTest() {
    clock->SetUtcNow(DateTime(2026, 12, 27, 10, 0, 0, 0, DateTimeKind::Utc));
    clock->SetZoneName("Europe/Paris");
    RealTimeUtility::Reset();
  }
  // Handlers added by the tests capture local variables by reference and the event is static, so
  // one left behind would later be called with dangling references.
  ~RealTimeTest() override {
    RealTimeUtility::OnFetchedSuccess.Clear();
    unsetenv("VELMORA_TIME_SERVICE_URL");
    engine::Settings::Reload();
  }

  void UseService(const std::string& baseUrl) {
    // The environment variable stands in for the time_service_url setting and takes effect only
    // once the settings are reloaded.
    setenv("VELMORA_TIME_SERVICE_URL", baseUrl.c_str(), 1);
    engine::Settings::Reload();
  }

  // One frame of game time; a request in flight is let finish first, so game
  // time stands still while the peer answers and timing stays exact.
  void StepSettled() {
    engine::WebRequest::WaitUntilIdle(std::chrono::seconds(10));
    Step();
  }
  void RunSettled(double seconds) {
    // A second is 60 frames. Adding 0.5 before the cast rounds to the nearest frame, so 59.0 / 60
    // gives 59 even if the product falls slightly short.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) StepSettled();
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::ScopedDeviceClock scopedClock{clock};
};

}  // namespace

TEST_F(RealTimeTest, InitEndsAfterOneSecondOfGameTimeWhateverTheNetworkDoes) {
  UseService("http://127.0.0.1:9");  // nothing listens there
  engine::Task<void> init = RealTimeUtility::Init();
  // Stops one frame short of the full second; the single step after it is the 60th frame, on which
  // Init must complete.
  RunSettled(59.0 / 60);
  EXPECT_FALSE(init.IsCompleted());
  StepSettled();
  EXPECT_TRUE(init.IsCompleted());
  EXPECT_TRUE(RealTimeUtility::IsInited());
  EXPECT_FALSE(RealTimeUtility::HasFetched());
  EXPECT_EQ(RealTimeUtility::GetCurrentTime().Hour(), 11) << "the device's local time serves meanwhile";
}

TEST_F(RealTimeTest, AGoodAnswerIsReadAsChicagoTimeAndRaisesTheEventOnce) {
  LoopbackServer service;
  // Atomic because the server's handler runs on another thread while this one steps frames.
  std::atomic<int> requests{0};
  service.server().Get("/api/timezone/zone", [&](const httplib::Request& request, httplib::Response& response) {
    ++requests;
    EXPECT_EQ(request.get_param_value("timeZone"), "America/Chicago");
    response.set_content(R"({"timeZone":"America/Chicago","currentLocalTime":"2026-12-27T06:30:00.1234567"})",
                         "application/json");
  });
  service.Start();
  UseService(service.BaseUrl());

  int fetched = 0;
  RealTimeUtility::OnFetchedSuccess.Add(std::function<void()>([&] { ++fetched; }));
  engine::Task<void> init = RealTimeUtility::Init();
  // Six seconds would leave room for further attempts at 2 and 4 s, which is what makes the
  // request count of one meaningful.
  RunSettled(6);
  EXPECT_TRUE(init.IsCompleted());
  EXPECT_EQ(fetched, 1);
  EXPECT_EQ(requests.load(), 1) << "no attempts after a success";
  EXPECT_TRUE(RealTimeUtility::HasFetched());

  // 06:30 in Chicago is 12:30 UTC, 13:30 in Paris; 6 s have passed since.
  const DateTime now = RealTimeUtility::GetCurrentTime();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_EQ(now.Hour(), 13);
  EXPECT_EQ(now.Minute(), 30);
  EXPECT_EQ(now.Second(), 6);
  EXPECT_EQ(RealTimeUtility::GetCurrentToday(), DateTime(2026, 12, 27, 0, 0, 0, 0, DateTimeKind::Local));
}

TEST_F(RealTimeTest, AFailingServiceIsAskedEveryTwoSecondsFiveTimesAndTheDeviceClockServes) {
  LoopbackServer service;
  std::atomic<int> requests{0};
  std::atomic<bool> healthy{false};
  service.server().Get("/api/timezone/zone", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    if (healthy) {
      response.set_content(R"({"currentLocalTime":"2026-12-27T00:00:00"})", "application/json");
    } else {
      response.status = 500;
    }
  });
  service.Start();
  UseService(service.BaseUrl());

  RealTimeUtility::Init().Forget();
  RunSettled(0.5);
  EXPECT_EQ(requests.load(), 1);
  RunSettled(6);  // 6.5 s: asked at 0, 2, 4 and 6 s
  EXPECT_EQ(requests.load(), 4);
  // The last reference was taken at 6 s, before this jump, so the time still reads 11. The failure
  // at 8 s takes a new one from the moved clock, and the hour becomes 14.
  clock->Advance(engine::TimeSpan::FromHours(3));
  EXPECT_EQ(RealTimeUtility::GetCurrentTime().Hour(), 11) << "the reference is taken anew after each failure";

  RunSettled(2);  // the attempt at 8 s fails too
  EXPECT_EQ(RealTimeUtility::GetCurrentTime().Hour(), 14);
  EXPECT_EQ(requests.load(), 5);
  // The fifth failure is followed by its usual two-second wait, so at 8.5 s the warning is not due
  // yet.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  // From here a request would succeed, so the unchanged count and HasFetched staying false show
  // that the loop has really ended.
  healthy = true;
  RunSettled(30);
  EXPECT_EQ(requests.load(), 5) << "five attempts a start, however long the run";
  EXPECT_FALSE(RealTimeUtility::HasFetched());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(log.ContainsPart("The time service did not answer 5 times"));
}

TEST_F(RealTimeTest, ASetClockIsReadAsItStandsAndNoServiceIsAsked) {
  LoopbackServer service;
  std::atomic<int> requests{0};
  service.server().Get("/api/timezone/zone", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.set_content(R"({"currentLocalTime":"2026-12-27T00:00:00"})", "application/json");
  });
  service.Start();
  UseService(service.BaseUrl());
  RealTimeUtility::UseSetClock(true);

  int fetched = 0;
  RealTimeUtility::OnFetchedSuccess.Add(std::function<void()>([&] { ++fetched; }));
  engine::Task<void> init = RealTimeUtility::Init();
  // Checked before any frame has run: with a set clock, Init marks the time as fetched before it
  // first waits.
  EXPECT_TRUE(RealTimeUtility::HasFetched()) << "a set clock is the true time";
  RunSettled(59.0 / 60);
  EXPECT_FALSE(init.IsCompleted()) << "start-up still waits its second";
  RunSettled(3);
  EXPECT_TRUE(init.IsCompleted());
  EXPECT_EQ(requests.load(), 0);
  EXPECT_EQ(fetched, 1);

  clock->Advance(engine::TimeSpan::FromMinutes(90));  // the phone's clock jumps
  // 10:00 UTC is 11:00 in Paris, and 90 minutes more make 12:30. The seconds of game time run
  // above must not be added on top.
  EXPECT_EQ(RealTimeUtility::GetCurrentTime(), DateTime(2026, 12, 27, 12, 30, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(RealTimeUtility::NextDay(), DateTime(2026, 12, 28, 0, 0, 0, 0, DateTimeKind::Local));
  // Reset also drops the set-clock mode, so a later Init would ask the service again.
  RealTimeUtility::Reset();
  EXPECT_FALSE(RealTimeUtility::UsesSetClock());
}
