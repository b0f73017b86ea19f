#pragma once
// EventDailyReward: the daily features' live event. Once it runs (or when a
// flow starts it at its unlock level) it spawns the login reward's manager
// and then the quests' manager, each under `managersParent`, and awaits
// their Init. Its show step opens the daily popup once the reward manager is
// ready, and waits until it is hidden.

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/daily_reward/daily_reward_config.hpp"
#include "game/features/events/base_event.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::DailyReward {

class DailyRewardManager;

class EventDailyReward : public Events::BaseEvent {
 public:
  EventDailyReward();

  std::shared_ptr<DailyRewardConfig> config =
      ShippedConfigByKey<DailyRewardConfig>(ZIDeroRor::Data::CONST::DAILY_REWARD_CONFIG_PATH);
  // Where the managers are made.
  engine::Handle<engine::GameObject> managersParent;

  // Spawns the managers when the event runs.
  engine::Task<void> Init();
  engine::Task<void> TryStartEvent() override;
  engine::Task<void> CheckAndShowUI() override;
  // Opens both windows for good.
  void StartEvent();

 private:
  engine::Task<void> SpawnManagers();

  bool spawning_ = false;
};

}  // namespace Velmora::Features::DailyReward
