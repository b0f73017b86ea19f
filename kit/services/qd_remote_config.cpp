/*
 * Copies remote JSON values into registered config objects and runs the start-up fetch that
 * refreshes them. Registration fills a sorted target list; OnInited loads the configs held by key,
 * makes a first pass, and hands over to Init when the dependency status is known. Init starts the
 * fetch and a timer side by side. They meet in IsTimeOut, which turns later passes into no-ops,
 * while the end of the cycle is still announced.
 */
#include "kit/services/qd_remote_config.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <limits>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/sdk/remote_config.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/services/analytics_service_initializer.hpp"
#include "kit/services/remote_config_key.hpp"

namespace {

template <std::size_t N>
std::size_t IndexIn(const std::array<std::string_view, N>& order, const std::string& key) {
  // A key that is not listed gives N, one past the last index, so it sorts behind the listed ones:
  // with three entries an unknown key gets 3.
  return static_cast<std::size_t>(std::find(order.begin(), order.end(), key) - order.begin());
}

std::size_t OrderOf(const std::string& key) { return IndexIn(RemoteConfigKey::kApplyOrder, key); }

// A value's length, never its text: "global_leader_board_config" holds a key.
std::string Described(const std::string& value) { return "(" + std::to_string(value.size()) + " characters)"; }

}  // namespace

// Keeps one target per key: an older one is removed first, and a null apply leaves the key without
// a target.
void QDRemoteConfig::SetTargetFunction(std::string key, ApplyFunction apply, WriteFunction write,
                                       std::shared_ptr<void> handle, bool releasable) {
  const auto found = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.key == key; });
  if (found != targets_.end()) targets_.erase(found);
  if (!apply) return;
  targets_.push_back({std::move(key), std::move(apply), std::move(write), std::move(handle), releasable});
  // Unlisted keys share the same index, so the stable sort keeps them in the order they were
  // added.
  std::stable_sort(targets_.begin(), targets_.end(),
                   [](const Target& a, const Target& b) { return OrderOf(a.key) < OrderOf(b.key); });
}

std::string QDRemoteConfig::GetStringValue(std::string_view key) const {
  return engine::sdk::RemoteConfig::GetValue(key).StringValue();
}

std::int32_t QDRemoteConfig::GetIntValue(std::string_view key) const {
  const std::int64_t value = engine::sdk::RemoteConfig::GetValue(key).LongValue();
  // Checked before the cast, which would silently drop high bits: 4294967297 would become 1.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw std::overflow_error("the value of " + std::string(key) + " is beyond 32 bits");
  return static_cast<std::int32_t>(value);
}

float QDRemoteConfig::GetFloatValue(std::string_view key) const {
  return static_cast<float>(engine::sdk::RemoteConfig::GetValue(key).DoubleValue());
}

bool QDRemoteConfig::GetBoolValue(std::string_view key) const {
  return engine::sdk::RemoteConfig::GetValue(key).BooleanValue();
}

void QDRemoteConfig::GetValues() {
  if (IsTimeOut) return;
  auto targets = targets_;  // a target may change the list while it applies
  for (Target& target : targets) {
    GetValueOverrideConfigAsset(target);
    // The pass worked on copies, so the applied text is written back to the held target. The
    // handle is compared too, so that a config newly put under the same key does not inherit it.
    const auto same = std::find_if(targets_.begin(), targets_.end(), [&](const Target& held) {
      return held.key == target.key && held.handle == target.handle;
    });
    if (same != targets_.end()) same->applied = target.applied;
  }
}

void QDRemoteConfig::GetValueOverrideConfigAsset(Target& target) {
  const bool isOffer = target.key == RemoteConfigKey::offer_config;
  try {
    const std::string value = GetStringValue(target.key);
    if (target.applied == value) return;
    if (isOffer) {
      engine::Log::Info("Remote key " + target.key + " - Remote value: " + Described(value));
      // Both returns leave applied as it was, so a skipped text is not taken for an applied one.
      if (value.empty() || value == "null") return;
    } else {
      engine::Log::Info("<color=red> " + target.key + ", " + Described(value) + " </color>");
      if (value.empty()) return;
    }
    // Recorded before apply runs: a value that throws is logged once and not tried again until its
    // text changes.
    target.applied = value;
    target.apply(value);
  } catch (const std::exception& error) {
    engine::Log::Error("Error Remote config for key " + target.key + ": " + error.what());
  }
}

void QDRemoteConfig::ReleaseAllHandles() {
  // The target stays in the list; a config loaded by key is then reached through the weak pointer
  // in its closures.
  for (Target& target : targets_)
    if (target.releasable) target.handle.reset();
}

std::vector<std::string> QDRemoteConfig::KeysHeldByKey() const {
  std::vector<std::string> keys;
  for (const KeyLoad& load : keyLoads_) keys.push_back(load.key);
  return keys;
}

std::vector<std::string> QDRemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (const Target& target : targets_) keys.push_back(target.key);
  return keys;
}

