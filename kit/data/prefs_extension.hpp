#pragma once
// PrefsExtension: booleans (stored as the integers 1 and 0) and JSON objects
// (the JSON library convention) in the key-value preferences.

#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/io/prefs.hpp"
#include "engine/json/json.hpp"

namespace PrefsExtension {

// True only when the stored integer is 1; a missing key reads as defaultValue.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);
void RemoveKey(std::string_view key);

// An absent or empty text gives defaultValue without parsing; a text that does
// not read as T is logged as an error and gives defaultValue too.
template <class T>
T GetT(std::string_view key, T defaultValue = T{}) {
  const std::string text = engine::Prefs::GetString(key);
  if (text.empty()) return defaultValue;
  try {
    return engine::json::library::FromJson<T>(text);
  } catch (const engine::json::JsonError& error) {
    engine::Log::Error("The preference '" + std::string(key) + "' does not read as JSON: " + error.what());
    return defaultValue;
  }
}

template <class T>
void SetT(std::string_view key, const T& value) {
  engine::Prefs::SetString(key, engine::json::library::ToJson(value));
}

}  // namespace PrefsExtension
