#pragma once
// The fixture of the tests that cross the switch from the device's clock to
// the web time: a manual device clock (UTC, in a UTC zone), a loopback time
// service that answers one wall time of its zone, and the time utility and
// its setting put back after each test.

#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/io/settings.hpp"
#include "engine/net/web_request.hpp"
#include "engine/time/device_clock.hpp"
#include "kit/core/real_time_utility.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/loopback_server.hpp"

class WebTimeFixture : public EngineFixture {
 protected:
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::ScopedDeviceClock scoped{clock};
  LoopbackServer service;

  // The device reads `deviceUtc`; the service answers `webLocalTime`
  // ("2026-12-21T17:30:00"). Nothing asks it before FetchWebTime.
  void StartClocks(engine::DateTime deviceUtc, const std::string& webLocalTime) {
    clock->SetUtcNow(deviceUtc);
    RealTimeUtility::Reset();
    const std::string answer = R"({"currentLocalTime":")" + webLocalTime + "\"}";
    service.server().Get("/api/timezone/zone", [answer](const httplib::Request&, httplib::Response& response) {
      response.set_content(answer, "application/json");
    });
    service.Start();
  }
  // The app is pointed at the service and its first fetch starts.
  void FetchWebTime() {
    setenv("VELMORA_TIME_SERVICE_URL", service.BaseUrl().c_str(), 1);
    engine::Settings::Reload();
    RealTimeUtility::Init().Forget();
  }
  void TearDown() override {
    RealTimeUtility::Reset();
    RealTimeUtility::OnFetchedSuccess.Clear();
    unsetenv("VELMORA_TIME_SERVICE_URL");
    engine::Settings::Reload();
  }
  // Frames of game time, each once the answers in flight have come.
  void RunSettled(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      engine::WebRequest::WaitUntilIdle(std::chrono::seconds(10));
      Step();
    }
  }
};
