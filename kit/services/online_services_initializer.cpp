/*
 * Awaits the vendor's start and turns its outcome into exactly one of two events.
 */
#include "kit/services/online_services_initializer.hpp"

#include <exception>

#include "engine/sdk/online_services.hpp"

engine::Task<void> OnlineServicesInitializer::Init() {
  std::string error;
  try {
    co_await engine::sdk::OnlineServices::InitializeAsync(kEnvironment);
  } catch (const std::exception& failure) {
    error = failure.what();
    // An empty text means success below, so a failure without a message needs one of its own.
    if (error.empty()) error = "online services failed to start";
  }
  // Raised outside the try, so a listener's exception is not taken for a failed start.
  if (error.empty())
    Internal_OnSuccess();
  else
    Internal_OnError(error);
}
