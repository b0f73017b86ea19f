#pragma once
// The daily login reward as the event flows reach it: its manager (whose
// presence tells that the feature runs) and its live event. The reward
// calendar, its record and its popup come with the daily reward feature.

#include <memory>

#include "game/features/daily_reward/daily_reward_config.hpp"
#include "game/features/events/base_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::DailyReward {

class DailyRewardManager : public SingletonComponent<DailyRewardManager> {
 public:
  // The shipped configuration (by key "DailyRewardConfig"), the instance the
  // remote values overwrite; holding it keeps them past start-up.
  std::shared_ptr<DailyRewardConfig> config =
      ShippedConfigByKey<DailyRewardConfig>(ZIDeroRor::Data::CONST::DAILY_REWARD_CONFIG_PATH);
  int unlockLevel = 1;
  // Saved: set when the reward's data is reset, cleared when its event shows
  // the reward popup.
  bool firstTimeActiveEvent = true;

  bool IsUnlock() const {
    using ZIDeroRor::Data::UserDataManager;
    return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() >= unlockLevel;
  }
  bool FirstTimeActiveEvent() const { return firstTimeActiveEvent; }
};

class EventDailyReward : public Events::BaseEvent {
 public:
  EventDailyReward() : BaseEvent(Events::GameEventType::DailyReward) {}
};

}  // namespace Velmora::Features::DailyReward
