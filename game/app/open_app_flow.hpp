#pragma once
// OpenAppFlow: the event flow of app open, run once when the loading screen
// hides and the player is past level 1. It walks its list in order, awaiting
// each entry (a popup it opens has closed before the next entry starts),
// ignores the entries' results, waits a frame and then drops its action
// table: a second run does nothing.

#include "game/app/event_flow.hpp"

class OpenAppFlow : public EventFlow {
 public:
  OpenAppFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager);

  engine::Task<void> ExecuteFlow() override;
};
