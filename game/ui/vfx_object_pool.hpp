#pragma once
// VFXObjectPool<T>: a pool of instances of one template (a component type,
// whose whole object is what is shown and hidden, or a GameObject). New
// instances go under the default parent when one is given; a taken instance
// is active, a released one inactive; releasing an idle instance is refused
// with a logged error; beyond the maximum of idle instances a released one is
// destroyed. Each step then calls the matching custom callback, if any.
// ParticleSystemPool: a pool of particle effects that take themselves back:
// each new instance reports its stop and is released to this pool when it
// stops, so a taken effect must be played. The pools own no instances; they
// are scene objects (under the default parent). Main thread only.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/game_object.hpp"
#include "engine/core/object_pool.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"

namespace Velmora::VFX {

template <typename T>
class VFXObjectPool {
 public:
  using Callback = std::function<void(T*)>;

  VFXObjectPool(engine::Template<T> original, engine::GameObject* defaultParent, Callback onCreate, Callback onGet,
                Callback onRelease, Callback onDestroy, int defaultCapacity, int maxSize)
      : defaultParent(defaultParent),
        customOnCreate(std::move(onCreate)),
        customOnGet(std::move(onGet)),
        customOnRelease(std::move(onRelease)),
        customOnDestroy(std::move(onDestroy)),
        pool({[this, original = std::move(original)] { return OnCreateObject(original); },
              [this](T* obj) { OnGetObject(obj); }, [this](T* obj) { OnReleaseObject(obj); },
              [this](T* obj) { OnDestroyObject(obj); }},
             true, defaultCapacity, maxSize) {}
  virtual ~VFXObjectPool() = default;
  VFXObjectPool(const VFXObjectPool&) = delete;
  VFXObjectPool& operator=(const VFXObjectPool&) = delete;

  T* Get() { return pool.Get(); }
  void Release(T* obj) { pool.Release(obj); }
  // Destroys every idle instance.
  void Clear() { pool.Clear(); }
  int CountInactive() const { return pool.CountInactive(); }
  int CountAll() const { return pool.CountAll(); }

 protected:
  static engine::GameObject& ObjectOf(T* obj) {
    if constexpr (std::is_base_of_v<engine::Component, T>)
      return obj->gameObject();
    else
      return *obj;
  }

  virtual T* OnCreateObject(const engine::Template<T>& original) {
    T* instance = engine::Instantiate(original);
    if (engine::GameObject* parent = defaultParent.get()) ObjectOf(instance).SetParent(parent, true);
    if (customOnCreate) customOnCreate(instance);
    return instance;
  }
  virtual void OnGetObject(T* obj) {
    ObjectOf(obj).SetActive(true);
    if (customOnGet) customOnGet(obj);
  }
  virtual void OnReleaseObject(T* obj) {
    ObjectOf(obj).SetActive(false);
    if (customOnRelease) customOnRelease(obj);
  }
  virtual void OnDestroyObject(T* obj) {
    if (customOnDestroy) customOnDestroy(obj);
    engine::Destroy(&ObjectOf(obj));
  }

  engine::Handle<engine::GameObject> defaultParent;
  Callback customOnCreate, customOnGet, customOnRelease, customOnDestroy;
  engine::ObjectPool<T> pool;
};

class ParticleSystemPool : public VFXObjectPool<engine::ParticleSystem>,
                           public std::enable_shared_from_this<ParticleSystemPool> {
 public:
  using VFXObjectPool<engine::ParticleSystem>::VFXObjectPool;

 protected:
  engine::ParticleSystem* OnCreateObject(const engine::Template<engine::ParticleSystem>& original) override;
};

}  // namespace Velmora::VFX
