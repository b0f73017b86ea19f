#pragma once
// BaseManager<T>: the older singleton base (used by the QA console). Instance
// creates the component on a new object when none exists, under a per-class
// lock, and such an instance survives scene loads. A component placed by its
// author (AlreadyCreated) registers and initialises itself when created; a
// second placed one warns and destroys its own object at once.

#include <mutex>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

template <typename T>
class BaseManager : public engine::Component {
 public:
  // The authored values of a placed component.
  explicit BaseManager(bool alreadyCreated = false, bool isCanDestroy = false)
      : AlreadyCreated(alreadyCreated), IsCanDestroy(isCanDestroy) {}

  bool AlreadyCreated;
  bool IsCanDestroy;

  static T* Instance() {
    std::lock_guard lock(lock_);
    if (!instance_) {
      instance_ = engine::Find<T>();
      if (!instance_) {
        engine::GameObject* object = engine::GameObject::Create();
        instance_ = object->AddComponent<T>();
        engine::DontDestroyOnLoad(object);
      }
    }
    return instance_.get();
  }
  // Asking creates a missing instance, so this is true whenever an engine runs.
  static bool HasInstance() { return Instance() != nullptr; }

  bool IsInited() const { return isInited_; }

  void Init(bool canDestroy, bool forceInit) {
    if (isInited_ && !forceInit) return;
    IsCanDestroy = canDestroy;
    OnInited();
    if (IsCanDestroy)
      engine::SceneManager::MoveGameObjectToScene(&gameObject(), engine::SceneManager::GetActiveScene());
    else
      engine::DontDestroyOnLoad(&gameObject());
    isInited_ = true;
  }

 protected:
  void Awake() override {
    if (!AlreadyCreated) return;
    if (engine::FindAll<T>().size() > 1) {
      const std::string registered = instance_ ? instance_->gameObject().name() : std::string();
      engine::Log::Warning("[Singleton] Instance already created: " + registered);
      engine::DestroyImmediate(&gameObject());
      return;
    }
    instance_ = engine::Find<T>();
    gameObject().SetParent(nullptr);
    Init(IsCanDestroy, true);
  }

  // Only the instance's own end clears it: a second placed copy that
  // destroys itself leaves the first registered.
  void OnDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) instance_ = nullptr;
  }

  virtual void OnInited() {}

 private:
  static inline engine::Handle<T> instance_;
  static inline std::mutex lock_;
  bool isInited_ = false;
};
