#pragma once
// OnQuitFlow: the event flow after the player has quit a level, awaited by
// the quit popups once the level has been left. It offers what the features
// answer for (the road race), walks its list with a frame after each entry,
// logs whether it goes on, and stops once the player has entered a level or
// an entry answered false.

#include "game/app/event_flow.hpp"

class OnQuitFlow : public EventFlow {
 public:
  OnQuitFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager);

  engine::Task<void> ExecuteFlow() override;
};

namespace Velmora::EventFlow {

// What the quit popups run once the level has been left: the after-quit
// flow, awaited, then the back-home flow, started and not awaited. When the
// after-quit run fails (the failure reaches the caller) or no flow manager
// has started, ActivePlayBtn with true is broadcast instead, so the home
// screen's play button still takes touches.
engine::Task<void> AfterQuitThenBackHome();

}  // namespace Velmora::EventFlow
