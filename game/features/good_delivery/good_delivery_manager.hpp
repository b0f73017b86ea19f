#pragma once
// GoodDeliveryManager: the good-delivery event as far as a won level adds to
// its progress (it hears the level run's win progress while it lives) and a
// given-up level drops its multiplier. The event's window,
// milestones' rewards and saved record come with the good-delivery feature.

#include <vector>

#include "game/features/events/base_event.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryTimeBasedEvent : public Events::BaseEvent {
 public:
  GoodDeliveryTimeBasedEvent() : BaseEvent(Events::GameEventType::GoodDelivery) {}

  bool windowOpen = false;
  bool enabled = true;
  bool unlockLevelReached = true;
  // Window open, enabled and its unlock level reached.
  bool IsActive() const override { return windowOpen && enabled && unlockLevelReached; }
};

class GoodDeliveryManager : public SingletonComponent<GoodDeliveryManager> {
 public:
  GoodDeliveryTimeBasedEvent event;
  std::vector<int> milestones{10, 30, 60};
  std::vector<int> multipliers{1, 2, 3};
  // The player has been through the event's first join.
  bool IsFirstTimeJoin = false;

  bool IsLastMilestoneComplete() const { return !milestones.empty() && progress_ >= milestones.back(); }
  // Adds the current multiplier to the progress, then moves to the next one.
  void OnWinLevel() {
    if (multipliers.empty()) return;
    progress_ += multipliers[multiplierStep_];
    if (multiplierStep_ + 1 < multipliers.size()) ++multiplierStep_;
  }
  int Progress() const { return progress_; }
  // What the next win adds: 1 until wins in a row raise it.
  int CurrentMultiplier() const { return multipliers.empty() ? 1 : multipliers[multiplierStep_]; }
  // A given-up level: the multiplier starts again from 1.
  void SetEventFailed() { multiplierStep_ = 0; }

 protected:
  void Awake() override {
    SingletonComponent::Awake();
    Gameplay::LevelEvents::OnWinProgress.Add(Listener(this, &GoodDeliveryManager::AddWinWhileRunning));
  }
  void OnDestroy() override {
    Gameplay::LevelEvents::OnWinProgress.Remove(Listener(this, &GoodDeliveryManager::AddWinWhileRunning));
    SingletonComponent::OnDestroy();
  }

 private:
  // A won level counts while the event runs and its last milestone is ahead.
  void AddWinWhileRunning() {
    if (event.IsActive() && !IsLastMilestoneComplete()) OnWinLevel();
  }

  int progress_ = 0;
  std::size_t multiplierStep_ = 0;
};

}  // namespace Velmora::Features::GoodDelivery
