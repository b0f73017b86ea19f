/*
 * Routes each entry of a flow to the feature that owns its type at the flow's moment, looking the
 * owner up anew on every call, so a feature that has gone off or inactive since the last call is
 * no longer asked.
 */
#include "game/app/event_flow.hpp"

#include "game/app/event_flow_manager.hpp"
#include "game/app/feature_list.hpp"
#include "game/gameplay/game_manager.hpp"

namespace Velmora::EventFlow {

bool HasEnteredLevel() {
  using Gameplay::GameManager;
  // HasInstance guards Instance(): with no GameManager the answer is false.
  return GameManager::HasInstance() && GameManager::Instance()->IsEnterGame();
}

}  // namespace Velmora::EventFlow

Velmora::Features::Feature* EventFlow::EntryOwner(EventFlowType type) const {
  return Velmora::App::FlowEntryOwner(Moment, type);
}

bool EventFlow::CheckConfigCondition(EventFlowType type) const {
  const auto* feature = EntryOwner(type);
  return feature != nullptr && feature->FlowCondition(Moment, type);
}

engine::Task<bool> EventFlow::GetCorrespondingAction(EventFlowInfo info) {
  // An owner takes precedence: the level race placeholder below is reached only when EntryOwner
  // finds none.
  if (auto* feature = EntryOwner(info.Type)) return feature->FlowStep(Moment, info);
  // No level race exists behind its entries on the way home and after a win.
  if (info.Type == EventFlowType::LevelRace && (Moment == FlowMoment::BackHome || Moment == FlowMoment::OnWin))
    return eventFlowManager->ExecuteActionFlagEventLevelRace(info, Velmora::Features::Events::GameEventType::LevelRace,
                                                             false);
  return engine::FromResult(true);
}
