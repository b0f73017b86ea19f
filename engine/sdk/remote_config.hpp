#pragma once
// The remote-configuration SDK stand-in, shaped like the real service: code
// defaults, a fetch into a pending store, an activation that makes the fetched
// values the active ones, the last fetch's status and time, and values read as
// text, 64-bit integer, double or boolean. The service's store is a JSON file
// named by the setting "remote_config_file" (a path; a relative one is taken
// from the assets folder), one flat object whose members are the remote keys:
// a text member is the value as it is (the console keeps JSON values as text),
// any other member is its JSON text. A fetch without the setting, or of a file
// that is missing or malformed, fails (logged), as the real fetch would.
// A test scripts the next fetch: it fails, completes late, or never completes.
// Leaves out: the network, minimum fetch intervals, value sources, listeners
// for config updates. Values are copies owned by the caller. Main thread only;
// completions are continued on the loop.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/value.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "engine/time/date_time.hpp"

namespace engine::sdk {

enum class FetchStatus { Success, Failure, Pending };

struct ConfigInfo {
  FetchStatus LastFetchStatus = FetchStatus::Pending;  // Pending until a fetch has ended
  DateTime FetchTime;                                          // of the last successful fetch (UTC)
};

// A value that does not read as the asked type (the text is never in it).
class ConfigValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value: its text, read as a type on demand. Missing keys read as "".
class ConfigValue {
 public:
  explicit ConfigValue(std::string text = {}) : text_(std::move(text)) {}
  const std::string& StringValue() const { return text_; }
  // Whole decimal number in the 64-bit range; throws ConfigValueError.
  std::int64_t LongValue() const;
  // A finite decimal number; throws ConfigValueError.
  double DoubleValue() const;
  // "1", "true", "t", "yes", "y", "on" are true; "0", "false", "f", "no",
  // "n", "off" and "" false (any case); throws ConfigValueError otherwise.
  bool BooleanValue() const;

 private:
  std::string text_;
};

// How the next fetch ends (tests): after `delayMs` of unscaled game time it
// succeeds (reading the store), fails, or never completes (only cancellation
// ends it).
struct FetchScript {
  enum class Outcome { Succeed, Fail, Never };
  Outcome outcome = Outcome::Succeed;
  double delayMs = 0;
};

class RemoteConfig {
 public:
  static constexpr const char* kFileSetting = "remote_config_file";

  // Replaces the code defaults; completes on the next frame.
  static Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults);
  // Fetches the store into the pending values unless the last successful
  // fetch is younger than `cacheExpirationSeconds`. A failed fetch sets the
  // status Failure and faults the task; a cancelled one ends with
  // OperationCanceledException and changes nothing.
  static Task<void> FetchAsync(double cacheExpirationSeconds, CancellationToken token = {});
  // Makes the fetched values the active ones: true when there were fetched
  // values not yet active. Completes on the next frame.
  static Task<bool> ActivateAsync(CancellationToken token = {});
  static ConfigInfo Info();

  // The active value, else the default, else "".
  static ConfigValue GetValue(std::string_view key);
  static std::vector<std::string> Keys();

  static void ScriptNextFetch(FetchScript script);
  // Takes these values as fetched and activated (a debug console's override).
  static void SetValues(const json::Json& values);
  // Back to the start: no values, no defaults, no fetch, no script.
  static void Reset();
};

}  // namespace engine::sdk
