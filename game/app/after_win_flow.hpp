#pragma once
// OnWinFlow: the event flow after a won level, awaited by the win popup when
// it hides. It first lets each feature open it (the chapters move on by one
// level: a completed chapter's sequence ends before any entry), then walks its list in order, awaiting
// each entry and ignoring the results, and ends a frame later. Every level
// check reads the player's current level, which after a win is already the
// next level to play. The remove-ads bundle entry is also the only way a win
// leads to an interstitial.

#include "game/app/event_flow.hpp"
#include "game/tutorials/tutorial_system.hpp"

class OnWinFlow : public EventFlow {
 public:
  OnWinFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager);

  bool CheckConfigCondition(EventFlowType type) const override;
  engine::Task<bool> GetCorrespondingAction(EventFlowInfo info) override;
  engine::Task<void> ExecuteFlow() override;

  // Start, Show, then with ShowWithCondition and the condition at that point:
  // the feature's tutorial, a frame, and the wait until its popup or screen
  // is hidden. True.
  engine::Task<bool> HandleEvent_LuckySpinWithTutorial(EventFlowInfo info);
  engine::Task<bool> HandleEvent_MasterPassWithTutorial(EventFlowInfo info);
  // Flags ignored. At the unlock level the leagues' tutorial, or after a
  // week's end the leaderboard screen 100 ms later; then the wait until the
  // player has left that screen. False when neither applies.
  engine::Task<bool> HandleEvent_LeaguesWithTutorial(EventFlowInfo info);

 private:
  template <class Event, class Element>
  engine::Task<bool> HandleEventWithTutorial(EventFlowInfo info, EventFlowType flowType, GameEventType eventType,
                                             Velmora::Tutorials::TutorialType tutorial, const char* missingError);
};

namespace Velmora::EventFlow {

// What the win popup runs when it hides: the after-win flow, awaited; then,
// when the player's current level is above 3, the back-home flow, started
// and not awaited. A failed after-win run reaches the caller and starts no
// back-home run. Nothing without a started flow manager.
engine::Task<void> AfterWinThenBackHome();

}  // namespace Velmora::EventFlow
