/*
 * Keeps one chain of listeners per event name in a single static map; Subscribe and Unsubscribe
 * edit a chain, and Publish runs a copy of it before logging.
 */
#include "kit/core/game_event_dispatcher.hpp"

#include "engine/core/log.hpp"

std::string ToString(EGameEventName eventName) {
  switch (eventName) {
    case EGameEventName::StartGame: return "StartGame";
    case EGameEventName::TimeOut: return "TimeOut";
    case EGameEventName::UpdateBlockExist: return "UpdateBlockExist";
    case EGameEventName::GameWon: return "GameWon";
    case EGameEventName::OnRemoveBlockCompleted: return "OnRemoveBlockCompleted";
    case EGameEventName::GameState: return "GameState";
    case EGameEventName::Crush: return "Crush";
  }
  // Reached only by values without a case, so a new event name needs its own case or it is logged
  // as a number.
  return std::to_string(static_cast<std::int32_t>(eventName));
}

std::map<EGameEventName, std::vector<GameEventDispatcher::Handler>>& GameEventDispatcher::Listeners() {
  static std::map<EGameEventName, std::vector<Handler>> listeners;
  return listeners;
}

void GameEventDispatcher::Subscribe(EGameEventName eventName, const Handler& listener) {
  // Indexing creates the chain on the first subscription to a name.
  Listeners()[eventName].push_back(listener);
}

void GameEventDispatcher::Unsubscribe(EGameEventName eventName, const Handler& listener) {
  auto found = Listeners().find(eventName);
  if (found == Listeners().end()) return;
  auto& chain = found->second;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (*it == listener) {
      // A reverse iterator's base points one element further on, so the step is needed to erase
      // the match itself.
      chain.erase(std::next(it).base());
      return;
    }
  }
}

void GameEventDispatcher::Publish(EGameEventName eventName, const EventData& eventData) {
  auto found = Listeners().find(eventName);
  if (found != Listeners().end() && !found->second.empty()) {
    // A copy: listeners that subscribe or unsubscribe count from the next Publish.
    const std::vector<Handler> chain = found->second;
    for (const Handler& listener : chain) {
      // An empty listener is skipped, not called.
      if (listener) listener(eventData);
    }
  }
  engine::Log::Info("<color=green>" + ToString(eventName) + "</color> " + eventData.text);
}
