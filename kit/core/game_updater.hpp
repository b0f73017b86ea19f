#pragma once
// GameUpdater: one scene component raising two process-wide events: OnTick on
// every frame, OnSecondTick when the frame time accumulated since the last one
// is strictly greater than the interval (the excess is dropped; at most one per
// frame). Timed displays subscribe to OnSecondTick and recompute from the
// clock; nothing counts ticks as seconds. Destroying it drops every subscription.

#include "engine/core/component.hpp"
#include "kit/core/multicast_event.hpp"

class GameUpdater : public engine::Component {
 public:
  explicit GameUpdater(float tickInterval = 0) : m_TickInterval(tickInterval) {}

  static inline MulticastEvent<> OnTick;
  static inline MulticastEvent<> OnSecondTick;

  float m_TickInterval;
  float m_Elapsed = 0;

 protected:
  void Update() override;
  void OnDestroy() override;
};
