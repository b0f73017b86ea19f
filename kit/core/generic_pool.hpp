#pragma once
// GenericPool<T>: a component owning a pool of copies of one template
// component. A copy is made at the root of the scene when the pool is empty,
// shown when taken, hidden when given back, and destroyed when given back
// beyond maxCapacity or when the pool is cleared.

#include <memory>

#include "engine/core/object_pool.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"

template <typename T>
class GenericPool : public engine::Component {
 public:
  explicit GenericPool(engine::Template<T> objectToPool, bool collectionCheck = false, int defaultCapacity = 20,
                       int maxCapacity = 500)
      : objectToPool_(std::move(objectToPool)),
        collectionCheck_(collectionCheck),
        defaultCapacity_(defaultCapacity),
        maxCapacity_(maxCapacity) {}

  engine::ObjectPool<T>* Pool() const { return pool_.get(); }
  void SetPool(std::unique_ptr<engine::ObjectPool<T>> pool) { pool_ = std::move(pool); }

 protected:
  void Awake() override {
    pool_ = std::make_unique<engine::ObjectPool<T>>(
        typename engine::ObjectPool<T>::Actions{[this] { return OnCreateInstance(); },
                                                [this](T* instance) { OnGetInstanceFromPool(instance); },
                                                [this](T* instance) { OnReleaseInstanceToPool(instance); },
                                                [this](T* instance) { OnDestroyInstance(instance); }},
        collectionCheck_, defaultCapacity_, maxCapacity_);
  }

  virtual T* OnCreateInstance() { return engine::Instantiate(objectToPool_); }
  virtual void OnGetInstanceFromPool(T* instance) { instance->gameObject().SetActive(true); }
  virtual void OnReleaseInstanceToPool(T* instance) { instance->gameObject().SetActive(false); }
  virtual void OnDestroyInstance(T* instance) { engine::Destroy(&instance->gameObject()); }

 private:
  engine::Template<T> objectToPool_;
  bool collectionCheck_;
  int defaultCapacity_;
  int maxCapacity_;
  std::unique_ptr<engine::ObjectPool<T>> pool_;
};
