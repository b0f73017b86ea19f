#pragma once
// The analytics facade's two sinks. AnalyticsTrackingEvents is the analytics
// service: its Init switches collection on and asks for the app instance id,
// which the SDK answers on its own thread; the id is handed to the main
// thread through the loop, stored in AnalyticsInstanceId and announced with
// OnGetAnalyticsInstanceId there. VendorTrackingEvents stands for the engine
// vendor's analytics: it records nothing.

#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/analytics.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/services/analytics_parameters.hpp"

namespace ZIDeroRor {

class AnalyticsTrackingEvents {
 public:
  static inline std::string AnalyticsInstanceId;
  static inline MulticastEvent<std::string> OnGetAnalyticsInstanceId;

  // Ends at once when the analytics service is not initialised.
  engine::Task<void> Init();
  // Nothing unless the analytics service is initialised.
  void Log(const std::string& eventName, const std::optional<std::vector<engine::sdk::Parameter>>& parameters);
};

class VendorTrackingEvents {
 public:
  engine::Task<void> Init();
  void Log(const std::string&, const AnalyticsParameters*) {}
};

}  // namespace ZIDeroRor
