/*
 * Builds the flight of reward icons: each pops out near the start, then follows a curved path to
 * the end point and is given back.
 */
#include "game/ui/particle_catmull_item_ui_task.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace Velmora::Particles::Task {

using ZIDeroRor::UI::ItemUI;

void ParticleCatmullItemUITask::CreateAnimationSequence(engine::Sequence& sequence) {
  sequence.SetDelay(param.SpawnDelay);
  ItemUISpawnerBase* spawner = Spawner();
  if (spawner == nullptr) {
    if (param.SpawnAmount > 0) engine::Log::Error("A reward flight has no icon spawner; no icon flies");
    return;
  }
  const bool left = IsLeft(param.StartPosition, param.EndPosition);
  // Held by every flight's last callback, so the task lives until its icons are returned. The task
  // must already be owned by a shared_ptr.
  const auto self = std::static_pointer_cast<ParticleCatmullItemUITask>(shared_from_this());
  const int n = param.SpawnAmount;
  for (int i = 0; i < n; ++i) {
    ItemUI* view = TakeView(*spawner, param, param.StartPosition, 0.5f, "");
    // Flights already inserted still run; only the remaining icons are left out.
    if (view == nullptr) return;
    const engine::Handle<ItemUI> handle(view);
    engine::Transform& icon = view->transform();
    const engine::Vector3 popOut =
        param.StartPosition + engine::Random::insideUnitSphere() * param.SpawnRandomizeOffset;
    // Runs from 0 up to but not including 1: four icons sample the curves at 0, 0.25, 0.5 and
    // 0.75, giving each its own bend.
    const float at = static_cast<float>(i) / static_cast<float>(n);
    const float ex = easingX.Evaluate(at);
    const float ey = easingY.Evaluate(at);
    // The bend scales the midpoint's own coordinates, so it depends on where the flight lies.
    const engine::Vector3 middle = (popOut + param.EndPosition) / 2;
    const float sign = left ? 1.0f : -1.0f;
    // With a midpoint of (200, 100), ex 0.5 and ey 0.2, a left flight bends through (300, 120) and
    // the other through (100, 80).
    const engine::Vector3 bend{middle.x + sign * middle.x * ex, middle.y + sign * middle.y * ey, middle.z};
    engine::Sequence flight = PopOut(icon, popOut, 0.35f, 0.3f);
    // Appended after the pop-out because the path starts at popOut, where that step leaves the
    // icon.
    flight.Append(
        engine::Tweens::MovePath(icon, {popOut, bend, param.EndPosition}, 0.6f, engine::PathType::CatmullRom, 10)
            .SetEase(engine::Ease::InOutQuad)
            .OnComplete(param.OnEachParticleCompleted));
    flight.OnComplete([self, handle] { self->GiveBack(handle); });
    // Each at its wait, so the frames before it pass over the flights not begun.
    sequence.Insert(static_cast<float>(i) * 0.05f, flight);
  }
}

}  // namespace Velmora::Particles::Task
