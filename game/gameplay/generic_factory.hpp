#pragma once
// GenericFactory<T>: a pooled template factory for a component T. Products
// are scene objects at the scene's root while taken and under the pool holder
// while idle; whoever takes one gives it back with Release.

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/object_pool.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/task.hpp"

namespace Velmora::Gameplay {

template <class T>
class GenericFactory : public engine::Component {
 public:
  engine::Template<T> productTemplate;
  engine::GameObject* poolHolder = nullptr;
  bool collectionCheck = true;

  // Builds the pool, then yields one frame.
  virtual engine::Task<void> OnInited() {
    BuildPool();
    co_await engine::Yield();
  }
  T* GetProduct() { return pool_ ? pool_->Get() : nullptr; }
  virtual void Release(T* product) {
    if (pool_ && product != nullptr) pool_->Release(product);
  }
  void ClearPool() {
    if (pool_) pool_->Clear();
  }
  int CountInactive() const { return pool_ ? pool_->CountInactive() : 0; }
  int CountActive() const { return pool_ ? pool_->CountActive() : 0; }

 protected:
  virtual void OnReleaseProduct(T* product) {
    product->gameObject().SetActive(false);
    product->gameObject().SetParent(poolHolder);
  }

  void BuildPool() {
    typename engine::ObjectPool<T>::Actions actions;
    actions.create = [this] { return engine::Instantiate(productTemplate, nullptr); };
    actions.onGet = [](T* product) { product->gameObject().SetActive(true); };
    actions.onRelease = [this](T* product) { OnReleaseProduct(product); };
    actions.onDestroy = [](T* product) {
      if (product != nullptr && product->IsAlive()) engine::Destroy(&product->gameObject());
    };
    pool_ = std::make_unique<engine::ObjectPool<T>>(std::move(actions), collectionCheck, 10, 10000);
  }

 private:
  std::unique_ptr<engine::ObjectPool<T>> pool_;
};

}  // namespace Velmora::Gameplay
