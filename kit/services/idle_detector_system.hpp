#pragma once
// The idle detectors: IdleDetectorSystem counts the seconds no finger touches
// the screen and, past its threshold, resets the count and notifies (from the
// level break_ads_start_at_level of the ads pacing on).
// AdsBreakIdleDetectorSystem takes its threshold from OnUpdateAdsBreakIdleTime
// (-1 stops it) and notifies through the static OnNotifyUserHasIdled. The app
// starts one beside the ads manager; no advertisement follows its notice.

#include <functional>

#include "engine/core/component.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/services/ad_request.hpp"

namespace ZIDeroRor {

// What a detector calls when the player has been idle past its threshold.
using NotifyUserIdle = std::function<void()>;

class IdleDetectorSystem : public engine::Component {
 public:
  float IdleTimeThreshold = 30;
  float idleTime = 0;
  NotifyUserIdle notifyIdleHandler;

  void Init() { RegisterMainEvents(); }

 protected:
  virtual void RegisterMainEvents() = 0;
  virtual void UnregisterMainEvents() = 0;
  virtual bool IsCounting() const { return true; }
  void Update() override;
  void OnDestroy() override { UnregisterMainEvents(); }
  void OnIdleAboveThreshold_NotifyAndResetTimer();
};

class AdsBreakIdleDetectorSystem : public IdleDetectorSystem {
 public:
  static inline MulticastEvent<> OnNotifyUserHasIdled;
  static AdRequest adBreakIdleRequest();

 protected:
  void RegisterMainEvents() override;
  void UnregisterMainEvents() override;
  bool IsCounting() const override { return lastValue_ != -1; }

 private:
  void OnUpdateAdsBreakIdleTime(float value);
  float lastValue_ = 0;
};

}  // namespace ZIDeroRor
