#pragma once
// ParticleLinearItemUITask: every icon pops out around the start, then flies
// straight to the end while it shrinks away; icon i waits i x 0.05 s, arrives
// at 0.95 s after its start and is back in the pool at 1.05 s.

#include "engine/core/object.hpp"
#include "game/ui/particle_task_base.hpp"

namespace Velmora::Particles::Task {

class ParticleLinearItemUITask : public ParticleTaskBase {
 public:
  ParticleLinearItemUITask(ParticleItemUITaskParams param, ItemUISpawnerBase* spawner)
      : ParticleTaskBase(param), param(std::move(param)), spawner_(spawner) {}

  ParticleItemUITaskParams param;
  ItemUISpawnerBase* Spawner() const { return spawner_.get(); }
  void SetSpawner(ItemUISpawnerBase* spawner) { spawner_ = spawner; }

 protected:
  void CreateAnimationSequence(engine::Sequence& sequence) override;

 private:
  engine::Handle<ItemUISpawnerBase> spawner_;
};

}  // namespace Velmora::Particles::Task
