/*
 * Records every environment name it is asked for and ends the initialisation a frame later,
 * normally or with the scripted error; names and script stay in file-level state until Reset.
 */
#include "engine/sdk/online_services.hpp"

#include "engine/tasks/awaitables.hpp"

namespace engine::sdk {

namespace {
std::optional<std::string> failure;
std::vector<std::string> environments;
}  // namespace

Task<void> OnlineServices::InitializeAsync(std::string environmentName) {
  environments.push_back(environmentName);
  // Copied before the wait, so a SetFailure or Reset during that frame does not alter this call's
  // outcome.
  const std::optional<std::string> scripted = failure;
  co_await Yield();
  if (scripted) throw OnlineServicesError(*scripted);
}

void OnlineServices::SetFailure(std::optional<std::string> message) { failure = std::move(message); }

const std::vector<std::string>& OnlineServices::Environments() { return environments; }

void OnlineServices::Reset() {
  failure.reset();
  environments.clear();
}

}  // namespace engine::sdk
