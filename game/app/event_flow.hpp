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
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::EventFlow {
class EventFlowManager;

// The manager when it is alive and its start has completed; otherwise none.
template <class T>
T* ReadyManager() {
  if (!T::HasInstance()) return nullptr;
  T* manager = T::Instance();
  return manager != nullptr && manager->IsInitedSingleton() ? manager : nullptr;
}

// Blocks all UI input for 300 ms (nothing while the UI manager is not ready).
engine::Task<void> BlockInputAfterShow();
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

  EventFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager)
      : Config(std::move(config)), eventFlowManager(manager), FlowActions(std::make_unique<std::map<EventFlowType, Action>>()) {}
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

  template <class T>
  engine::Task<bool> ExecuteActionFlagEventT(EventFlowInfo info, GameEventType type, bool passedSpecificCondition) {
    bool result = true;
    if (HasFlag(info.State, FlowActionState::Start)) co_await HandleEvent_TryStart<T>(type);
    if (HasFlag(info.State, FlowActionState::Show)) result = co_await HandleEvent_TryShow<T>(type);
    if (HasFlag(info.State, FlowActionState::ShowWithCondition) && passedSpecificCondition)
      result = co_await HandleEvent_TryShow<T>(type);
    co_return result;
  }

  template <class T>
  engine::Task<void> HandleEvent_TryStart(GameEventType type) {
    if (T* event = FindEvent<T>(type)) co_await event->TryStartEvent();
  }

  template <class T>
  engine::Task<bool> HandleEvent_TryShow(GameEventType type) {
    if (T* event = FindEvent<T>(type)) co_await event->CheckAndShowUI();
    co_await Velmora::EventFlow::BlockInputAfterShow();
    co_return true;
  }

  // The live event of that type; none when the controller has not started or
  // does not hold it (both logged).
  template <class T>
  static T* FindEvent(GameEventType type) {
    using Velmora::Features::Events::EventController;
    EventController* controller = Velmora::EventFlow::ReadyManager<EventController>();
    if (controller == nullptr) {
      engine::Log::Warning("[EventFlow] EventController has not started; skipping " + ToString(type));
      return nullptr;
    }
    return controller->GetEvent<T>(type);
  }

  std::shared_ptr<const EventFlowConfig> Config;
  Velmora::EventFlow::EventFlowManager* eventFlowManager;
  std::unique_ptr<std::map<EventFlowType, Action>> FlowActions;
};
