#pragma once
// EventFlow: one moment's walk through its authored list of features (app
// open, after a win, back home, after quitting). The constructor of each flow
// turns every entry of its list into an action keyed by the entry's type; the
// action works out its condition and effect when the walk reaches it, so a
// change of the player's state between runs is seen by the next run. A flow
// keeps no per-run state: two runs may overlap.
//
// An entry's condition and step are those of the build's feature that owns
// its type at the flow's moment (game/features/flow_steps.hpp holds the steps
// they are made of); an entry nobody owns has no condition and a step that is
// true at once. The walk goes on whatever a feature's step skipped.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/task.hpp"
#include "game/app/event_flow_config.hpp"
#include "game/features/feature.hpp"
#include "game/features/flow_steps.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::EventFlow {
class EventFlowManager;

using Features::BlockInputAfterShow;
using Features::ReadyManager;
// The player is in a level now (the flows on the way home stop then).
bool HasEnteredLevel();
}  // namespace Velmora::EventFlow

class EventFlow {
 public:
  using EventFlowConfig = Velmora::EventFlow::EventFlowConfig;
  using EventFlowInfo = Velmora::EventFlow::EventFlowInfo;
  using EventFlowType = Velmora::EventFlow::EventFlowType;
  using FlowActionState = Velmora::EventFlow::FlowActionState;
  using Action = std::function<engine::Task<bool>()>;

  using FlowMoment = Velmora::Features::FlowMoment;

  EventFlow(FlowMoment moment, std::shared_ptr<const EventFlowConfig> config,
            Velmora::EventFlow::EventFlowManager* manager)
      : Moment(moment), Config(std::move(config)), eventFlowManager(manager),
        FlowActions(std::make_unique<std::map<EventFlowType, Action>>()) {}
  virtual ~EventFlow() = default;
  EventFlow(const EventFlow&) = delete;
  EventFlow& operator=(const EventFlow&) = delete;

  // The flow's condition for an entry type: its owner's; false for a type
  // nobody owns.
  virtual bool CheckConfigCondition(EventFlowType type) const;
  // The entry's action, started at the call: its owner's step; the level
  // race's placeholder on the way home and after a win; otherwise true at once.
  virtual engine::Task<bool> GetCorrespondingAction(EventFlowInfo info);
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

  const FlowMoment Moment;
  std::shared_ptr<const EventFlowConfig> Config;
  Velmora::EventFlow::EventFlowManager* eventFlowManager;
  std::unique_ptr<std::map<EventFlowType, Action>> FlowActions;
};
