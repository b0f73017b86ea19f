#pragma once
// The remote-configuration SDK stand-in: named values fetched once at start-up.
// The values come from a JSON file named by the setting "remote_config_file"
// (a path; a relative one is taken from the assets folder), one flat object
// whose members are the remote keys. A text member is the value as it is (the
// console keeps JSON values as text); any other member is its JSON text.
// A fetch without the setting, or of a file that is missing or malformed,
// still completes, with no values (logged), as the SDK's failed fetch would.
// Leaves out: fetching over the network, caching, minimum fetch intervals,
// defaults set in code, value sources. Values are copies owned by the caller.
// Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/value.hpp"
#include "engine/tasks/task.hpp"

namespace engine::sdk {

class RemoteConfig {
 public:
  static constexpr const char* kFileSetting = "remote_config_file";

  // Reads the values file (on the background worker); true when values were
  // read. Each call reads the file again and replaces the values.
  static Task<bool> FetchAsync();
  // Whether a fetch has completed, with values or without.
  static bool IsFetched();
  // Completes when the first fetch since start (or Reset) has completed.
  static Task<void> WhenFetched();
  // The value's text; none when the key has no value.
  static std::optional<std::string> GetValue(std::string_view key);
  static std::vector<std::string> Keys();

  // Takes these values as a completed fetch (a debug console's override).
  static void SetValues(const json::Json& values);
  // Back to the start: no values, no fetch.
  static void Reset();
};

}  // namespace engine::sdk
