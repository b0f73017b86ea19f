#pragma once
// GoodDeliveryManager: the good-delivery event as far as a won level adds to
// its progress (it hears the level run's win progress while it lives) and a
// given-up level drops its multiplier. It owns the saved event, loaded at its
// start and saved after each change from then on. The event's window and the
// milestones' rewards come with the good-delivery feature.

#include <algorithm>
#include <memory>
#include <vector>

#include "game/features/events/base_event.hpp"
#include "game/features/good_delivery/goods_delivery_config.hpp"
#include "game/features/good_delivery/user_good_delivery_data.hpp"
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
  std::shared_ptr<UserGoodDeliveryData> userGoodDeliveryData = std::make_shared<UserGoodDeliveryData>();

  // The player has been through the event's first join.
  bool IsFirstTimeJoin() const { return userGoodDeliveryData->IsFirstTimeJoin; }

  bool IsLastMilestoneComplete() const { return !milestones.empty() && Progress() >= milestones.back(); }
  // Adds the current multiplier to the progress, then moves to the next one.
  void OnWinLevel() {
    userGoodDeliveryData->CurProgressValue += CurrentMultiplier();
    userGoodDeliveryData->CurrentMultiplier = NextMultiplier(CurrentMultiplier());
    SaveData();
  }
  int Progress() const { return userGoodDeliveryData->CurProgressValue; }
  // What the next win adds: 1 until wins in a row raise it.
  int CurrentMultiplier() const { return userGoodDeliveryData->CurrentMultiplier; }
  // A given-up level: the multiplier starts again from 1, and is saved so.
  void SetEventFailed() {
    userGoodDeliveryData->CurrentMultiplier = 1;
    SaveData();
  }

 protected:
  engine::Task<void> OnInited() override { co_await ZIDeroRor::Data::InitAndLoad(userGoodDeliveryData); }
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
  // The step after `current`, `current` itself at the last step, and 1 for
  // a value that is no step (the steps may have changed since it was saved).
  int NextMultiplier(int current) const {
    const std::vector<int>& steps = config->MultiplierSteps;
    const auto found = std::find(steps.begin(), steps.end(), current);
    if (found == steps.end()) return 1;
    return found + 1 == steps.end() ? current : *(found + 1);
  }
  // Before its start the record has not been read: a save would overwrite it.
  void SaveData() {
    if (IsInitedSingleton()) userGoodDeliveryData->Save();
  }
};

}  // namespace Velmora::Features::GoodDelivery
