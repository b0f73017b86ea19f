#include "engine/time/time_zone.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// These read the system's tz database (the tzdata package).
class TzDatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/share/zoneinfo/America/Chicago") && std::getenv("TZDIR") == nullptr)
      GTEST_SKIP() << "no tz database on this machine";
  }
  static TimeZone Zone(const char* id) {
    const auto zone = TimeZone::Find(id);
    EXPECT_TRUE(zone) << id;
    return zone ? *zone : TimeZone::Utc();
  }
};

TEST_F(TzDatabaseTest, WallTimeToUtcAcrossDaylightSaving) {
  struct Case {
    const char* zone;
    DateTime wall;
    DateTime utc;
  };
  const Case cases[] = {
      {"America/Chicago", DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 18, 0, 0)},  // CST
      {"America/Chicago", DateTime(2024, 7, 1, 12, 0, 0), DateTime(2024, 7, 1, 17, 0, 0)},    // CDT
      // 01:30 happens twice on 3 Nov 2024: read as the later, standard time.
      {"America/Chicago", DateTime(2024, 11, 3, 1, 30, 0), DateTime(2024, 11, 3, 7, 30, 0)},
      // 02:30 never happens on 10 Mar 2024: read with the offset before the change.
      {"America/Chicago", DateTime(2024, 3, 10, 2, 30, 0), DateTime(2024, 3, 10, 8, 30, 0)},
      // Past the file's transitions the zone's own rule takes over.
      {"America/Chicago", DateTime(2050, 7, 1, 12, 0, 0), DateTime(2050, 7, 1, 17, 0, 0)},
      {"America/Chicago", DateTime(2050, 12, 1, 12, 0, 0), DateTime(2050, 12, 1, 18, 0, 0)},
      // Southern hemisphere: summer time spans the new year.
      {"Australia/Sydney", DateTime(2050, 1, 15, 12, 0, 0), DateTime(2050, 1, 15, 1, 0, 0)},
      {"Australia/Sydney", DateTime(2050, 7, 15, 12, 0, 0), DateTime(2050, 7, 15, 2, 0, 0)},
      {"Asia/Kolkata", DateTime(2024, 6, 1, 5, 30, 0), DateTime(2024, 6, 1, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zone << " " << c.wall.ToInvariantString());
    const TimeZone zone = Zone(c.zone);
    const DateTime utc = zone.ToUtc(c.wall);
    EXPECT_EQ(utc.ToInvariantString(), c.utc.ToInvariantString());
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    if (c.wall != DateTime(2024, 3, 10, 2, 30, 0)) {
      EXPECT_EQ(zone.FromUtc(utc), c.wall);
    }
  }
}

TEST_F(TzDatabaseTest, ServiceTextReadAsZoneTime) {
  const TimeZone chicago = Zone("America/Chicago");
  // The time service writes Chicago wall time with seven fraction digits and no offset.
  EXPECT_EQ(chicago.ParseToUtc("2024-03-10T14:05:33.1234567"),
            DateTime(2024, 3, 10, 19, 5, 33).AddTicks(1'234'567));
  // An offset in the text wins over the zone.
  EXPECT_EQ(chicago.ParseToUtc("2024-03-10T14:05:33Z"), DateTime(2024, 3, 10, 14, 5, 33));
  EXPECT_FALSE(chicago.ParseToUtc("not a time"));
}

TEST_F(TzDatabaseTest, UnknownOrUnsafeIdsFailWithAnError) {
  for (const char* id : {"Mars/Olympus_Mons", "../../etc/passwd", "/etc/localtime", "America/../Europe/Paris", ""}) {
    SCOPED_TRACE(id);
    CapturedLog log;
    EXPECT_FALSE(TimeZone::Find(id));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  }
  // A file that is not a zone file.
  CapturedLog log;
  EXPECT_FALSE(TimeZone::Find("tzdata.zi"));
  EXPECT_TRUE(log.ContainsPart("tzdata.zi"));
}

TEST(TimeZoneTest, FixedOffsetsAndUtc) {
  const TimeZone plus530 = TimeZone::FixedOffset(TimeSpan(5, 30, 0));
  EXPECT_EQ(plus530.Id(), "UTC+05:30");
  EXPECT_EQ(TimeZone::FixedOffset(TimeSpan(-6, 0, 0)).Id(), "UTC-06:00");
  EXPECT_EQ(TimeZone::FixedOffset(TimeSpan::Zero()).Id(), "UTC");
  EXPECT_EQ(plus530.FromUtc(DateTime(2024, 1, 1)), DateTime(2024, 1, 1, 5, 30, 0));
  EXPECT_EQ(plus530.ToUtc(DateTime(2024, 1, 1, 5, 30, 0)), DateTime(2024, 1, 1));
  EXPECT_EQ(TimeZone::Utc().UtcOffset(DateTime(2024, 1, 1)), TimeSpan::Zero());
  // Conversions at the ends of the calendar stay inside it.
  EXPECT_EQ(plus530.ToUtc(DateTime::MinValue()), DateTime::MinValue());
  EXPECT_EQ(plus530.FromUtc(DateTime::MaxValue()), DateTime::MaxValue());
}

}  // namespace
}  // namespace engine
