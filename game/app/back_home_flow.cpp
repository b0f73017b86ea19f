/*
 * Runs the configured list as a coroutine, looking up each entry's action by its type among those
 * the constructor had built from the same list.
 */
#include "game/app/back_home_flow.hpp"

#include <exception>

#include "game/app/event_flow_manager.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/core/listener_manager.hpp"

BackHomeFlow::BackHomeFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager)
    : EventFlow(FlowMoment::BackHome, std::move(config), manager) {
  BuildActions(Config->BackHomeFlow);
}

engine::Task<void> BackHomeFlow::ExecuteFlow() {
  std::exception_ptr failure;
  try {
    for (const EventFlowInfo& info : Config->BackHomeFlow) {
      const auto action = FlowActions->find(info.Type);
      // A type without an action counts as answered true, so the walk goes on.
      const bool shouldContinue = action == FlowActions->end() || co_await action->second();
      co_await engine::NextFrame();
      if (Velmora::EventFlow::HasEnteredLevel() || !shouldContinue) break;
    }
  } catch (...) {
    // Held back so that the broadcast comes first; the awaiting caller still receives the failure.
    failure = std::current_exception();
  }
  // A failed entry still leaves the player a play button that works.
  ListenerManager::Instance().Broadcast(ListenType::ActivePlayBtn, true);
  if (failure) std::rethrow_exception(failure);
  co_await engine::NextFrame();
}
