#pragma once
// The lucky wheel as the event flows reach it: its manager (whose presence
// tells that the feature runs) and its live event. The wheel, its record and
// its popup come with the lucky spin feature.

#include "game/features/events/base_event.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::LuckySpin {

class LuckySpinManager : public SingletonComponent<LuckySpinManager> {};

class EventLuckySpin : public Events::BaseEvent {
 public:
  EventLuckySpin() : BaseEvent(Events::GameEventType::LuckySpin) {}
};

}  // namespace Velmora::Features::LuckySpin
