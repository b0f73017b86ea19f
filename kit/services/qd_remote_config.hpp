#pragma once
// QDRemoteConfig: the start-up loader of remote values. It holds the config
// assets to overwrite, each under its remote key, and applies every key in one
// pass (GetValues): the value's JSON overwrites the fields it names (the engine
// utility convention) and leaves the others. At Init it applies the values the
// SDK holds already, then runs one fetch of the remote-configuration stand-in
// (engine/sdk) in the background, applies again and becomes initialised,
// raising OnCompleteFetchData. After TimeOutDurationInMS no pass is made.
// The owner keeps the targets alive while the component lives. Main thread.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"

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
    std::function<void(const std::string&)> apply;
    if (asset) apply = [asset](const std::string& json) { engine::json::utility::FromJsonOverwrite(json, *asset); };
    SetTargetFunction(std::string(key), std::move(apply));
  }

  // One pass over the targets, in the order of RemoteConfigKey::kApplyOrder
  // (keys outside it last); nothing once IsTimeOut is set. A key that fails
  // is logged and the pass goes on.
  void GetValues();
  std::string GetStringValue(std::string_view key) const;

 protected:
  engine::Task<void> OnInited() override;

 private:
  void SetTargetFunction(std::string key, std::function<void(const std::string&)> apply);
  void GetValueOverrideConfigAsset(const std::string& key, const std::function<void(const std::string&)>& apply);
  void OnInitializedSuccess();
  static engine::Task<void> FetchCycle(engine::Handle<QDRemoteConfig> self);
  static engine::Task<void> SetTimeOut(engine::Handle<QDRemoteConfig> self, int milliseconds);

  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> targets_;
};
