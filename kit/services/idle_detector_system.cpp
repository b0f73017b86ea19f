/*
 * Adds up untouched frame time in Update and, past the threshold, restarts the count and calls the
 * handler if the level is high enough. The ads detector supplies that handler, which forwards to a
 * static event, and takes its threshold from a broadcast.
 */
#include "kit/services/idle_detector_system.hpp"

#include "engine/input/input_system.hpp"
#include "engine/time/time.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/const.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"

namespace ZIDeroRor {

namespace {

bool IsTouching() {
  const engine::Touchscreen* touch = engine::Touchscreen::current();
  // Without a touchscreen device this is false, so the time counts as idle.
  return touch != nullptr && touch->primaryTouch().press().isPressed();
}

}  // namespace

void IdleDetectorSystem::Update() {
  if (!IsCounting()) return;
  if (IsTouching())
    idleTime = 0;
  else
    idleTime += engine::Time::deltaTime();
  if (idleTime > IdleTimeThreshold) OnIdleAboveThreshold_NotifyAndResetTimer();
}

void IdleDetectorSystem::OnIdleAboveThreshold_NotifyAndResetTimer() {
  // Reset before the level check, so a level too low to notify also waits a full threshold again.
  idleTime = 0;
  // Without either manager the values are 1 and 0, so the notice goes out.
  const int level = Data::UserDataManager::HasInstance() ? Data::UserDataManager::Instance()->CurrentLevel() : 1;
  const int startLevel = AdsManager::HasInstance()
                             ? AdsManager::Instance()->AdsConfigAsset().InterstitialAdConfig.break_ads_start_at_level
                             : 0;
  if (level >= startLevel && notifyIdleHandler) notifyIdleHandler();
}

AdRequest AdsBreakIdleDetectorSystem::adBreakIdleRequest() {
  return {Data::CONST::undefined, AdsFormat::interstitial_ad, AdsReason::idle};
}

void AdsBreakIdleDetectorSystem::RegisterMainEvents() {
  ListenerManager::Instance().Register(ListenType::OnUpdateAdsBreakIdleTime,
                                       Listener(this, &AdsBreakIdleDetectorSystem::OnUpdateAdsBreakIdleTime));
  notifyIdleHandler = [] { OnNotifyUserHasIdled.Invoke(); };
}

void AdsBreakIdleDetectorSystem::UnregisterMainEvents() {
  // Must name the same object and method as the registration, since a new Listener is built here.
  ListenerManager::Instance().Unregister(ListenType::OnUpdateAdsBreakIdleTime,
                                         Listener(this, &AdsBreakIdleDetectorSystem::OnUpdateAdsBreakIdleTime));
}

void AdsBreakIdleDetectorSystem::OnUpdateAdsBreakIdleTime(float value) {
  // Stored before the early return because IsCounting reads it; a later value other than -1
  // resumes counting from 0.
  lastValue_ = value;
  if (value == -1) return;
  IdleTimeThreshold = value;
  idleTime = 0;
}

}  // namespace ZIDeroRor
