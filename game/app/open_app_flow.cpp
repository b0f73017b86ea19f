/*
 * Walks the app-open entries in order and passes over types that the action table lacks; the
 * constructor builds the table, and its presence marks a flow that has not finished its run.
 */
#include "game/app/open_app_flow.hpp"

#include "game/app/event_flow_manager.hpp"

OpenAppFlow::OpenAppFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager)
    : EventFlow(FlowMoment::OpenApp, std::move(config), manager) {
  BuildActions(Config->OpenAppFlow);
}

engine::Task<void> OpenAppFlow::ExecuteFlow() {
  if (!FlowActions) co_return;
  for (const EventFlowInfo& info : Config->OpenAppFlow) {
    const auto action = FlowActions->find(info.Type);
    if (action != FlowActions->end()) co_await action->second();
  }
  co_await engine::NextFrame();
  FlowActions.reset();
}
