/*
 * Holds one process-wide clock in a mutex-guarded slot and implements the clocks that can fill it.
 * Callers take a shared_ptr copy under the lock and read the time after it is released. The
 * settable clock has a mutex of its own for its instant and zone, and local time is derived from
 * those two on each read. The scope guard saves the slot's content, installs another clock and
 * later writes the saved one back.
 */
#include "engine/time/device_clock.hpp"

#include <chrono>

namespace engine {
namespace {

std::mutex& CurrentMutex() {
  static std::mutex mutex;
  return mutex;
}

// Built on first use, so it also works during static initialization. Callers hold CurrentMutex()
// while they use the reference.
std::shared_ptr<DeviceClock>& CurrentSlot() {
  static std::shared_ptr<DeviceClock> current = std::make_shared<SystemClock>();
  return current;
}

}  // namespace

std::shared_ptr<DeviceClock> DeviceClock::Current() {
  std::lock_guard lock(CurrentMutex());
  return CurrentSlot();
}

void DeviceClock::SetCurrent(std::shared_ptr<DeviceClock> clock) {
  if (!clock) clock = std::make_shared<SystemClock>();
  std::lock_guard lock(CurrentMutex());
  CurrentSlot() = std::move(clock);
}

DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // system_clock counts from 1970; our ticks are 100 ns from 0001-01-01.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                         sinceEpoch)
                         .count();
  return DateTime(ticks + DateTime::UnixEpochDays * TimeSpan::TicksPerDay, DateTimeKind::Utc);
}

ManualClock::ManualClock() : ManualClock(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)) {}

ManualClock::ManualClock(DateTime utcNow, TimeZone zone)
    : utcNow_(utcNow.WithKind(DateTimeKind::Utc)), zone_(std::move(zone)) {}

DateTime ManualClock::UtcNow() const {
  std::lock_guard lock(mutex_);
  return utcNow_;
}

TimeZone ManualClock::LocalZone() const {
  std::lock_guard lock(mutex_);
  return zone_;
}

void ManualClock::SetUtcNow(DateTime utcNow) {
  std::lock_guard lock(mutex_);
  utcNow_ = utcNow.WithKind(DateTimeKind::Utc);
}

void ManualClock::SetLocalNow(DateTime localNow) {
  std::lock_guard lock(mutex_);
  // Converts with the zone set at this moment, so set the zone first; a later SetZone keeps the
  // instant and shifts the local reading.
  utcNow_ = zone_.ToUtc(localNow);
}

void ManualClock::Advance(TimeSpan span) {
  std::lock_guard lock(mutex_);
  utcNow_ = utcNow_ + span;
}

void ManualClock::SetZone(TimeZone zone) {
  std::lock_guard lock(mutex_);
  zone_ = std::move(zone);
}

bool ManualClock::SetZoneName(std::string_view id) {
  auto zone = TimeZone::Find(id);
  if (!zone) return false;
  // SetZone locks mutex_, which is not recursive, so this method must not hold it here.
  SetZone(std::move(*zone));
  return true;
}

// previous_ is read before the body replaces the clock. Nested scopes must end in reverse order,
// or an outer clock is put back too early.
ScopedDeviceClock::ScopedDeviceClock(std::shared_ptr<DeviceClock> clock) : previous_(DeviceClock::Current()) {
  DeviceClock::SetCurrent(std::move(clock));
}

ScopedDeviceClock::~ScopedDeviceClock() { DeviceClock::SetCurrent(std::move(previous_)); }

}  // namespace engine
