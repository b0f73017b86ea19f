/*
 * Reads typed remote values and fetches fresh ones from the service. Each getter passes CanRead
 * first, then converts the value and falls back to the caller's default. OnInited and RefreshAsync
 * both run FetchFromService under a timeout of their own; it sets the service's defaults, fetches,
 * and then activates what was fetched. The record that defaults were set is static, so it is
 * shared by those paths until ResetDefaults clears it.
 */
#include "kit/services/remote_config_manager.hpp"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/log.hpp"
#include "engine/sdk/remote_config.hpp"
#include "kit/services/analytics_service_initializer.hpp"

namespace {

using engine::sdk::FetchStatus;
using engine::sdk::RemoteConfig;

bool LastFetchSucceeded() { return RemoteConfig::Info().LastFetchStatus == FetchStatus::Success; }

}  // namespace

void RemoteConfigManager::LogFailure(const std::string& typeName, const char* message) {
  engine::Log::Error("[RemoteConfigManager] " + typeName + " does not read: " + message);
}

bool RemoteConfigManager::CanRead(std::string_view configKey) const {
  return IsInitialized() && !configKey.empty() && AnalyticsServiceInitializer::IsInitialized();
}

std::string RemoteConfigManager::GetString(std::string_view configKey, std::string defaultValue) const {
  if (!CanRead(configKey)) return defaultValue;
  std::string value = RemoteConfig::GetValue(configKey).StringValue();
  // An empty reading counts as absent, so a key deliberately set to empty text still gives the
  // default.
  return value.empty() ? defaultValue : value;
}

std::int32_t RemoteConfigManager::GetInt(std::string_view configKey, std::int32_t defaultValue) const {
  if (!CanRead(configKey)) return defaultValue;
  try {
    // Going through the unsigned type keeps the low 32 bits: 4294967297 reads as 1, and 2147483648
    // as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(RemoteConfig::GetValue(configKey).LongValue()));
  } catch (const engine::sdk::ConfigValueError&) {
    return defaultValue;
  }
}

float RemoteConfigManager::GetFloat(std::string_view configKey, float defaultValue) const {
  if (!CanRead(configKey)) return defaultValue;
  try {
    // A NaN or infinite reading fails the finite test below and gives the default too.
    const double value = RemoteConfig::GetValue(configKey).DoubleValue();
    // Beyond the float range the narrowing has no value: keep the default.
    return std::isfinite(static_cast<float>(value)) ? static_cast<float>(value) : defaultValue;
  } catch (const engine::sdk::ConfigValueError&) {
    return defaultValue;
  }
}

bool RemoteConfigManager::GetBool(std::string_view configKey, bool defaultValue) const {
  if (!CanRead(configKey)) return defaultValue;
  const engine::sdk::ConfigValue value = RemoteConfig::GetValue(configKey);
  // Tested before the conversion, so an empty value gives the caller's default whatever
  // BooleanValue would make of it.
  if (value.StringValue().empty()) return defaultValue;
  try {
    return value.BooleanValue();
  } catch (const engine::sdk::ConfigValueError&) {
    return defaultValue;
  }
}

engine::Task<bool> RemoteConfigManager::FetchFromService(engine::CancellationToken token) {
  bool earlierData = false;
  try {
    if (!defaultsInitialized_) {
      std::map<std::string, std::string> noDefaults;
      co_await RemoteConfig::SetDefaultsAsync(std::move(noDefaults));
      // Set only once the await has finished, so a failed attempt is made again by the next fetch.
      defaultsInitialized_ = true;
    }
    // Taken before the fetch, which replaces the status. If an earlier fetch succeeded and this
    // one fails or is cancelled, the answer is still true.
    earlierData = LastFetchSucceeded();
    co_await RemoteConfig::FetchAsync(0, token);
    if (!LastFetchSucceeded()) co_return earlierData;
    co_await RemoteConfig::ActivateAsync(token);
    co_return true;
  } catch (const engine::OperationCanceledException&) {
    co_return earlierData;
  } catch (const std::exception&) {
    co_return LastFetchSucceeded();
  }
}

engine::Task<bool> RemoteConfigManager::RefreshAsync(double timeoutSeconds) {
  if (!AnalyticsServiceInitializer::IsInitialized()) co_return false;
  try {
    engine::CancellationTokenSource timeout;
    // CancelAfter takes milliseconds, so 2.5 seconds becomes 2500. The source is a local of this
    // coroutine and lives until the awaited fetch ends.
    timeout.CancelAfter(timeoutSeconds * 1000.0, true);
    co_return co_await FetchFromService(timeout.Token());
  } catch (const std::exception&) {
    co_return false;
  }
}

bool RemoteConfigManager::CheckForValidCachedData() const {
  return AnalyticsServiceInitializer::IsInitialized() && LastFetchSucceeded();
}

engine::Task<void> RemoteConfigManager::OnInited() {
  co_await SingletonComponent<RemoteConfigManager>::OnInited();
  if (!AnalyticsServiceInitializer::IsInitialized()) co_return;
  engine::CancellationTokenSource timeout;
  timeout.CancelAfter(3000, true);
  // A failed first fetch is only logged and its result is not used, so initialisation completes
  // either way.
  try {
    co_await FetchFromService(timeout.Token());
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("Remote config: the first fetch ended: ") + error.what());
  }
}
