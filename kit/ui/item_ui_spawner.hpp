#pragma once
// The pooled source of item views. ParticleSpawnerBase<T> takes views from
// and gives them back to its authored pool; ItemUIPool keeps released views
// inactive for reuse and refuses (with a logged error) a view released twice,
// so no view is ever handed out to two takers. ItemUISpawner also hands out
// views that give themselves back on Recycle: a view holds at most one such
// subscription, however it was given back and taken again.
// Whoever takes a view gives it back; the pool must have been created (its
// component made) before the spawner is used.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "kit/core/generic_pool.hpp"
#include "kit/ui/item_ui.hpp"

namespace ZIDeroRor::UI {

template <typename T>
class ParticleSpawnerBase : public engine::Component {
 public:
  engine::Handle<GenericPool<T>> pool;

  // An idle view or a new one from the pool's template, active; none (logged)
  // while the spawner has no pool.
  T* SpawnParticle() {
    if (!pool || pool->Pool() == nullptr) {
      engine::Log::Error(gameObject().name() + " has no pool to spawn from");
      return nullptr;
    }
    return pool->Pool()->Get();
  }
  // Back to the pool, inactive (destroyed when the pool is full).
  virtual void Release(T* particle) { pool->Pool()->Release(particle); }
};

class ItemUIPool : public GenericPool<ItemUI> {
 public:
  explicit ItemUIPool(engine::Template<ItemUI> objectToPool, int defaultCapacity = 20, int maxCapacity = 500)
      : GenericPool<ItemUI>(std::move(objectToPool), true, defaultCapacity, maxCapacity) {}
};

class ItemUISpawner : public ParticleSpawnerBase<ItemUI> {
 public:
  // At anchored position (0, 0), given back by its Recycle; none without a pool.
  ItemUI* GetRecyclableProduct();
  // Sized, its position untouched, given back by its Recycle; none without a pool.
  ItemUI* GetRecyclableProduct(engine::Vector2 size);
  void Release(ItemUI* view) override;
  // Under the spawner (keeping its local place), then back to the pool.
  void OnRequestRecyclable_ReleaseItemUIBackToPool(ItemUI* view);

 private:
  ItemUI* TakeRecyclable();
};

}  // namespace ZIDeroRor::UI
