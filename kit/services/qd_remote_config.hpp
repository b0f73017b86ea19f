#pragma once
// QDRemoteConfig: the start-up loader of remote values. It holds the config
// assets to overwrite, each under its remote key, and applies every key in one
// pass (GetValues): the value's JSON overwrites the fields it names (the engine
// utility convention; "offer_config" with the JSON library and its "$type"
// elements) and leaves the others. OnInited applies the values the service
// activated last, then starts one fetch-and-activate cycle in the background
// (Init(status)); TimeOutDurationInMS after the cycle started no pass is made
// any more, so a late activation reaches the configs only at the next start.
// The cycle's end sets IsInitialized and raises OnCompleteFetchData once.
// Values are logged by key and length only: some hold shared keys.
// The owner keeps plain targets alive while the component lives; targets
// given as shared pointers are held (the load handles) until
// ReleaseAllHandles. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.hpp"
#include "engine/sdk/analytics.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/services/offer_remote_config_packs.hpp"

class QDRemoteConfig : public SingletonComponent<QDRemoteConfig> {
 public:
  // Raised once, when the fetch cycle has ended (well or not).
  static inline MulticastEvent<> OnCompleteFetchData;

  bool IsInitialized = false;
  int TimeOutDurationInMS = 1000;
  bool IsTimeOut = false;

  // Overwrites `asset` from the value of `key` in every pass (null: no target).
  template <class T>
  void SetTarget(std::string_view key, T* asset) {
    SetTargetFunction(std::string(key), asset ? Apply(asset) : nullptr, nullptr);
  }
  // The same for a config loaded by key: the pointer is its load handle.
  template <class T>
  void SetTarget(std::string_view key, std::shared_ptr<T> asset) {
    SetTargetFunction(std::string(key), asset ? Apply(asset.get()) : nullptr, asset);
  }

  using SingletonComponent<QDRemoteConfig>::Init;
  // Starts the fetch cycle for the dependency check's status; any status but
  // Available ends the cycle at once. A second call does nothing.
  void Init(engine::sdk::DependencyStatus status);
  // One pass over the targets, in the order of RemoteConfigKey::kApplyOrder
  // (keys outside it last); nothing once IsTimeOut is set. A key that fails
  // is logged and the pass goes on.
  void GetValues();
  // Drops the load handles of targets given as shared pointers.
  void ReleaseAllHandles();

  // The service's active value; conversion failures reach the caller.
  std::string GetStringValue(std::string_view key) const;
  std::int32_t GetIntValue(std::string_view key) const;  // throws std::overflow_error beyond 32 bits
  float GetFloatValue(std::string_view key) const;
  bool GetBoolValue(std::string_view key) const;
  template <class T>
  T GetValue(std::string_view key) const {
    return engine::json::library::FromJson<T>(GetStringValue(key));
  }

 protected:
  engine::Task<void> OnInited() override;

 private:
  using ApplyFunction = std::function<void(const std::string&)>;
  struct Target {
    std::string key;
    ApplyFunction apply;
    std::shared_ptr<void> handle;
  };

  template <class T>
  static ApplyFunction Apply(T* asset) {
    return [asset](const std::string& json) { engine::json::utility::FromJsonOverwrite(json, *asset); };
  }
  // The offers are read by the JSON library: each element names its type.
  static ApplyFunction Apply(ZIDeroRor::Offers::OfferRemoteConfigPacks* asset) {
    return [asset](const std::string& json) { engine::json::library::OverwriteFromValue(engine::json::Parse(json), *asset); };
  }
  void SetTargetFunction(std::string key, ApplyFunction apply, std::shared_ptr<void> handle);
  void GetValueOverrideConfigAsset(const Target& target);
  void OnInitializedSuccess();
  static engine::Task<void> FetchCycle(engine::Handle<QDRemoteConfig> self);
  static engine::Task<void> SetTimeOut(engine::Handle<QDRemoteConfig> self, int milliseconds);

  std::vector<Target> targets_;
  bool cycleStarted_ = false;
};
