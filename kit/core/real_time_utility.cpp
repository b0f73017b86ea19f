/*
 * Derives the current time from a stored reference plus the real seconds since start. Init runs a
 * one-second time-out beside the fetch loop, and both report through static flags, so the whole
 * program shares one state. The loop replaces the reference after a failed request as well as
 * after a good answer; reads in between only add elapsed time to it.
 */
#include "kit/core/real_time_utility.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/io/settings.hpp"
#include "engine/net/web_request.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/when.hpp"
#include "engine/time/device_clock.hpp"
#include "engine/time/time.hpp"
#include "engine/time/time_zone.hpp"

namespace {

constexpr double kTimeOutMs = 1000;
constexpr double kRetryMs = 2000;
// An unreachable service costs a few requests per start, not one every two
// seconds for the whole run.
constexpr int kAttempts = 5;

engine::TimeSpan SinceStart() { return engine::TimeSpan::FromSeconds(engine::Time::realtimeSinceStartup()); }

// The service's `currentLocalTime`, as device-local time; none when the
// answer is not such JSON or the text does not parse.
std::optional<engine::DateTime> ReadServiceTime(const std::string& body) {
  // The false argument turns off exceptions: malformed text gives a discarded value, which then
  // fails the object check.
  const auto json = nlohmann::json::parse(body, nullptr, false);
  if (!json.is_object() || !json.contains("currentLocalTime") || !json["currentLocalTime"].is_string())
    return std::nullopt;
  // Looked up once and kept for the run, a failed lookup included.
  static const std::optional<engine::TimeZone> chicago = engine::TimeZone::Find("America/Chicago");
  if (!chicago) return std::nullopt;
  const auto utc = chicago->ParseToUtc(json["currentLocalTime"].get<std::string>());
  if (!utc) return std::nullopt;
  return engine::DeviceClock::Current()->ToLocal(*utc);
}

}  // namespace

std::string RealTimeUtility::ApiUrl() {
  return engine::Settings::TextOr("time_service_url", "https://timeapi.io") + kApiPath;
}

void RealTimeUtility::TakeReference(engine::DateTime now) {
  // Taking off the elapsed time makes later reads add up: 12:00:10 received 10 s after start is
  // stored as 12:00:00 and read at 25 s as 12:00:25.
  now_ = now - SinceStart();
  hasReference_ = true;
}

engine::DateTime RealTimeUtility::Reference() {
  // GetCurrentTime adds the same elapsed time back, so the result is the device clock's present
  // reading.
  if (useSetClock_) return engine::DeviceClock::Current()->Now() - SinceStart();
  if (!hasReference_) TakeReference(engine::DeviceClock::Current()->Now());
  return now_;
}

engine::DateTime RealTimeUtility::GetCurrentTime() { return Reference() + SinceStart(); }

engine::DateTime RealTimeUtility::NextDay() { return Reference().Date() + engine::TimeSpan::FromDays(1); }

engine::DateTime RealTimeUtility::GetCurrentTimeRounded() {
  const engine::DateTime now = GetCurrentTime();
  // Rounds down: 13:30:06.9 becomes 13:30:06, with the kind kept.
  return engine::DateTime(now.Ticks() - now.Ticks() % engine::TimeSpan::TicksPerSecond, now.Kind());
}

engine::DateTime RealTimeUtility::GetUserLocalDay() { return engine::DeviceClock::Current()->Now(); }

void RealTimeUtility::Reset() {
  hasReference_ = false;
  isInited_ = false;
  timeOut_ = false;
  useSetClock_ = false;
}

engine::Task<void> RealTimeUtility::TimeOut() {
  co_await engine::Delay(kTimeOutMs);
  timeOut_ = true;
}

engine::Task<bool> RealTimeUtility::Fetch() {
  for (int attempt = 1; !isInited_; ++attempt) {
    if (attempt > kAttempts) {
      engine::Log::Warning("[RealTimeUtility] The time service did not answer " + std::to_string(kAttempts) +
                           " times; the device clock stands in until the next start");
      co_return false;
    }
    const engine::WebResponse answer = co_await engine::WebRequest::Get(ApiUrl()).Send();
    if (answer.result == engine::WebResult::ConnectionError || answer.result == engine::WebResult::ProtocolError) {
      TakeReference(engine::DeviceClock::Current()->Now());
    } else if (const auto serviceTime = ReadServiceTime(answer.text)) {
      TakeReference(*serviceTime);
      // Set before the event, so that handlers already see HasFetched as true.
      isInited_ = true;
      OnFetchedSuccess.Invoke();
    }
    // Also runs after a success; the loop condition then ends the task.
    co_await engine::Delay(kRetryMs);
  }
  co_return true;
}

engine::Task<void> RealTimeUtility::Init() {
  if (useSetClock_) {
    isInited_ = true;
    OnFetchedSuccess.Invoke();
    co_await TimeOut();  // start-up waits its second as with a service
    co_return;
  }
  Reference();
  engine::Task<void> timeOut = TimeOut();
  engine::Task<bool> fetch = Fetch();
  // The fetch can't finish before its own two-second wait, so the time-out ends this one and the
  // fetch runs on.
  co_await engine::WhenAny(timeOut, fetch);
}
