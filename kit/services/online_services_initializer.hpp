#pragma once
// OnlineServicesInitializer: brings up the engine vendor's online services
// under the environment "production", once per start-up. Init never fails:
// a finished start raises OnSuccess, a failed one OnError with its message
// (never OnSuccess), and Init completes either way. The events are cleared
// when the initialiser goes. Main thread.

#include <string>

#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"

class OnlineServicesInitializer {
 public:
  static constexpr const char* kEnvironment = "production";

  MulticastEvent<> OnSuccess;
  MulticastEvent<const std::string&> OnError;

  engine::Task<void> Init();
  void Internal_OnSuccess() { OnSuccess.Invoke(); }
  void Internal_OnError(const std::string& message) { OnError.Invoke(message); }
};
