/*
 * Checks the device id against a temporary data folder: creation, persistence, replacement of a
 * damaged file, and the override. Reload() plays the part of a restart, since it drops the copy in
 * memory and leaves the file alone.
 */
#include "engine/platform/device_id.hpp"

#include <gtest/gtest.h>

#include "engine/io/files.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class DeviceIdTest : public ::testing::Test {
 protected:
  engine::CapturedLog log;
  TempDataFolder folder;
  // The cached id is global and would outlive this test's folder.
  void TearDown() override { engine::platform::DeviceId::Reload(); }
};

TEST_F(DeviceIdTest, MadeOnceAndKeptAcrossRestarts) {
  const std::string id = engine::platform::DeviceId::Get();
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(engine::ReadFileText(folder.path() / "device_id").data, id + "\n");

  engine::platform::DeviceId::Reload();  // a restart: read from the file again
  EXPECT_EQ(engine::platform::DeviceId::Get(), id);
}

TEST_F(DeviceIdTest, ADamagedFileIsReplacedByANewId) {
  ASSERT_TRUE(engine::WriteFileAtomic(folder.path() / "device_id", std::string_view("not an id")).Ok());
  const std::string id = engine::platform::DeviceId::Get();
  EXPECT_EQ(id.size(), 16u);
  EXPECT_TRUE(log.ContainsPart("holds no valid id"));
  // Reading the file again shows that the new id was also stored over the damaged text.
  engine::platform::DeviceId::Reload();
  EXPECT_EQ(engine::platform::DeviceId::Get(), id);
}

TEST_F(DeviceIdTest, AnOverrideWinsUntilCleared) {
  const std::string stored = engine::platform::DeviceId::Get();
  engine::platform::DeviceId::SetOverride("0123456789abcdef");
  EXPECT_EQ(engine::platform::DeviceId::Get(), "0123456789abcdef");
  // TearDown does not clear an override, so the test has to do it before it ends.
  engine::platform::DeviceId::SetOverride(std::nullopt);
  EXPECT_EQ(engine::platform::DeviceId::Get(), stored);
}

}  // namespace
