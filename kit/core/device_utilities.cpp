/*
 * Hands the device id, a small key-value store and the release flag on from the engine's DeviceId,
 * Prefs and Settings, keeping no copy of its own.
 */
#include "kit/core/device_utilities.hpp"

#include "engine/core/log.hpp"
#include "engine/io/prefs.hpp"
#include "engine/io/settings.hpp"
#include "engine/platform/device_id.hpp"

std::string AndroidIdUtil::GetAndroidId() { return engine::platform::DeviceId::Get(); }

std::string DeviceIdentifier::GetIDFV() {
  engine::Log::Warning("IDFV is only available on iOS devices.");
  return "EditorTestIDFV";
}

void KeychainWrapper::Save(std::string_view key, std::string_view value) { engine::Prefs::SetString(key, value); }

std::optional<std::string> KeychainWrapper::Load(std::string_view key) {
  // Asking for the key first keeps a stored empty text apart from an absent one.
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  return engine::Prefs::GetString(key);
}

BuildConfig BuildConfig::FromSettings() {
  BuildConfig config;
  const std::optional<std::string> value = engine::Settings::Text(kSetting);
  if (!value) return config;
  // The match is exact, so "True" falls to the error branch and leaves the default, true.
  if (*value == "1" || *value == "true") {
    config.isRelease = true;
  } else if (*value == "0" || *value == "false") {
    config.isRelease = false;
  } else {
    engine::Log::Error("Setting 'is_release' is neither 1 nor 0; taking a release build");
  }
  return config;
}
