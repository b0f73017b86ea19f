#pragma once
// The platform's in-app review service, as a stand-in: a client asks for a
// review flow (the info a launch needs), then launches the review sheet with
// it. Each answer comes back on a later frame through the main queue. A test
// or front end scripts whether the next requests and launches fail, and sees
// every launch. Leaves out: the sheet itself (the player's stars never reach
// the app on the real service either). Main thread.

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.hpp"

namespace engine::platform {

// What a launch uses up; one per launch.
struct ReviewInfo {
  int id = 0;
};

// A request's answer: the info, or none with the error.
struct ReviewRequest {
  std::optional<ReviewInfo> info;
  std::string error;
};

struct ReviewResult {
  bool ok = false;
  std::string error;  // empty when ok
};

class ReviewManager {
 public:
  Task<ReviewRequest> RequestReviewFlow();
  // Launches the sheet with `info`; without one the service reports an error.
  Task<ReviewResult> LaunchReviewFlow(std::optional<ReviewInfo> info);

  // Script: the next request or launch fails with this error (once each).
  static void FailNextRequest(std::string error);
  static void FailNextLaunch(std::string error);
  static int Requests();
  static int Launches();
  static void Reset();
};

}  // namespace engine::platform
