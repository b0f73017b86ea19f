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
// Targets: an authored config is given as the shared instance its readers
// load too (engine/io/config_resource.hpp) and held for the run; a config
// held by key is loaded by OnInited, before its first pass, and held (the
// load handle) until ReleaseAllHandles, after which a pass still reaches it
// while its readers hold it. The owner keeps plain targets alive while the
// component lives. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.hpp"
#include "engine/sdk/analytics.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"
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
    SetTargetFunction(std::string(key), asset ? Apply(asset, std::string(key)) : nullptr, Written(asset), nullptr, false);
  }
  // The same for an authored config, held for the run.
  template <class T>
  void SetTarget(std::string_view key, std::shared_ptr<T> asset) {
    SetTargetFunction(std::string(key), asset ? Apply(asset.get(), std::string(key)) : nullptr, Written(asset.get()), asset,
                      false);
  }
  // A config held by key: OnInited runs `load` (in the order of
  // RemoteConfigKey::kLoadByKeyOrder, other keys after them in the order of
  // these calls) and holds what it gives until ReleaseAllHandles.
  template <class T>
  void SetTargetByKey(std::string_view key, std::function<std::shared_ptr<T>()> load) {
    AddKeyLoad({std::string(key), [load = std::move(load), name = std::string(key)]() -> Loaded {
                  std::shared_ptr<T> asset = load();
                  if (!asset) return {};
                  std::weak_ptr<T> weak = asset;
                  return {asset,
                          [weak, name](const std::string& json) {
                            if (std::shared_ptr<T> alive = weak.lock()) Apply(alive.get(), name)(json);
                          },
                          [weak] {
                            std::shared_ptr<T> alive = weak.lock();
                            return alive ? Written(alive.get())() : engine::json::Json();
                          }};
                }});
  }
  // The same for the shipped config of that asset key, the instance every
  // holder of the key shares.
  template <class T>
  void SetShippedTargetByKey(std::string_view key, std::string assetKey) {
    SetTargetByKey<T>(key, std::function<std::shared_ptr<T>()>(
                               [assetKey = std::move(assetKey)] { return ShippedConfigByKey<T>(assetKey); }));
  }
  // Keys whose configs OnInited loads, in load order.
  std::vector<std::string> KeysHeldByKey() const;
  // Whether the loader holds the config of `key` (authored, or by key until
  // ReleaseAllHandles).
  bool Holds(std::string_view key) const;
  // The keys of the targets, in apply order.
  std::vector<std::string> Keys() const;
  // What the config of `key` holds now, written as its remote value would be
  // (every field); null when no config of that key is alive.
  engine::json::Json CurrentValue(std::string_view key) const;

  using SingletonComponent<QDRemoteConfig>::Init;
  // Starts the fetch cycle for the dependency check's status; any status but
  // Available ends the cycle at once. A second call does nothing.
  void Init(engine::sdk::DependencyStatus status);
  // One pass over the targets, in the order of RemoteConfigKey::kApplyOrder
  // (keys outside it last); nothing once IsTimeOut is set. A key that fails
  // is logged and the pass goes on. A key whose value the last pass applied
  // to the same target is passed over, so its kept fields are logged once.
  void GetValues();
  // Drops the load handles of the configs held by key.
  void ReleaseAllHandles();

  // The service's active value; conversion failures reach the caller.
  std::string GetStringValue(std::string_view key) const;
  std::int32_t GetIntValue(std::string_view key) const;  // throws std::overflow_error beyond 32 bits
  float GetFloatValue(std::string_view key) const;
  bool GetBoolValue(std::string_view key) const;
  template <class T>
  T GetValue(std::string_view key) const {
    T value{};
    engine::json::library::OverwriteConfig(engine::json::Parse(GetStringValue(key)), value, std::string(key));
    return value;
  }

 protected:
  engine::Task<void> OnInited() override;

 private:
  using ApplyFunction = std::function<void(const std::string&)>;
  using WriteFunction = std::function<engine::json::Json()>;
  struct Target {
    std::string key;
    ApplyFunction apply;
    WriteFunction write;
    std::shared_ptr<void> handle;
    bool releasable = false;  // held by key: dropped by ReleaseAllHandles
    std::optional<std::string> applied;  // the value the last pass applied
  };

  // Through the reader's gate: a field out of range keeps the value it had.
  template <class T>
  static ApplyFunction Apply(T* asset, std::string key) {
    return [asset, key](const std::string& json) { engine::json::utility::OverwriteConfig(json, *asset, key); };
  }
  // The offers are read by the JSON library: each element names its type.
  static ApplyFunction Apply(ZIDeroRor::Offers::OfferRemoteConfigPacks* asset, std::string key) {
    return [asset, key](const std::string& json) {
      engine::json::library::OverwriteConfig(engine::json::Parse(json), *asset, key);
    };
  }
  template <class T>
  static WriteFunction Written(T* asset) {
    if (!asset) return nullptr;
    return [asset] { return engine::json::utility::ToValue(*asset); };
  }
  static WriteFunction Written(ZIDeroRor::Offers::OfferRemoteConfigPacks* asset) {
    if (!asset) return nullptr;
    return [asset] { return engine::json::library::ToValue(*asset); };
  }
  struct Loaded {
    std::shared_ptr<void> handle;
    ApplyFunction apply;
    WriteFunction write;
  };
  struct KeyLoad {
    std::string key;
    std::function<Loaded()> load;
  };
  void SetTargetFunction(std::string key, ApplyFunction apply, WriteFunction write, std::shared_ptr<void> handle,
                         bool releasable);
  void AddKeyLoad(KeyLoad keyLoad);
  void LoadConfigsHeldByKey();
  void GetValueOverrideConfigAsset(Target& target);
  void OnInitializedSuccess();
  static engine::Task<void> FetchCycle(engine::Handle<QDRemoteConfig> self);
  static engine::Task<void> SetTimeOut(engine::Handle<QDRemoteConfig> self, int milliseconds);

  std::vector<Target> targets_;
  std::vector<KeyLoad> keyLoads_;
  bool cycleStarted_ = false;
};
