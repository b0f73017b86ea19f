#pragma once
// ParticleTwoStageItemUITask: one large icon (showing the total when asked)
// grows and travels to the target in 0.8 s, where the flight ends; from there
// a second stage of small icons (five whenever the total exceeds 4) bursts
// out and curves to the end point, each showing its share of the total. The
// second stage belongs to the flight: its tweens carry the task's id, so a
// Kill reaches them and gives their views back.

#include <array>

#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"
#include "game/ui/particle_task_base.hpp"

namespace Velmora::Particles::Task {

class ParticleTwoStageItemUITask : public ParticleTaskBase {
 public:
  using ControlPoints = std::array<engine::Vector3, 4>;

  ParticleTwoStageItemUITask(ParticleItemUITaskParams param, engine::AnimationCurve easingX,
                             engine::AnimationCurve easingY, ItemUISpawnerBase* spawner,
                             engine::Transform* targetTransform)
      : ParticleTaskBase(param),
        param(std::move(param)),
        easingX(std::move(easingX)),
        easingY(std::move(easingY)),
        targetTransform(targetTransform),
        spawner_(spawner) {}

  ParticleItemUITaskParams param;
  engine::AnimationCurve easingX;
  engine::AnimationCurve easingY;
  engine::Transform* targetTransform = nullptr;  // the first stage's end
  ItemUISpawnerBase* Spawner() const { return spawner_.get(); }
  void SetSpawner(ItemUISpawnerBase* spawner) { spawner_ = spawner; }

  // Four points whose middle segment runs from `start` to `end`, its tangents
  // bent by the easing curves at j / SpawnAmount.
  ControlPoints CreateCatmullControlPoints(engine::Vector3 start, engine::Vector3 end, int j) const;
  // A value from 0 to 1 over `duration` (InOutQuad) placing the view on the segment.
  static engine::Tween CreateCatmullAnimation(ZIDeroRor::UI::ItemUI& view, const ControlPoints& points, float duration);
  // The uniform Catmull-Rom segment from p1 (t = 0) to p2 (t = 1).
  static engine::Vector3 EvaluateCatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                            engine::Vector3 p3, float t);

 protected:
  void CreateAnimationSequence(engine::Sequence& sequence) override;

 private:
  void CreateStage2Particles(engine::Vector3 target);
  engine::Handle<ItemUISpawnerBase> spawner_;
};

}  // namespace Velmora::Particles::Task
