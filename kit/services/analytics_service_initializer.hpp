#pragma once
// AnalyticsServiceInitializer: the analytics service's dependency check, run
// once at start-up. The remote-configuration loader and reader and the
// analytics sink read its result: the service is usable only when the status
// came back Available. Main thread.

#include <optional>

#include "engine/sdk/analytics.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"

class AnalyticsServiceInitializer {
 public:
  // Raised once, when the check has ended, with its status.
  static inline MulticastEvent<engine::sdk::DependencyStatus> CheckDependenciesCallback;

  // Runs the check unless one has ended; "DependencyStatus err: " and the
  // status are logged when it is not Available.
  static engine::Task<void> Init();
  static bool IsInitialized() { return dependencyStatus_ == engine::sdk::DependencyStatus::Available; }
  // None while the check has not ended.
  static std::optional<engine::sdk::DependencyStatus> DependencyStatus() { return dependencyStatus_; }
  // Back to before the check (tests).
  static void Reset() {
    dependencyStatus_.reset();
    CheckDependenciesCallback.Clear();
  }

 private:
  static inline std::optional<engine::sdk::DependencyStatus> dependencyStatus_;
};