engine::json::Json QDRemoteConfig::CurrentValue(std::string_view key) const {
  for (const Target& target : targets_)
    if (target.key == key && target.write) return target.write();
  return engine::json::Json();
}

bool QDRemoteConfig::Holds(std::string_view key) const {
  // A plain target has a null handle, so its key is listed by Keys but not held.
  return std::any_of(targets_.begin(), targets_.end(),
                     [&](const Target& target) { return target.key == key && target.handle != nullptr; });
}

void QDRemoteConfig::AddKeyLoad(KeyLoad keyLoad) {
  keyLoads_.push_back(std::move(keyLoad));
  std::stable_sort(keyLoads_.begin(), keyLoads_.end(), [](const KeyLoad& a, const KeyLoad& b) {
    return IndexIn(RemoteConfigKey::kLoadByKeyOrder, a.key) < IndexIn(RemoteConfigKey::kLoadByKeyOrder, b.key);
  });
}

void QDRemoteConfig::LoadConfigsHeldByKey() {
  for (const KeyLoad& keyLoad : keyLoads_) {
    Loaded loaded = keyLoad.load();
    // A load that gave no config returns an empty apply, which removes the key's target instead of
    // adding one.
    SetTargetFunction(keyLoad.key, std::move(loaded.apply), std::move(loaded.write), std::move(loaded.handle), true);
  }
}

engine::Task<void> QDRemoteConfig::OnInited() {
  // Must precede GetValues, or the first pass would miss the configs held by key.
  LoadConfigsHeldByKey();
  GetValues();
  if (const auto status = AnalyticsServiceInitializer::DependencyStatus()) {
    Init(*status);
  } else {
    // The check is still running: start the cycle when it ends.
    auto id = std::make_shared<MulticastEvent<engine::sdk::DependencyStatus>::HandlerId>(0);
    // The handler may run after this component is destroyed, so it keeps a handle and tests it,
    // not a bare this.
    engine::Handle<QDRemoteConfig> self(this);
    *id = AnalyticsServiceInitializer::CheckDependenciesCallback.Add(
        std::function<void(engine::sdk::DependencyStatus)>([self, id](engine::sdk::DependencyStatus status) {
          AnalyticsServiceInitializer::CheckDependenciesCallback.Remove(*id);
          if (QDRemoteConfig* alive = self.get()) alive->Init(status);
        }));
  }
  co_await engine::Yield();
}

void QDRemoteConfig::Init(engine::sdk::DependencyStatus status) {
  if (cycleStarted_) return;
  cycleStarted_ = true;
  // Without the services there is no fetch and no timer; the cycle ends inside this call.
  if (status != engine::sdk::DependencyStatus::Available) {
    OnInitializedSuccess();
    return;
  }
  FetchCycle(engine::Handle<QDRemoteConfig>(this)).Forget();
  SetTimeOut(engine::Handle<QDRemoteConfig>(this), TimeOutDurationInMS).Forget();
}

engine::Task<void> QDRemoteConfig::FetchCycle(engine::Handle<QDRemoteConfig> self) {
  using engine::sdk::RemoteConfig;
  std::map<std::string, std::string> noDefaults;
  co_await RemoteConfig::SetDefaultsAsync(std::move(noDefaults));
  // The component may be destroyed during a wait, so self is tested after each one before it is
  // used.
  if (!self) co_return;
  const char* outcome = "Fetch completed successfully!";
  // The exceptions choose the log text; whether to activate is decided by LastFetchStatus below.
  try {
    co_await RemoteConfig::FetchAsync(0);
  } catch (const engine::OperationCanceledException&) {
    outcome = "Fetch canceled.";
  } catch (const std::exception&) {
    outcome = "Fetch encountered an error.";
  }
  if (!self) co_return;
  engine::Log::Info(outcome);
  const engine::sdk::ConfigInfo info = RemoteConfig::Info();
  if (info.LastFetchStatus != engine::sdk::FetchStatus::Success) {
    engine::Log::Info("Fetch failed!");
  } else {
    try {
      co_await RemoteConfig::ActivateAsync();
    } catch (const std::exception& error) {
      engine::Log::Warning(std::string("Remote config: activation failed: ") + error.what());
    }
    if (!self) co_return;
    engine::Log::Info("Remote data loaded and ready (last fetch time " + info.FetchTime.ToInvariantString() + ").");
  }
  // Applied before completion is raised, so listeners find the configs updated. This also runs
  // after a failed fetch, where texts already applied are skipped.
  self->GetValues();
  self->OnInitializedSuccess();
}

engine::Task<void> QDRemoteConfig::SetTimeOut(engine::Handle<QDRemoteConfig> self, int milliseconds) {
  co_await engine::Delay(milliseconds, true);
  // The timer is not cancelled by a finished cycle, so passes stop after the delay even when the
  // fetch was in time.
  if (self) self->IsTimeOut = true;
}

void QDRemoteConfig::OnInitializedSuccess() {
  // Handlers run while IsInitialized is still false.
  OnCompleteFetchData.Invoke();
  IsInitialized = true;
}
