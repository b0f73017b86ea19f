/*
 * Checks that local time follows both the set instant and the zone, that a failed zone lookup
 * changes nothing, and that scoped clocks nest and restore. The first and last tests need no
 * files, while the named-zone test reads the system's tz database and is skipped without it. The
 * scoped test works on the process-wide clock, so it compares with whatever was installed before
 * it.
 */
#include "engine/time/device_clock.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {
namespace {

TEST(ManualClockTest, LocalTimeFollowsZoneAndSettings) {
  // 23:00 UTC at +2 h is 01:00 on the next day, so Today() must take the local date, not the UTC
  // one.
  ManualClock clock(DateTime(2024, 6, 30, 23, 0, 0), TimeZone::FixedOffset(TimeSpan(2, 0, 0)));
  EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(clock.Now(), DateTime(2024, 7, 1, 1, 0, 0));
  EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(clock.Today(), DateTime(2024, 7, 1));

  clock.Advance(TimeSpan::FromMinutes(90));
  EXPECT_EQ(clock.Now(), DateTime(2024, 7, 1, 2, 30, 0));

  // The instant is now 00:30 UTC on 1 July. Changing the zone must leave it alone and only move
  // the local reading, to 19:30 the evening before.
  clock.SetZoneOffset(TimeSpan(-5, 0, 0));
  EXPECT_EQ(clock.Now(), DateTime(2024, 6, 30, 19, 30, 0));

  clock.SetLocalNow(DateTime(2024, 12, 24, 18, 0, 0));
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 12, 24, 23, 0, 0));
  EXPECT_EQ(clock.ToUtc(DateTime(2024, 12, 24, 19, 0, 0)), DateTime(2024, 12, 25, 0, 0, 0));
}

TEST(ManualClockTest, ZoneByNameAndOtherZonesWallTime) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/America/Chicago") && std::getenv("TZDIR") == nullptr)
    GTEST_SKIP() << "no tz database on this machine";
  ManualClock clock;
  ASSERT_TRUE(clock.SetZoneName("Europe/Berlin"));
  EXPECT_EQ(clock.LocalZone().Id(), "Europe/Berlin");

  // Chicago's 10:00 on 1 July is 15:00 UTC, 17:00 in Berlin.
  const auto chicago = TimeZone::Find("America/Chicago");
  ASSERT_TRUE(chicago);
  const DateTime local = clock.ZoneTimeToLocal(*chicago, DateTime(2024, 7, 1, 10, 0, 0));
  EXPECT_EQ(local, DateTime(2024, 7, 1, 17, 0, 0));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);

  CapturedLog log;
  EXPECT_FALSE(clock.SetZoneName("Nowhere/Atlantis"));
  EXPECT_EQ(clock.LocalZone().Id(), "Europe/Berlin");  // unchanged
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST(DeviceClockTest, ScopedClockInstallsAndRestores) {
  const auto before = DeviceClock::Current();
  ASSERT_TRUE(before);
  {
    auto manual = std::make_shared<ManualClock>(DateTime(2030, 1, 2, 3, 4, 5));
    ScopedDeviceClock scoped(manual);
    EXPECT_EQ(DeviceClock::Current(), manual);
    // The manual clock's default zone is UTC, so local time equals the instant it was given.
    EXPECT_EQ(DeviceClock::Current()->Now(), DateTime(2030, 1, 2, 3, 4, 5));
    {
      ScopedDeviceClock inner(std::make_shared<ManualClock>());
      EXPECT_NE(DeviceClock::Current(), manual);
    }
    EXPECT_EQ(DeviceClock::Current(), manual);
  }
  EXPECT_EQ(DeviceClock::Current(), before);

  // Installing nothing puts a system clock back.
  ScopedDeviceClock scoped(nullptr);
  EXPECT_NE(dynamic_cast<SystemClock*>(DeviceClock::Current().get()), nullptr);
  EXPECT_EQ(DeviceClock::Current()->UtcNow().Kind(), DateTimeKind::Utc);
}

}  // namespace
}  // namespace engine
