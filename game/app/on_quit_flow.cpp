/*
 * Runs the configured after-quit entries one by one and then hands over to the back-home flow. The
 * constructor builds the action table from the same list that ExecuteFlow walks, and
 * AfterQuitThenBackHome joins the two flows through the manager.
 */
#include "game/app/on_quit_flow.hpp"

#include <exception>

#include "game/app/back_home_flow.hpp"
#include "game/app/event_flow_manager.hpp"
#include "kit/core/listener_manager.hpp"

using Velmora::EventFlow::ReadyManager;

OnQuitFlow::OnQuitFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager)
    : EventFlow(FlowMoment::OnQuit, std::move(config), manager) {
  BuildActions(Config->OnQuitFlow);
}

engine::Task<void> OnQuitFlow::ExecuteFlow() {
  for (const EventFlowInfo& info : Config->OnQuitFlow) {
    const auto action = FlowActions->find(info.Type);
    // A type without an action counts as true, so the walk goes on past it.
    const bool shouldContinue = action == FlowActions->end() || co_await action->second();
    engine::Log::Info(std::string("shouldContinue ") + (shouldContinue ? "True" : "False"));
    co_await engine::NextFrame();
    // Checked after the entry and its frame, so a level entered during either ends the walk.
    if (Velmora::EventFlow::HasEnteredLevel() || !shouldContinue) break;
  }
  co_await engine::NextFrame();
}

namespace Velmora::EventFlow {

engine::Task<void> AfterQuitThenBackHome() {
  EventFlowManager* flows = ReadyManager<EventFlowManager>();
  if (flows == nullptr) {
    engine::Log::Warning("[EventFlow] No event flows after quitting; the play button is made usable");
    ListenerManager::Instance().Broadcast(ListenType::ActivePlayBtn, true);
    co_return;
  }
  std::exception_ptr failure;
  try {
    co_await flows->OnQuitFlow()->ExecuteFlow();
  } catch (...) {
    failure = std::current_exception();
  }
  // The broadcast goes out before the rethrow, which leaves this coroutine at once.
  if (failure) {
    ListenerManager::Instance().Broadcast(ListenType::ActivePlayBtn, true);
    std::rethrow_exception(failure);
  }
  flows->BackHomeFlow()->ExecuteFlow().Forget();
}

}  // namespace Velmora::EventFlow
