#pragma once
// SingletonComponent<T>: the base of every manager (T is the manager itself).
// It registers the one live component of T (the first created; a later
// duplicate removes its own component), finds it on demand, and gives it an
// awaitable Init that runs the manager's OnInited unless a run has already
// completed. Init keeps no "in progress" state: two overlapping Inits run
// OnInited twice, and a failed run leaves the manager to be initialised again.
// The base OnInited yields once to the loop. A manager destroyed while its
// Init waits ends that Init cancelled (the task layer's binding of member
// coroutines), so nothing runs on into the freed manager.

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/type_name.hpp"

template <typename T>
class SingletonComponent : public engine::Component {
 public:
  // The registered instance; searched for when empty (never set, or destroyed).
  static T* Instance() {
    if (!instance_) {
      instance_ = engine::Find<T>();
      if (!instance_) engine::Log::Error("No " + ShortName() + " Singleton Instance.");
    }
    return instance_.get();
  }
  // Whether a registered instance is alive; never searches.
  static bool HasInstance() { return static_cast<bool>(instance_); }

  bool IsInitedSingleton() const { return isInitedSingleton_; }

  engine::Task<void> Init(bool force = false) {
    if (isInitedSingleton_ && !force) co_return;
    co_await OnInited();
    isInitedSingleton_ = true;
  }

 protected:
  void Awake() override { CheckInstance(); }

  bool CheckInstance() {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
      return true;
    }
    if (instance_.get() == this) return true;
    engine::Destroy(this);
    return false;
  }

  virtual engine::Task<void> OnInited() { co_await engine::Yield(); }

 private:
  static std::string ShortName() {
    std::string name = TypeName<T>::Get();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }

  static inline engine::Handle<T> instance_;
  bool isInitedSingleton_ = false;
};
