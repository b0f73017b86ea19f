/*
 * Brings up the save manager, the user data and the profile in that order, finishing each Init
 * before the next begins. A test gets users and profile ready to use, and can call StartProfile
 * again for a restart.
 */
#pragma once
// A started profile over a fresh player record, on a clock set to
// 2026-03-09 10:00 UTC, for the profile's tests.

#include "engine/time/device_clock.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::Profile {

class ProfileFixture : public EngineFixture {
 protected:
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime(2026, 3, 9, 10, 0, 0, 0, engine::DateTimeKind::Utc), engine::TimeZone::Utc());
  ZIDeroRor::Data::UserDataManager* users = nullptr;
  ProfileManager* profile = nullptr;

  void SetUp() override {
    // Set before any component exists, so that no start-up step sees the real time.
    engine::DeviceClock::SetCurrent(clock);
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    ASSERT_TRUE(record_test::Finish(engine, saves->Init()));
    users = app->AddComponent<ZIDeroRor::Data::UserDataManager>();
    ASSERT_TRUE(record_test::Finish(engine, users->Init()));
    StartProfile();
  }
  // Takes the test's clock out of the global slot again.
  void TearDown() override { engine::DeviceClock::SetCurrent(nullptr); }

  void StartProfile() {
    // On a second call the old manager is destroyed at once and its pending work drained before a
    // new one is made. The user data stays, so the new profile starts from what the old one left
    // there.
    if (profile != nullptr) {
      engine::DestroyImmediate(&profile->gameObject());
      record_test::Drain();
    }
    profile = engine::GameObject::Create("Profile")->AddComponent<ProfileManager>();
    ProfileManager::ConnectTo(*users);
    ASSERT_TRUE(record_test::Finish(engine, profile->Init()));
  }
};

}  // namespace Velmora::Features::Profile
