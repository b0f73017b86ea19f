#pragma once
// The daily login reward as the event flows reach it: its manager (whose
// presence tells that the feature runs) and its live event. The reward
// calendar, its record and its popup come with the daily reward feature.

#include "game/features/events/base_event.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::DailyReward {

class DailyRewardManager : public SingletonComponent<DailyRewardManager> {};

class EventDailyReward : public Events::BaseEvent {
 public:
  EventDailyReward() : BaseEvent(Events::GameEventType::DailyReward) {}
};

}  // namespace Velmora::Features::DailyReward
