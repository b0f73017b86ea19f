#pragma once
// BackHomeFlow: the event flow on the way home after a won level (from the
// current level 4 on) or a quit one, started and not awaited. It walks its
// list with a frame after each entry and stops once the player has entered a
// level or an entry answered false; then, however the walk ended (a failed
// entry too), it broadcasts ActivePlayBtn with true so that the home screen's
// play button takes touches again. A feature's condition here is taken when
// the entry's action begins, before its start step: an event that is unlocked
// but not running yet is started and then shown.

#include "game/app/event_flow.hpp"

class BackHomeFlow : public EventFlow {
 public:
  BackHomeFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager);

  engine::Task<void> ExecuteFlow() override;
};
