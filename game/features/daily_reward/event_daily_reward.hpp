#pragma once
// EventDailyReward: the daily features' live event, a standard event whose
// windows are saved under DailyReward. Once it runs (at start-up when it ran
// before, or when a flow starts it at its unlock level) it spawns the login
// reward's manager and then the quests' manager under the event controller
// and awaits their Init. Its show step opens the daily popup once the reward
// manager is ready, and waits until it is hidden. Its icon stands in the
// right column.

#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/daily_reward/daily_quest_manager.hpp"
#include "game/features/daily_reward/daily_reward_config.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/events/standard_event.hpp"

namespace Velmora::Features::DailyReward {

class EventDailyReward : public Events::StandardEvent<DailyRewardConfig> {
 public:
  // Over the shipped configuration, which the remote value overwrites.
  EventDailyReward();

  engine::Template<DailyRewardManager> dailyRewardPf;
  engine::Template<DailyQuestManager> dailyQuestPf;

  engine::Task<void> Init() override;
  engine::Task<void> CheckAndShowUI() override;

 protected:
  engine::Task<void> SpawnManagers() override;
  // Only while a spawn is in progress: the managers are singletons.
  bool HoldsManager() const override { return spawning_; }

 private:
  bool spawning_ = false;
};

}  // namespace Velmora::Features::DailyReward
