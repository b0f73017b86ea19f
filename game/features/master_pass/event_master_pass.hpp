#pragma once
// The season pass's live event as the event flows reach it; its screen comes
// with the season-pass feature.

#include "game/features/events/base_event.hpp"

namespace Velmora::Features::MasterPass {

class EventMasterPass : public Events::BaseEvent {
 public:
  EventMasterPass() : BaseEvent(Events::GameEventType::MasterPass) {}
};

}  // namespace Velmora::Features::MasterPass
