#pragma once
// The device clock: the date and time the device reports, local and UTC, and
// the device's time zone. Game code reads it only through
// DeviceClock::Current(), so tests install a ManualClock and get the same
// dates every run. SystemClock reads the real clock and the C library's zone.
// Leaves out: frame time (time.hpp), server-corrected time (the kit's).
// Current() hands out shared ownership: a clock stays alive while anyone
// still holds it, even after another one is installed.

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/time/date_time.hpp"
#include "engine/time/time_zone.hpp"

namespace engine {

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;

  virtual DateTime UtcNow() const = 0;  // kind Utc
  virtual TimeZone LocalZone() const = 0;
  // The device's local wall time (kind Local).
  DateTime Now() const { return ToLocal(UtcNow()); }
  // Midnight of the local day.
  DateTime Today() const { return Now().Date(); }

  // A UTC instant as the device's local wall time (kind Local).
  DateTime ToLocal(DateTime utc) const { return LocalZone().FromUtc(utc).WithKind(DateTimeKind::Local); }
  // A device-local wall time as its UTC instant (kind Utc).
  DateTime ToUtc(DateTime local) const { return LocalZone().ToUtc(local); }
  // A wall time of another zone as the device's local wall time.
  DateTime ZoneTimeToLocal(const TimeZone& zone, DateTime wallTime) const { return ToLocal(zone.ToUtc(wallTime)); }

  // The installed clock; the system clock until something else is installed.
  static std::shared_ptr<DeviceClock> Current();
  // Installs `clock`; nullptr reinstalls the system clock.
  static void SetCurrent(std::shared_ptr<DeviceClock> clock);
};

// The real clock and the zone of the C library (TZ or /etc/localtime).
class SystemClock final : public DeviceClock {
 public:
  DateTime UtcNow() const override;
  TimeZone LocalZone() const override { return TimeZone::Device(); }
};

// A clock that says what the test tells it. Starts at 2024-01-01 00:00 UTC in
// the UTC zone. Thread-safe, since workers may read the time while a test
// sets it.
class ManualClock final : public DeviceClock {
 public:
  ManualClock();
  explicit ManualClock(DateTime utcNow, TimeZone zone = TimeZone::Utc());

  DateTime UtcNow() const override;
  TimeZone LocalZone() const override;

  void SetUtcNow(DateTime utcNow);
  // Sets the clock so that the local wall time reads `localNow`.
  void SetLocalNow(DateTime localNow);
  void Advance(TimeSpan span);
  void SetZone(TimeZone zone);
  void SetZoneOffset(TimeSpan offset) { SetZone(TimeZone::FixedOffset(offset)); }
  // False (and an error logged) when the tz database has no such zone; the
  // zone is then left as it was.
  bool SetZoneName(std::string_view id);

 private:
  mutable std::mutex mutex_;
  DateTime utcNow_;
  TimeZone zone_;
};

// Installs a clock for the life of a scope and puts the previous one back.
class ScopedDeviceClock {
 public:
  explicit ScopedDeviceClock(std::shared_ptr<DeviceClock> clock);
  ~ScopedDeviceClock();
  ScopedDeviceClock(const ScopedDeviceClock&) = delete;
  ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

 private:
  std::shared_ptr<DeviceClock> previous_;
};

}  // namespace engine
