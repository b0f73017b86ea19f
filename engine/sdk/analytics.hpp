#pragma once
// The analytics SDK stand-in, shaped like the real service: a dependency
// check at start-up, events by name with typed parameters (integer, floating
// point, text), user properties, collection on or off, and the app instance
// id. What it would send is kept in memory (Logged, UserProperties) and each
// event is appended as one JSON line, {"event":name,"parameters":{...}}, and
// each user property set as {"user_property":name,"value":text}, to the file
// the setting "analytics_file" names (relative to the data folder; no file
// when unset), so a person can see what would be sent.
// Like the real SDK, GetAnalyticsInstanceIdAsync calls back on a thread of
// the SDK's own (joined before it returns, so tests stay deterministic): the
// caller hands the id to its main thread itself. Everything else
// is main thread only. Leaves out: sending, consent, sessions, screen views.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/tasks/task.hpp"

namespace engine::sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdating, UnavailableOther };
const char* ToString(DependencyStatus status);

struct Parameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
  bool operator==(const Parameter&) const = default;
};

struct LoggedEvent {
  std::string name;
  std::vector<Parameter> parameters;
};

class Analytics {
 public:
  static constexpr const char* kFileSetting = "analytics_file";

  // The dependency check; completes on the next frame with the scripted
  // status (Available unless SetDependencyStatus said otherwise).
  static Task<DependencyStatus> CheckAndFixDependenciesAsync();
  static void SetDependencyStatus(DependencyStatus status);

  // Dropped while collection is off.
  static void LogEvent(const std::string& name, std::vector<Parameter> parameters = {});
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool IsCollectionEnabled();
  // Calls back with the id (32 hex digits, one per run) on the SDK's thread.
  static void GetAnalyticsInstanceIdAsync(std::function<void(std::string)> callback);

  static const std::vector<LoggedEvent>& Logged();
  static const std::map<std::string, std::string>& UserProperties();
  // Forgets the record, the script and the id; collection on again.
  static void Reset();
};

}  // namespace engine::sdk
