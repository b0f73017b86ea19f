#pragma once
// GameEventDispatcher: the kit's older, static event channel beside the bus.
// An event name maps to a chain of listeners that each get the event's
// untyped data. Every Publish also logs the event with the data's text form,
// whether anyone listens or not. Listeners are Listener values (owner plus
// operation); the dispatcher keeps copies and never owns an owner. Main
// thread only; nothing is locked.

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/listener.hpp"

enum class EGameEventName : std::int32_t {
  StartGame = 0,
  TimeOut = 1,
  UpdateBlockExist = 2,
  GameWon = 3,
  OnRemoveBlockCompleted = 4,
  GameState = 5,
  Crush = 6,
};

// The value's name ("GameState"); a value outside the list gives its number.
std::string ToString(EGameEventName eventName);

// An event's untyped data and the text the log line shows for it; the
// publisher writes both, e.g. EventData{state, "Win"} for a game state.
struct EventData {
  std::any value;
  std::string text;

  // The value when it holds a T; null otherwise.
  template <typename T>
  const T* Get() const {
    return std::any_cast<T>(&value);
  }
};

class GameEventDispatcher {
 public:
  using Handler = Listener<void(const EventData&)>;

  GameEventDispatcher() = delete;

  // Appends to the chain; the same listener twice runs twice.
  static void Subscribe(EGameEventName eventName, const Handler& listener);
  // Removes the last occurrence of the listener; nothing when absent.
  static void Unsubscribe(EGameEventName eventName, const Handler& listener);
  // Calls the chain as it stands when the call begins, then logs
  // "<color=green>{name}</color> {text}". A listener's failure stops the chain,
  // skips the log line and reaches the publisher.
  static void Publish(EGameEventName eventName, const EventData& eventData);

 private:
  // Made on first use, so a subscription from another file's static start-up
  // still finds it; entries are never removed.
  static std::map<EGameEventName, std::vector<Handler>>& Listeners();
};
