#pragma once
// GoodDeliveryManager: the good-delivery event as far as a won level adds to
// its progress (it hears the level run's win progress while it lives) and a
// given-up level drops its multiplier. The event's window,
// milestones' rewards and saved record come with the good-delivery feature.

#include <algorithm>
#include <memory>
#include <vector>

#include "game/features/events/base_event.hpp"
#include "game/features/good_delivery/goods_delivery_config.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"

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
  // The shipped configuration, the instance the remote values overwrite:
  // its MultiplierSteps are what a streak of wins adds per win.
  std::shared_ptr<GoodsDeliveryConfig> config = ShippedConfig<GoodsDeliveryConfig>();
  // The player has been through the event's first join.
  bool IsFirstTimeJoin = false;

  bool IsLastMilestoneComplete() const { return !milestones.empty() && progress_ >= milestones.back(); }
  // Adds the current multiplier to the progress, then moves to the next one.
  void OnWinLevel() {
    const std::vector<int>& steps = config->MultiplierSteps;
    if (steps.empty()) return;
    progress_ += CurrentMultiplier();
    multiplierStep_ = std::min(multiplierStep_ + 1, steps.size() - 1);
  }
  int Progress() const { return progress_; }
  // What the next win adds: 1 until wins in a row raise it.
  int CurrentMultiplier() const {
    const std::vector<int>& steps = config->MultiplierSteps;
    return steps.empty() ? 1 : steps[std::min(multiplierStep_, steps.size() - 1)];
  }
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
