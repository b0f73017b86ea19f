#pragma once
// The fixture of the daily features' tests: a manual device clock the test
// sets to its day, the player's record, and the starts of the app: a fresh
// manager over the saved records, on the clock's day, with the web time not
// yet fetched.

#include <functional>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/time/device_clock.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

class DayFeatureFixture : public EngineFixture {
 protected:
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::ScopedDeviceClock scoped{clock};
  ZIDeroRor::Data::UserDataManager* users = nullptr;

  // The device's clock at `utcNow`, in `zone`.
  void SetDeviceTime(engine::DateTime utcNow, engine::TimeZone zone = engine::TimeZone::Utc()) {
    clock->SetZone(std::move(zone));
    clock->SetUtcNow(utcNow);
  }
  // The save manager and the player's record, as the app makes them first.
  void StartPlayerRecord() {
    RealTimeUtility::Reset();
    auto* app = engine::GameObject::Create("App");
    auto init = app->AddComponent<ZIDeroRor::Save::SaveManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    users = app->AddComponent<ZIDeroRor::Data::UserDataManager>();
  }
  // A start of the app: the running manager goes (its saves written), and a
  // new one, set up by `configure`, initialises over the saved record.
  template <typename Manager>
  void Restart(Manager*& manager, const char* name, const std::function<void(Manager&)>& configure) {
    if (manager != nullptr) {
      engine::DestroyImmediate(&manager->gameObject());
      record_test::Drain();
    }
    RealTimeUtility::Reset();
    manager = engine::GameObject::Create(name)->template AddComponent<Manager>();
    configure(*manager);
    auto init = manager->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
  }
  void TearDown() override { RealTimeUtility::Reset(); }
};
