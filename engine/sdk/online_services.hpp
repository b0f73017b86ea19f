#pragma once
// The engine vendor's online services stand-in: initialised once per run
// under an environment name. InitializeAsync completes on the next frame;
// a test scripts it to end in an error (the error's message is what the
// failed task raises). What was asked is kept (Environments). Main thread.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/task.hpp"

namespace engine::sdk {

class OnlineServicesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OnlineServices {
 public:
  // Throws OnlineServicesError when scripted to fail.
  static Task<void> InitializeAsync(std::string environmentName);
  // The message the next initialisations fail with; none: they succeed.
  static void SetFailure(std::optional<std::string> message);
  static const std::vector<std::string>& Environments();
  static void Reset();
};

}  // namespace engine::sdk
