/*
 * Plays a scripted review service: both flows count the call, pick up any scripted failure, wait a
 * frame and then answer. The script is shared by all ReviewManager objects, so Reset() is needed
 * between independent uses.
 */
#include "engine/platform/in_app_review.hpp"

#include <utility>

#include "engine/tasks/awaitables.hpp"

namespace engine::platform {

namespace {

struct Script {
  std::optional<std::string> requestError;
  std::optional<std::string> launchError;
  int requests = 0;
  int launches = 0;
  int nextId = 1;
};

Script& State() {
  static Script script;
  return script;
}

}  // namespace

Task<ReviewRequest> ReviewManager::RequestReviewFlow() {
  Script& script = State();
  ++script.requests;
  // Taken before the wait, so the error serves one request only, and one scripted during the wait
  // is left for the next.
  std::optional<std::string> failure = std::exchange(script.requestError, std::nullopt);
  co_await NextFrame();
  if (failure) co_return ReviewRequest{std::nullopt, *failure};
  // Ids count up from 1; a failed request uses none.
  co_return ReviewRequest{ReviewInfo{State().nextId++}, {}};
}

Task<ReviewResult> ReviewManager::LaunchReviewFlow(std::optional<ReviewInfo> info) {
  Script& script = State();
  ++script.launches;
  std::optional<std::string> failure = std::exchange(script.launchError, std::nullopt);
  co_await NextFrame();
  // Missing info outranks a scripted failure, which has been used up by now all the same.
  if (!info) co_return ReviewResult{false, "no review info"};
  if (failure) co_return ReviewResult{false, *failure};
  co_return ReviewResult{true, {}};
}

void ReviewManager::FailNextRequest(std::string error) { State().requestError = std::move(error); }
void ReviewManager::FailNextLaunch(std::string error) { State().launchError = std::move(error); }
int ReviewManager::Requests() { return State().requests; }
int ReviewManager::Launches() { return State().launches; }
void ReviewManager::Reset() { State() = Script{}; }

}  // namespace engine::platform
