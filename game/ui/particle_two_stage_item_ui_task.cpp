/*
 * Flies one large icon to the target, then bursts it into small icons that curve on to the end
 * point. The first stage sits inside the sequence Play awaits; its last callback starts the second
 * stage as free-standing sequences, so Play ends at the burst while the small icons still fly.
 * They carry the task's id, which is how Kill finds them, and their callbacks keep the task alive
 * until their views are back.
 */
#include "game/ui/particle_two_stage_item_ui_task.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/tween/tweens.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"

namespace Velmora::Particles::Task {

using engine::Vector3;
using ZIDeroRor::UI::ItemUI;

void ParticleTwoStageItemUITask::CreateAnimationSequence(engine::Sequence& sequence) {
  sequence.SetDelay(param.SpawnDelay);
  ItemUISpawnerBase* spawner = Spawner();
  // Logged whatever SpawnAmount is, because the large icon flies even for an amount of 0.
  if (spawner == nullptr) {
    engine::Log::Error("A reward flight has no icon spawner; no icon flies");
    return;
  }
  const std::string text = param.IsShowTextAmount ? std::to_string(param.TotalValue) : std::string();
  ItemUI* view = TakeView(*spawner, param, param.StartPosition, 0.5f, text);
  if (view == nullptr) return;
  const engine::Handle<ItemUI> handle(view);
  engine::Transform& icon = view->transform();
  // Read once, when the flight is built: a target that moves later is not followed, and the burst
  // happens at this same point.
  const Vector3 target = targetTransform != nullptr ? targetTransform->position() : param.StartPosition;
  const auto self = std::static_pointer_cast<ParticleTwoStageItemUITask>(shared_from_this());
  engine::Sequence stage1 = engine::Sequence::Create();
  stage1.Append(engine::Tweens::Scale(icon, 1, 0.3f).SetEase(engine::Ease::OutBack));
  stage1.Join(engine::Tweens::Move(icon, target, 0.8f).SetEase(engine::Ease::InOutQuad));
  stage1.AppendCallback([] {
    if (ZIDeroRor::QDHapticsManager* haptics = ZIDeroRor::QDHaptics::Service())
      haptics->TriggerPreset(engine::platform::HapticPreset::MediumImpact);
    ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::ParticleHit);
  });
  // Runs before the OnComplete below, so the large icon's view is still out while the small ones
  // are taken.
  stage1.AppendCallback([self, target] { self->CreateStage2Particles(target); });
  stage1.OnComplete([self, handle] { self->GiveBack(handle); });
  sequence.Append(stage1);
}

void ParticleTwoStageItemUITask::CreateStage2Particles(Vector3 target) {
  ItemUISpawnerBase* spawner = Spawner();
  if (spawner == nullptr) return;
  const int total = param.TotalValue;
  // Written back to param because CreateCatmullControlPoints divides by the same count when it
  // samples the easing curves.
  if (total > 4) param.SpawnAmount = 5;
  const int n = param.SpawnAmount;
  const int share = n != 0 ? total / n : 0;
  // At least 1 per icon: 10 over 5 gives 2, while 3 over 12 gives a share of 0 and so 1. In the
  // loop the icon that uses up the total shows what is left, and later ones show 0.
  const int per = share >= 1 ? std::min(share, total) : 1;
  int remaining = total;
  const auto self = std::static_pointer_cast<ParticleTwoStageItemUITask>(shared_from_this());
  for (int j = 0; j < n; ++j) {
    std::string text;
    if (param.IsShowTextAmount) {
      const int next = remaining - per;
      engine::Log::Info("newRemainingAmount " + std::to_string(next));
      if (next <= 0) {
        text = std::to_string(remaining);
        remaining = 0;
      } else {
        text = std::to_string(per);
        remaining = next;
      }
    }
    ItemUI* view = TakeView(*spawner, param, target, 0.3f, text);
    if (view == nullptr) return;
    const engine::Handle<ItemUI> handle(view);
    const Vector3 popOut = target + engine::Random::insideUnitSphere() * param.SpawnRandomizeOffset;
    const ControlPoints points = CreateCatmullControlPoints(popOut, param.EndPosition, j);
    engine::Sequence flight = PopOut(view->transform(), popOut, 0.2f, 0.2f);
    // Put in front of the whole pop-out, so the haptic and the sound wait with the icon.
    flight.PrependInterval(static_cast<float>(j) * 0.1f);
    flight.Append(CreateCatmullAnimation(*view, points, 0.8f).OnComplete(param.OnEachParticleCompleted));
    flight.OnComplete([self, handle] { self->GiveBack(handle); });
    flight.SetId(Id());  // owned by the flight: its Kill reaches them
  }
}

// The curve runs between the two middle points; the outer two only set its direction at the ends.
// They lie 0.2 of the distance beyond start and end, both shifted by the offset o. Icon j samples
// the easings at j / n, so five icons use 0, 0.2, 0.4, 0.6 and 0.8, not 1.
ParticleTwoStageItemUITask::ControlPoints ParticleTwoStageItemUITask::CreateCatmullControlPoints(Vector3 start,
                                                                                                 Vector3 end,
                                                                                                 int j) const {
  const float d = Vector3::Distance(start, end);
  // Avoids dividing by zero; at distance 0 the offset is 0 as well and the four points coincide.
  const Vector3 u = d > 0.00001f ? (end - start) / d : Vector3{};
  const float at = param.SpawnAmount != 0 ? static_cast<float>(j) / static_cast<float>(param.SpawnAmount) : 0.0f;
  const float bx = easingX.Evaluate(at);
  const float by = easingY.Evaluate(at);
  const float a = 0.2f * d;
  const Vector3 o{a * bx, 0.3f * d * by, 0};
  return {start - u * a + o, start, end, end + u * a + o};
}

engine::Tween ParticleTwoStageItemUITask::CreateCatmullAnimation(ItemUI& view, const ControlPoints& points,
                                                                 float duration) {
  engine::Transform* icon = &view.transform();
  // The points are captured by value because the caller's array is gone by the time the tween
  // runs.
  return engine::Tweens::Float(0, 1, duration,
                               [icon, points](float t) {
                                 icon->SetPosition(EvaluateCatmullRom(points[0], points[1], points[2], points[3], t));
                               })
      .SetEase(engine::Ease::InOutQuad)
      .SetTarget(&view.gameObject());
}

// At t = 0 the sum is p1 x 2 x 0.5 = p1; at t = 1 the factors of p0, p1 and p3 cancel to 0 and
// that of p2 adds up to 2, which gives p2.
Vector3 ParticleTwoStageItemUITask::EvaluateCatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (-p0 + p1 * 3 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace Velmora::Particles::Task
