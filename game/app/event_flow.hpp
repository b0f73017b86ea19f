#pragma once
// EventFlow: one moment's walk through its authored list of features (app
// open, after a win, back home, after quitting). The constructor of each flow
// turns every entry of its list into an action keyed by the entry's type; the
// action works out its condition and effect when the walk reaches it, so a
// change of the player's state between runs is seen by the next run. A flow
// keeps no per-run state: two runs may overlap.
//
// The shared live-event action tests the entry's flags in the order Start,
// Show, ShowWithCondition (the last only when the flow's condition holds), so
// an entry with both show flags whose condition holds shows twice. Every show
// step ends with 300 ms of blocked input, even when nothing appeared. A
// manager that has not finished its start is never called: its step is
// skipped (logged), and an event the build does not configure is logged by
// the controller and skipped; the walk goes on either way.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/task.hpp"
#include "game/app/event_flow_config.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/feature.hpp"
#include "game/features/flow_steps.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::EventFlow {
class EventFlowManager;

using Features::BlockInputAfterShow;
using Features::ReadyManager;
// The player is in a level now (the flows on the way home stop then).
bool HasEnteredLevel();
// Completes once the leaderboard screen has been shown (when the strip is on
// its way to it) and then left; logged and at once when it is not loaded.
engine::Task<void> WaitUntilLeaderBoardLeft(const std::string& flowName);
}  // namespace Velmora::EventFlow

class EventFlow {
 public:
  using EventFlowConfig = Velmora::EventFlow::EventFlowConfig;
  using EventFlowInfo = Velmora::EventFlow::EventFlowInfo;
  using EventFlowType = Velmora::EventFlow::EventFlowType;
  using FlowActionState = Velmora::EventFlow::FlowActionState;
  using GameEventType = Velmora::Features::Events::GameEventType;
  using Action = std::function<engine::Task<bool>()>;

  using FlowMoment = Velmora::Features::FlowMoment;

  EventFlow(FlowMoment moment, std::shared_ptr<const EventFlowConfig> config,
            Velmora::EventFlow::EventFlowManager* manager)
      : Moment(moment), Config(std::move(config)), eventFlowManager(manager),
        FlowActions(std::make_unique<std::map<EventFlowType, Action>>()) {}
  virtual ~EventFlow() = default;
  EventFlow(const EventFlow&) = delete;
  EventFlow& operator=(const EventFlow&) = delete;

  // The flow's condition for an entry type; false for a type it has no rule for.
  virtual bool CheckConfigCondition(EventFlowType type) const {
    (void)type;
    return false;
  }
  // The entry's action, started at the call.
  virtual engine::Task<bool> GetCorrespondingAction(EventFlowInfo info) = 0;
  virtual engine::Task<void> ExecuteFlow() = 0;

 protected:
  // One action per type (a type listed twice keeps its first entry).
  void BuildActions(const std::vector<EventFlowInfo>& list) {
    for (const EventFlowInfo& info : list)
      FlowActions->emplace(info.Type, [this, info] { return GetCorrespondingAction(info); });
  }

  // The feature of the build that answers for entries of that type in this
  // flow; none.
  Velmora::Features::Feature* EntryOwner(EventFlowType type) const;

  template <class T>
  engine::Task<bool> ExecuteActionFlagEventT(EventFlowInfo info, GameEventType type, bool passedSpecificCondition) {
    return Velmora::Features::RunEventEntry<T>(info, type, passedSpecificCondition);
  }

  template <class T>
  engine::Task<void> HandleEvent_TryStart(GameEventType type) {
    return Velmora::Features::TryStartEvent<T>(type);
  }

  template <class T>
  engine::Task<bool> HandleEvent_TryShow(GameEventType type) {
    return Velmora::Features::TryShowEvent<T>(type);
  }

  template <class T>
  static T* FindEvent(GameEventType type) {
    return Velmora::Features::FindEvent<T>(type);
  }

  const FlowMoment Moment;
  std::shared_ptr<const EventFlowConfig> Config;
  Velmora::EventFlow::EventFlowManager* eventFlowManager;
  std::unique_ptr<std::map<EventFlowType, Action>> FlowActions;
};
