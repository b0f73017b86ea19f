#pragma once
// ObjectPool<T>: hands out and takes back instances made by its create action.
//   Get      a held instance, or a new one when none is held; then onGet
//   Release  onRelease, then hold it while fewer than maxSize are held, else
//            onDestroy; with collectionCheck, an instance already held is
//            refused with a logged error
//   Clear    onDestroy for every held instance
// The pool owns nothing itself: instances are scene objects whose lifetime the
// actions decide. Whoever took an instance gives it back.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {

template <typename T>
class ObjectPool {
 public:
  struct Actions {
    std::function<T*()> create;
    std::function<void(T*)> onGet;
    std::function<void(T*)> onRelease;
    std::function<void(T*)> onDestroy;
  };

  explicit ObjectPool(Actions actions, bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
      : actions_(std::move(actions)), collectionCheck_(collectionCheck), maxSize_(maxSize) {
    held_.reserve(static_cast<std::size_t>(std::max(0, defaultCapacity)));
  }

  T* Get() {
    T* instance = nullptr;
    if (held_.empty()) {
      instance = actions_.create();
      ++countAll_;
    } else {
      instance = held_.back();
      held_.pop_back();
    }
    if (actions_.onGet) actions_.onGet(instance);
    return instance;
  }

  void Release(T* instance) {
    if (collectionCheck_ && std::find(held_.begin(), held_.end(), instance) != held_.end()) {
      Log::Error("Trying to release an object that has already been released to the pool.");
      return;
    }
    if (actions_.onRelease) actions_.onRelease(instance);
    if (static_cast<int>(held_.size()) < maxSize_) {
      held_.push_back(instance);
    } else {
      --countAll_;
      if (actions_.onDestroy) actions_.onDestroy(instance);
    }
  }

  void Clear() {
    std::vector<T*> held;
    held.swap(held_);
    for (T* instance : held)
      if (actions_.onDestroy) actions_.onDestroy(instance);
    countAll_ -= static_cast<int>(held.size());
  }

  int CountInactive() const { return static_cast<int>(held_.size()); }
  int CountAll() const { return countAll_; }
  int CountActive() const { return countAll_ - CountInactive(); }

 private:
  Actions actions_;
  bool collectionCheck_;
  int maxSize_;
  int countAll_ = 0;
  std::vector<T*> held_;
};

}  // namespace engine
