#pragma once
// ParticleCatmullItemUITask: every icon pops out around the start, then
// curves to the end along a Catmull-Rom path through a middle point bent by
// the two easing curves (evaluated at i / n, so each icon bends its own way);
// icon i waits i x 0.05 s and arrives, at full size, 0.95 s after its start.

#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"
#include "game/ui/particle_task_base.hpp"

namespace Velmora::Particles::Task {

class ParticleCatmullItemUITask : public ParticleTaskBase {
 public:
  ParticleCatmullItemUITask(ParticleItemUITaskParams param, engine::AnimationCurve easingX,
                            engine::AnimationCurve easingY, ItemUISpawnerBase* spawner)
      : ParticleTaskBase(param),
        param(std::move(param)),
        easingX(std::move(easingX)),
        easingY(std::move(easingY)),
        spawner_(spawner) {}

  ParticleItemUITaskParams param;
  engine::AnimationCurve easingX;
  engine::AnimationCurve easingY;
  ItemUISpawnerBase* Spawner() const { return spawner_.get(); }
  void SetSpawner(ItemUISpawnerBase* spawner) { spawner_ = spawner; }

  // The side test of the bend: a.y * b.x - a.x * b.y < 0.
  static bool IsLeft(engine::Vector3 a, engine::Vector3 b) { return a.y * b.x - a.x * b.y < 0; }

 protected:
  void CreateAnimationSequence(engine::Sequence& sequence) override;

 private:
  engine::Handle<ItemUISpawnerBase> spawner_;
};

}  // namespace Velmora::Particles::Task
