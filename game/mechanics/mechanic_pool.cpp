/*
 * Makes one object pool per usable config row once the component is inited, then lends and takes
 * back mechanics. A request by MechanicType walks the rows to a class, while Release starts from
 * the instance's own run-time class; both reach the same pool. The pool also carries the count of
 * running animations, which Animating objects raise and lower.
 */
#include "game/mechanics/mechanic_pool.hpp"

#include "engine/core/world.hpp"
#include "kit/core/type_name.hpp"

namespace Velmora::Gameplay {
namespace {

// Drops the namespaces: "Velmora::Gameplay::Key" gives "Key", and a name without "::" comes back
// whole.
std::string ClassName(const std::type_info& type) {
  std::string name = type_name_detail::Demangle(type);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

engine::Task<void> MechanicPool::OnInited() {
  co_await SingletonComponent<MechanicPool>::OnInited();
  InitializePools();
}

void MechanicPool::InitializePools() {
  mechanicPools_.clear();
  mechanicData_.clear();
  for (const auto& row : mechanicConfig.Configs) {
    if (!row.MechanicTemplate || row.TemplateClass == nullptr) continue;
    const std::type_index type(*row.TemplateClass);
    auto* holder = engine::GameObject::Create(ClassName(*row.TemplateClass) + " pool holder", poolHolder);
    // Rows are keyed by class, so a later row of the same class takes the place of an earlier one.
    mechanicData_[type] = MechanicPoolData{row.MechanicTemplate, holder};
    engine::ObjectPool<Mechanic>::Actions actions;
    // Captures the class, not the row, so creation does not depend on the config vector staying
    // unchanged.
    actions.create = [this, type] {
      const auto& data = mechanicData_.at(type);
      return engine::Instantiate(data.Template, data.PoolHolder != nullptr ? data.PoolHolder : poolHolder);
    };
    actions.onGet = [](Mechanic* mechanic) { mechanic->gameObject().SetActive(true); };
    actions.onRelease = [this](Mechanic* mechanic) {
      mechanic->gameObject().SetActive(false);
      mechanic->gameObject().SetParent(HolderOf(typeid(*mechanic)));
      // Comes last, so the mechanic resets itself when already hidden and under its holder.
      mechanic->OnReleaseToPool();
    };
    actions.onDestroy = [](Mechanic* mechanic) {
      // The scene owns idle instances and may have destroyed one already.
      if (mechanic != nullptr && mechanic->IsAlive()) engine::Destroy(&mechanic->gameObject());
    };
    mechanicPools_[type] =
        std::make_unique<engine::ObjectPool<Mechanic>>(std::move(actions), collectionCheck, defaultCapacity, maxSize);
  }
}

engine::GameObject* MechanicPool::HolderOf(std::type_index mechanicClass) const {
  const auto found = mechanicData_.find(mechanicClass);
  return found != mechanicData_.end() && found->second.PoolHolder != nullptr ? found->second.PoolHolder : poolHolder;
}

bool MechanicPool::TryGetMechanicByType(Velmora::MechanicType type, Mechanic*& mechanic) {
  mechanic = nullptr;
  for (const auto& row : mechanicConfig.Configs) {
    if (row.MechanicType != type || !row.MechanicTemplate || row.TemplateClass == nullptr) continue;
    const auto pool = mechanicPools_.find(std::type_index(*row.TemplateClass));
    // A further row of the same type may still have a pool.
    if (pool == mechanicPools_.end()) continue;
    mechanic = pool->second->Get();
    return mechanic != nullptr;
  }
  return false;
}

void MechanicPool::Release(Mechanic* mechanic) {
  if (mechanic == nullptr) return;
  const std::type_info& type = typeid(*mechanic);
  const auto pool = mechanicPools_.find(std::type_index(type));
  if (pool == mechanicPools_.end()) {
    engine::Log::Error("No pool found for mechanic type " + ClassName(type) + ". Destroying object instead.");
    // The caller has given the instance up, so without a pool it is destroyed.
    engine::Destroy(&mechanic->gameObject());
    return;
  }
  pool->second->Release(mechanic);
}

MechanicPool::Animating::Animating() : pool_(MechanicPool::HasInstance() ? MechanicPool::Instance() : nullptr) {
  if (pool_) ++pool_->runningAnimations_;
}

MechanicPool::Animating::~Animating() {
  // Lowers the count on the pool that was raised, even if another has become the current instance.
  if (pool_) --pool_->runningAnimations_;
}

void MechanicPool::ClearAllPools() {
  for (auto& [type, pool] : mechanicPools_) pool->Clear();
}

int MechanicPool::CountInactive(std::type_index mechanicClass) const {
  const auto pool = mechanicPools_.find(mechanicClass);
  return pool == mechanicPools_.end() ? 0 : pool->second->CountInactive();
}

}  // namespace Velmora::Gameplay
