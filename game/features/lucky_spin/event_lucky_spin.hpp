#pragma once
// EventLuckySpin: the lucky wheel's live event, a standard event whose
// windows are saved under LuckySpin. Once it runs (at start-up when it ran
// before, or when a flow starts it at its unlock level) it spawns the
// wheel's manager under the event controller and awaits its Init; its show
// step opens the wheel's popup while the event is visible, waits until it is
// hidden, and clears the first-showing flag. Its icon stands in the right
// column, under the daily features' one.

#include <string>

#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/events/standard_event.hpp"
#include "game/features/lucky_spin/lucky_spin_config.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"

namespace Velmora::Features::LuckySpin {

class EventLuckySpin : public Events::StandardEvent<LuckySpinConfig> {
 public:
  // Over the shipped configuration, which the remote value overwrites.
  EventLuckySpin();

  engine::Template<LuckySpinManager> luckySpinPf;

  engine::Task<void> CheckAndShowUI() override;
  std::string GetRemainingVisibleTime() const { return {}; }

 protected:
  engine::Task<void> SpawnManagers() override;
  bool HoldsManager() const override { return spawning_ || managerInstance.get() != nullptr; }

 private:
  engine::Handle<LuckySpinManager> managerInstance;
  bool spawning_ = false;
};

}  // namespace Velmora::Features::LuckySpin
