#pragma once
// OnWinFlow: the event flow after a won level, awaited by the win popup when
// it hides. It first lets each feature open it (the chapters move on by one
// level: a completed chapter's sequence ends before any entry), then walks
// its list in order, awaiting each entry and ignoring the results, and ends a
// frame later. Every level check reads the player's current level, which
// after a win is already the next level to play. The remove-ads bundle entry is also the only way a win
// leads to an interstitial.

#include "game/app/event_flow.hpp"

class OnWinFlow : public EventFlow {
 public:
  OnWinFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager);

  engine::Task<void> ExecuteFlow() override;
};

namespace Velmora::EventFlow {

// What the win popup runs when it hides: the after-win flow, awaited; then,
// when the player's current level is above 3, the back-home flow, started
// and not awaited. A failed after-win run reaches the caller and starts no
// back-home run. Nothing without a started flow manager.
engine::Task<void> AfterWinThenBackHome();

}  // namespace Velmora::EventFlow
