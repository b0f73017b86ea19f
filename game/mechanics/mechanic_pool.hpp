#pragma once
// MechanicPool: makes and recycles mechanic instances, one pool per template
// class. Whoever takes an instance hands it back with Release; idle instances
// wait, hidden, under a holder object per class and are owned by the scene.

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/object_pool.hpp"
#include "game/mechanics/mechanic_config.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Gameplay {

struct MechanicPoolData {
  engine::Template<Mechanic> Template;
  engine::GameObject* PoolHolder = nullptr;
};

class MechanicPool : public SingletonComponent<MechanicPool> {
 public:
  MechanicConfig mechanicConfig;
  engine::GameObject* poolHolder = nullptr;
  bool collectionCheck = true;
  int defaultCapacity = 10;
  int maxSize = 20;

  // An instance for the first row of `type` whose template has a pool.
  bool TryGetMechanicByType(Velmora::MechanicType type, Mechanic*& mechanic);
  void Release(Mechanic* mechanic);
  // Destroys every idle instance.
  void ClearAllPools();
  int CountInactive(std::type_index mechanicClass) const;

  // Mechanic animations still under way (a box breaking, a key or a
  // propeller flying and what follows its landing): the board is not at
  // rest while one runs. An animation holds an Animating while it lives.
  int RunningAnimations() const { return runningAnimations_; }
  class Animating {
   public:
    Animating();
    ~Animating();
    Animating(const Animating&) = delete;
    Animating& operator=(const Animating&) = delete;

   private:
    engine::Handle<MechanicPool> pool_;
  };

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override { ClearAllPools(); }

 private:
  void InitializePools();
  engine::GameObject* HolderOf(std::type_index mechanicClass) const;

  std::map<std::type_index, std::unique_ptr<engine::ObjectPool<Mechanic>>> mechanicPools_;
  std::map<std::type_index, MechanicPoolData> mechanicData_;
  int runningAnimations_ = 0;
};

}  // namespace Velmora::Gameplay
