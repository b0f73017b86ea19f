#pragma once
// IRemoteConfigService: typed remote values by key, each with the default a
// caller gets when the value is not there or does not read as the type.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tasks/task.hpp"

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual bool IsInitialized() const = 0;
  virtual std::string GetString(std::string_view configKey, std::string defaultValue) const = 0;
  virtual std::int32_t GetInt(std::string_view configKey, std::int32_t defaultValue) const = 0;
  virtual float GetFloat(std::string_view configKey, float defaultValue) const = 0;
  virtual bool GetBool(std::string_view configKey, bool defaultValue) const = 0;
  // Fetches and activates anew, waiting at most timeoutSeconds; no config
  // asset changes.
  virtual engine::Task<bool> RefreshAsync(double timeoutSeconds) = 0;
};
