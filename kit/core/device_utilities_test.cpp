/*
 * Checks the device utilities through the engine services behind them, with a captured log for the
 * warnings and errors. The release flag is driven by an environment variable, so the fixture
 * clears it after each test.
 */
#include "kit/core/device_utilities.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/platform/device_id.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class DeviceUtilitiesTest : public ::testing::Test {
 protected:
  engine::CapturedLog log;
  TempDataFolder folder;
  // Runs before the fixture's members are destroyed, so the id is reloaded while `folder` still
  // exists.
  void TearDown() override {
    ::unsetenv("VELMORA_IS_RELEASE");
    engine::platform::DeviceId::Reload();
  }
};

TEST_F(DeviceUtilitiesTest, TheAndroidIdIsTheKeptDeviceIdLongEnoughForADefaultName) {
  const std::string id = AndroidIdUtil::GetAndroidId();
  EXPECT_GE(id.size(), 7u);
  EXPECT_EQ(id, engine::platform::DeviceId::Get());
  EXPECT_EQ(AndroidIdUtil::GetAndroidId(), id);
}

TEST_F(DeviceUtilitiesTest, TheVendorIdIsAnEditorStandIn) {
  EXPECT_EQ(DeviceIdentifier::GetIDFV(), "EditorTestIDFV");
  EXPECT_TRUE(log.Contains("IDFV is only available on iOS devices."));
}

TEST_F(DeviceUtilitiesTest, TheKeychainKeepsTextsInThePreferences) {
  EXPECT_EQ(KeychainWrapper::Load("token"), std::nullopt);
  KeychainWrapper::Save("token", "");
  // A saved empty text must come back as a value, unlike the key never saved above, which gives
  // none.
  EXPECT_EQ(KeychainWrapper::Load("token"), "");
  KeychainWrapper::Save("token", "abc");
  EXPECT_EQ(KeychainWrapper::Load("token"), "abc");
}

TEST_F(DeviceUtilitiesTest, TheReleaseFlagComesFromTheSettings) {
  struct Case {
    const char* value;  // null: unset
    bool isRelease;
    bool logged;
  };
  for (const Case& c : {Case{nullptr, true, false}, Case{"0", false, false}, Case{"false", false, false},
                        Case{"1", true, false}, Case{"yes", true, true}}) {
    // Cleared per case so that an error from one value cannot count for the next, whatever their
    // order.
    log.Clear();
    // Null removes the variable instead of setting it to an empty text, because unset is its own
    // case.
    if (c.value) {
      ::setenv("VELMORA_IS_RELEASE", c.value, 1);
    } else {
      ::unsetenv("VELMORA_IS_RELEASE");
    }
    EXPECT_EQ(BuildConfig::FromSettings().isRelease, c.isRelease) << (c.value ? c.value : "unset");
    EXPECT_EQ(log.ContainsPart("is_release"), c.logged) << (c.value ? c.value : "unset");
  }
}

}  // namespace
