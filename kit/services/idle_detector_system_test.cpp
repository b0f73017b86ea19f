/*
 * Drives the ads idle detector with broadcast thresholds, simulated touches and engine time, and
 * counts its notices through the static event.
 */
#include "kit/services/idle_detector_system.hpp"

#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "kit/services/ads_test_support.hpp"

namespace ZIDeroRor {
namespace {

class IdleDetectorTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    Pacing().break_ads_start_at_level = 3;
    // Equal to the start level, so the tests also cover the lowest level that notifies.
    user->SetCurrentLevel(3);
    detector = engine::GameObject::Create("Idle")->AddComponent<AdsBreakIdleDetectorSystem>();
    detector->Init();
    handler = AdsBreakIdleDetectorSystem::OnNotifyUserHasIdled.Add(std::function<void()>([this] { ++idled; }));
  }
  void TearDown() override {
    // The event is static and its handler captures this fixture, so it must be removed before the
    // fixture is gone.
    AdsBreakIdleDetectorSystem::OnNotifyUserHasIdled.Remove(handler);
    AdsFixture::TearDown();
  }

  AdsBreakIdleDetectorSystem* detector = nullptr;
  MulticastEvent<>::HandlerId handler = 0;
  int idled = 0;
};

TEST_F(IdleDetectorTest, UntouchedSecondsPastTheThresholdNotifyOnceAndStartAgain) {
  ListenerManager::Instance().Broadcast(ListenType::OnUpdateAdsBreakIdleTime, 2.0f);
  engine.RunFor(1.5);
  engine::Touchscreen::current()->Press({10, 10});
  engine.RunFor(1.0);  // a held finger keeps the count at 0
  engine::Touchscreen::current()->Release();
  // 1.9 s stays under the threshold of 2. Had the touch not cleared the earlier 1.5 s, the sum of
  // 3.4 would have notified.
  engine.RunFor(1.9);
  EXPECT_EQ(idled, 0);
  engine.RunFor(0.2);
  EXPECT_EQ(idled, 1);
  engine.RunFor(2.1);
  EXPECT_EQ(idled, 2);
}

TEST_F(IdleDetectorTest, MinusOneStopsItAndAnEarlyLevelIsNotNotified) {
  ListenerManager::Instance().Broadcast(ListenType::OnUpdateAdsBreakIdleTime, -1.0f);
  // Longer than the default threshold of 30 s, so the silence comes from the -1.
  engine.RunFor(40);
  EXPECT_EQ(idled, 0);
  ListenerManager::Instance().Broadcast(ListenType::OnUpdateAdsBreakIdleTime, 1.0f);
  user->SetCurrentLevel(2);
  engine.RunFor(3);
  EXPECT_EQ(idled, 0);
  // Without the restart the count would be near 3.
  EXPECT_LT(detector->idleTime, 1.0f) << "the count still restarts";
}

}  // namespace
}  // namespace ZIDeroRor
