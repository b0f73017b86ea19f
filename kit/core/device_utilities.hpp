#pragma once
// Small device-facing utilities of the kit: the device id the leaderboard
// uses as the player's identity, the build's release flag, and two platform
// placeholders (the iOS vendor id, a secure store over the preferences).

#include <optional>
#include <string>
#include <string_view>

class AndroidIdUtil {
 public:
  // The device's id: 16 hex digits, made once and kept (engine/platform).
  static std::string GetAndroidId();
};

class DeviceIdentifier {
 public:
  // Only iOS has a vendor id: logs a warning and gives a fixed stand-in.
  static std::string GetIDFV();
};

class KeychainWrapper {
 public:
  static void Save(std::string_view key, std::string_view value);
  // None when the key is absent.
  static std::optional<std::string> Load(std::string_view key);
};

// Whether this is a release build: analytics are sent only then. The value is
// the setting "is_release" (1 or 0, or the texts "true" and "false"); release
// when unset. A value that is neither is logged and counts as unset.
class BuildConfig {
 public:
  static constexpr std::string_view kSetting = "is_release";
  bool isRelease = true;

  static BuildConfig FromSettings();
};
