#pragma once
// RemoteConfigManager: typed reads of remote values with defaults. Init runs
// one fetch of the remote-configuration stand-in (engine/sdk) unless one has
// completed; until Init has finished every getter gives its default.
// Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/json/json.hpp"
#include "engine/sdk/remote_config.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/singleton_component.hpp"

class RemoteConfigManager : public SingletonComponent<RemoteConfigManager> {
 public:
  bool IsInitialized() const { return IsInitedSingleton(); }

  // The value's text; the default before Init, for an empty key, or when the
  // value is missing or empty.
  std::string GetString(std::string_view configKey, std::string defaultValue) const {
    if (!IsInitialized() || configKey.empty()) return defaultValue;
    std::optional<std::string> value = engine::sdk::RemoteConfig::GetValue(configKey);
    return value && !value->empty() ? std::move(*value) : std::move(defaultValue);
  }

  // The value read by the JSON library convention (enums by name or number,
  // nulls and unknown members ignored). With a default, the value overwrites
  // a copy of it, so members the value lacks keep the default's; without one
  // it is read into a new T. Any failure gives the default.
  template <class T>
  std::optional<T> Get(std::string_view configKey, std::optional<T> defaultValue = std::nullopt) const {
    const std::string text = GetString(configKey, {});
    if (text.empty()) return defaultValue;
    try {
      const engine::json::Json json = engine::json::Parse(text);
      if (json.is_null()) return defaultValue;
      T value = defaultValue ? *defaultValue : T{};
      engine::json::library::OverwriteFromValue(json, value);
      return value;
    } catch (const std::exception& error) {
      engine::Log::Warning("Remote value " + std::string(configKey) + " does not read: " + error.what());
      return defaultValue;
    }
  }

 protected:
  engine::Task<void> OnInited() override {
    co_await SingletonComponent<RemoteConfigManager>::OnInited();
    if (!engine::sdk::RemoteConfig::IsFetched()) co_await engine::sdk::RemoteConfig::FetchAsync();
  }
};
