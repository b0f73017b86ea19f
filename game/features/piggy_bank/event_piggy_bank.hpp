#pragma once
// The piggy bank's live event as the event flows reach it; its popup comes
// with the piggy bank feature.

#include "game/features/events/base_event.hpp"

namespace Velmora::Features::PiggyBank {

class EventPiggyBank : public Events::BaseEvent {
 public:
  EventPiggyBank() : BaseEvent(Events::GameEventType::PiggyBank) {}
};

}  // namespace Velmora::Features::PiggyBank
