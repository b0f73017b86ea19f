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
// The per-frame hooks a class does not override cost nothing after their first
// call: the engine stops calling them (an override never calls the base one).

#include <array>
#include <cstddef>
#include <cstdint>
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
  virtual void Update() { idleHooks_ |= kUpdateHook; }
  virtual void LateUpdate() { idleHooks_ |= kLateUpdateHook; }
  virtual void FixedUpdate() { idleHooks_ |= kFixedUpdateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class World;
  friend struct ComponentHooks;
  static constexpr std::uint8_t kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4;

  GameObject* owner_ = nullptr;
  // Where the world lists it: all components, then the Update, LateUpdate and
  // FixedUpdate lists; and which of those hooks turned out to be the empty base.
  std::size_t worldSlot_ = 0;
  std::array<std::size_t, 3> hookSlots_{};
  std::uint8_t idleHooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran more recently than OnDisable
  bool destroyQueued_ = false;
};

}  // namespace engine
