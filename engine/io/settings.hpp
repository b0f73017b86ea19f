#pragma once
// Settings: the build's configuration values (server addresses, keys, SDK
// tokens), read from "settings.json" in the assets folder, a flat JSON object
// of texts and numbers. Every key can be overridden by the environment
// variable VELMORA_<KEY_IN_UPPER_SNAKE> ("serverUrl" and "server_url" both
// read VELMORA_SERVER_URL). Values are never logged, so a secret can live here.
// A missing file means no settings (a warning); a malformed one is an error
// and means no settings. The file is read once per assets folder.
// Leaves out: nesting, booleans, writing. Results are copies owned by the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  // The value as text (a number from the file in its JSON form); none when unset.
  static std::optional<std::string> Text(std::string_view key);
  static std::string TextOr(std::string_view key, std::string fallback);
  // The value as a number; a text that does not read as one is logged as an
  // error (naming the key, not the value) and counts as unset.
  static std::optional<double> Number(std::string_view key);
  static double NumberOr(std::string_view key, double fallback);

  static std::string EnvironmentName(std::string_view key);
  // Reads the file again on the next lookup.
  static void Reload();
  // Changes whenever the values may have changed (a reload, the file read
  // again for another assets folder), so a value worked out from settings
  // can be cached until then. Environment overrides are not watched.
  static std::uint64_t Generation();
};

}  // namespace engine
