#pragma once
// EventLuckySpin: the lucky wheel's live event. Once it runs (or when a flow
// starts it at its unlock level) it spawns the wheel's manager under
// `managersParent` and awaits its Init; its show step opens the wheel's
// popup while the event is visible, waits until it is hidden, and clears the
// first-showing flag.

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/events/base_event.hpp"
#include "game/features/lucky_spin/lucky_spin_config.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::LuckySpin {

class LuckySpinManager;

class EventLuckySpin : public Events::BaseEvent {
 public:
  EventLuckySpin();

  std::shared_ptr<LuckySpinConfig> config =
      ShippedConfigByKey<LuckySpinConfig>(ZIDeroRor::Data::CONST::LUCKY_SPIN_CONFIG_PATH);
  engine::Handle<engine::GameObject> managersParent;

  engine::Task<void> Init();
  engine::Task<void> TryStartEvent() override;
  engine::Task<void> CheckAndShowUI() override;
  void StartEvent();
  std::string GetRemainingVisibleTime() const { return {}; }

 private:
  engine::Task<void> SpawnManager();

  engine::Handle<LuckySpinManager> managerInstance;
  bool spawning_ = false;
};

}  // namespace Velmora::Features::LuckySpin
