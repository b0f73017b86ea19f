/*
 * Asks the analytics SDK whether its dependencies are usable and keeps the first answer that
 * arrives.
 */
#include "kit/services/analytics_service_initializer.hpp"

#include <string>

#include "engine/core/log.hpp"

engine::Task<void> AnalyticsServiceInitializer::Init() {
  if (dependencyStatus_) co_return;
  const engine::sdk::DependencyStatus status = co_await engine::sdk::Analytics::CheckAndFixDependenciesAsync();
  if (dependencyStatus_) co_return;  // an overlapping Init ended first
  if (status != engine::sdk::DependencyStatus::Available)
    engine::Log::Error(std::string("DependencyStatus err: ") + engine::sdk::ToString(status));
  // Stored before the event is raised, so a handler that calls IsInitialized sees the result.
  dependencyStatus_ = status;
  CheckDependenciesCallback.Invoke(status);
}
