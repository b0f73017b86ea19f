/*
 * Chains every icon's pop-out, move and shrink into a flight of its own and inserts it, at that
 * icon's wait, into the sequence Play hands over. The views are taken up front through TakeView,
 * so icons still waiting already sit at half size on the start point. Each view goes back through
 * GiveBack when its own flight completes.
 */
#include "game/ui/particle_linear_item_ui_task.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace Velmora::Particles::Task {

using ZIDeroRor::UI::ItemUI;

void ParticleLinearItemUITask::CreateAnimationSequence(engine::Sequence& sequence) {
  sequence.SetDelay(param.SpawnDelay);
  ItemUISpawnerBase* spawner = Spawner();
  if (spawner == nullptr) {
    if (param.SpawnAmount > 0) engine::Log::Error("A reward flight has no icon spawner; no icon flies");
    return;
  }
  const auto self = std::static_pointer_cast<ParticleLinearItemUITask>(shared_from_this());
  for (int i = 0; i < param.SpawnAmount; ++i) {
    ItemUI* view = TakeView(*spawner, param, param.StartPosition, 0.5f, "");
    if (view == nullptr) return;
    const engine::Handle<ItemUI> handle(view);
    engine::Transform& icon = view->transform();
    const engine::Vector3 popOut =
        param.StartPosition + engine::Random::insideUnitSphere() * param.SpawnRandomizeOffset;
    engine::Sequence flight = PopOut(icon, popOut, 0.35f, 0.3f);
    // PopOut lasts max(0.35, 0.3) = 0.35 s, so the move reports the arrival at 0.35 + 0.6 = 0.95
    // s, while the joined shrink keeps the flight open until 1.05 s.
    flight.Append(engine::Tweens::Move(icon, param.EndPosition, 0.6f)
                      .SetEase(engine::Ease::InOutQuad)
                      .OnComplete(param.OnEachParticleCompleted));
    flight.Join(engine::Tweens::Scale(icon, 0, 0.7f).SetEase(engine::Ease::InCubic));
    flight.OnComplete([self, handle] { self->GiveBack(handle); });
    // Each at its wait, so the frames before it pass over the flights not begun.
    sequence.Insert(static_cast<float>(i) * 0.05f, flight);
  }
}

}  // namespace Velmora::Particles::Task
