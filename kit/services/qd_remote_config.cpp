#include "kit/services/qd_remote_config.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/sdk/remote_config.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/services/remote_config_key.hpp"

namespace {

std::size_t OrderOf(const std::string& key) {
  const auto& order = RemoteConfigKey::kApplyOrder;
  return static_cast<std::size_t>(std::find(order.begin(), order.end(), key) - order.begin());
}

}  // namespace

void QDRemoteConfig::SetTargetFunction(std::string key, std::function<void(const std::string&)> apply) {
  const auto found = std::find_if(targets_.begin(), targets_.end(), [&](const auto& t) { return t.first == key; });
  if (found != targets_.end()) targets_.erase(found);
  if (!apply) return;
  targets_.emplace_back(std::move(key), std::move(apply));
  std::stable_sort(targets_.begin(), targets_.end(),
                   [](const auto& a, const auto& b) { return OrderOf(a.first) < OrderOf(b.first); });
}

std::string QDRemoteConfig::GetStringValue(std::string_view key) const {
  return engine::sdk::RemoteConfig::GetValue(key).value_or(std::string());
}

void QDRemoteConfig::GetValues() {
  if (IsTimeOut) return;
  const auto targets = targets_;  // a target may change the list while it applies
  for (const auto& [key, apply] : targets) GetValueOverrideConfigAsset(key, apply);
}

void QDRemoteConfig::GetValueOverrideConfigAsset(const std::string& key,
                                                 const std::function<void(const std::string&)>& apply) {
  try {
    const std::string value = GetStringValue(key);
    engine::Log::Info("<color=red> " + key + ", " + value + " </color>");
    if (value.empty()) return;
    apply(value);
  } catch (const std::exception& error) {
    engine::Log::Error("Error Remote config for key " + key + ": " + error.what());
  }
}

engine::Task<void> QDRemoteConfig::OnInited() {
  GetValues();
  FetchCycle(engine::Handle<QDRemoteConfig>(this)).Forget();
  SetTimeOut(engine::Handle<QDRemoteConfig>(this), TimeOutDurationInMS).Forget();
  co_await engine::Yield();
}

engine::Task<void> QDRemoteConfig::FetchCycle(engine::Handle<QDRemoteConfig> self) {
  const bool fetched = co_await engine::sdk::RemoteConfig::FetchAsync();
  if (!self) co_return;
  engine::Log::Info(fetched ? "Fetch completed successfully!" : "Fetch failed!");
  self->GetValues();
  self->OnInitializedSuccess();
}

engine::Task<void> QDRemoteConfig::SetTimeOut(engine::Handle<QDRemoteConfig> self, int milliseconds) {
  co_await engine::Delay(milliseconds, true);
  if (self) self->IsTimeOut = true;
}

void QDRemoteConfig::OnInitializedSuccess() {
  OnCompleteFetchData.Invoke();
  IsInitialized = true;
}
