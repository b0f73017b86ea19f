#pragma once
// Component: behaviour attached to a GameObject. The engine calls its hooks:
//   Awake      once, when it is created on an active object (else on first activation)
//   OnEnable   whenever it becomes enabled and its object active in the hierarchy
//   Start      once, before its first Update (the frame after creation)
//   Update, LateUpdate, FixedUpdate   each frame / fixed step while enabled and active
//   OnDisable  whenever it stops being enabled-and-active, and before OnDestroy
//   OnDestroy  once, when it is destroyed (only if it was awoken)
//   OnApplicationPause(paused)  when the app is paused or resumed
// A component is owned by its GameObject; hold a Handle to refer to one that may go.

#include <string>

#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class World;
  friend struct ComponentHooks;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran more recently than OnDisable
  bool destroyQueued_ = false;
};

}  // namespace engine
