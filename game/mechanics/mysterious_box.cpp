/*
 * Hides a car under breakable parts. Each neighbour's move lowers BreakCount at once and starts a
 * coroutine that animates one part away; the last part, the base, brings the car into view and
 * sends the box back to the pool. If the car itself moves, all remaining parts go together. The
 * coroutines run detached while the box may be recycled, so each notes life_ at its start, and
 * Init, OnCarMoved and OnReleaseToPool raise that number to make older ones stop.
 */
#include "game/mechanics/mysterious_box.hpp"

#include "engine/core/sprite_renderer.hpp"
#include "engine/tasks/when.hpp"
#include "engine/tween/tweens.hpp"
#include "game/gameplay/car.hpp"
#include "game/mechanics/mechanic_events.hpp"
#include "game/mechanics/mechanic_pool.hpp"
#include "game/ui/vfx_manager.hpp"
#include "kit/services/audio_manager.hpp"

namespace Velmora::Gameplay {
namespace {

std::vector<engine::SpriteRenderer*> SpritesOf(const engine::GameObject& part) {
  return part.GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void PlayEffect(VFX::VFXType type, const engine::GameObject& part) {
  // Effects are optional: without a manager or a matching particle system the break goes on
  // silently.
  if (!VFX::VFXManager::HasInstance()) return;
  if (engine::ParticleSystem* effect = VFX::VFXManager::Instance()->GetParticle(type)) {
    effect->transform().SetPosition(part.transform().position());
    effect->Play();
  }
}

CellPosition CellOf(const Car* car, CellPosition fallback) { return car != nullptr ? car->CellPosition() : fallback; }

}  // namespace

void MysteriousBox::Init(const std::shared_ptr<MysteriousBoxContent>&) {
  // Cuts off coroutines left from an earlier use of this pooled instance.
  ++life_;
  runningBreaks_ = 0;
  baseBreaking_ = false;
  // Remembers the car by its content, so the same Car object given new content later no longer
  // counts as the boxed one.
  boxedCar_ = Car() != nullptr ? Car()->CarContent : nullptr;
  for (std::size_t i = 0; i < breakables.size(); ++i)
    if (breakables[i] != nullptr) breakables[i]->SetActive(static_cast<int>(i) < BreakCount());
  // A box without parts hides nothing: its car shows at once, and the car
  // hands the box straight back as done.
  if (Car() != nullptr) Car()->SetActiveVisual(BreakCount() <= 0);
}

bool MysteriousBox::Serves(std::uint64_t life) const {
  // Holds only for the same use of the box, with a car still attached that carries the content
  // seen at Init.
  return life_ == life && Car() != nullptr && Car()->CarContent == boxedCar_.lock();
}

void MysteriousBox::ReturnToPool() {
  // Without a pool the box is only reset, not destroyed.
  if (MechanicPool::HasInstance())
    MechanicPool::Instance()->Release(this);
  else
    OnReleaseToPool();
}

void MysteriousBox::OnNeighborMoved() {
  // Without a car there is nothing to free and nobody to hand the box back.
  if (!mechanicContent || mechanicContent->BreakCount < 1 || Car() == nullptr) return;
  // The count falls before the animation starts, so another move during it takes the next part.
  // From 2, the first move breaks index 1, a plate, and the second breaks index 0, the base.
  const int index = --mechanicContent->BreakCount;
  ++runningBreaks_;
  // Set before the coroutine starts, so a plate break that finishes meanwhile does not let the car
  // go.
  if (index == 0) baseBreaking_ = true;
  if (Car() != nullptr) Car()->AllowMoveCar(false);
  MechanicEvents::OnBoxPartBroken.Invoke(CellOf(Car(), CellPosition()), index);
  BreakPart(this, index).Forget();
}

void MysteriousBox::OnTriggered(Mechanic*) {
  OnNeighborMoved();
  // The box leaves the car's list while its base may still be breaking; BreakPart then returns it
  // to the pool.
  if (IsDone() && Car() != nullptr) Car()->RemoveMechanic(this);
}

engine::Task<void> MysteriousBox::BreakPart(MysteriousBox* box, int index) {
  // Keeps the board counted as busy until the coroutine ends, early exits included.
  const MechanicPool::Animating animating;
  const engine::Handle<MysteriousBox> self(box);
  const std::uint64_t life = box->life_;
  Velmora::Gameplay::Car* car = box->Car();
  engine::GameObject* part =
      index < static_cast<int>(box->breakables.size()) ? box->breakables[static_cast<std::size_t>(index)] : nullptr;
  // Ends the break early when the box or its car has moved on; a box whose
  // car went to the pool without it (the base had already left the car's
  // map) goes back itself.
  auto abandoned = [&] {
    // Tests the handle first, because the box may be gone after a wait.
    if (self && self->Serves(life)) return false;
    // Only an unchanged life may be returned here; a changed one means the box was released,
    // reused or taken over by OnCarMoved.
    if (self && self->life_ == life) self->ReturnToPool();
    return true;
  };

  if (part != nullptr) {
    engine::Transform& shape = part->transform();
    // The part swells by 0.03 on each axis, from 1 to 1.03 for example, before it fades.
    const engine::Vector3 grown = shape.localScale + engine::Vector3{0.03f, 0.03f, 0.03f};
    co_await engine::Tweens::Scale(shape, grown, 0.1f)
        .SetEase(engine::Ease::InQuad)
        .SetId(engine::TweenId(box))
        .AwaitCompletion();
    if (abandoned()) co_return;
    std::vector<engine::Task<void>> fades;
    for (engine::SpriteRenderer* sprite : SpritesOf(*part))
      fades.push_back(engine::Tweens::Tint(*sprite, engine::Color(1, 1, 1, 0), 0.15f)
                          .SetEase(engine::Ease::InQuad)
                          .SetId(engine::TweenId(box))
                          .AwaitCompletion());
    // Waits for the slowest fade, so the sound, the effect and the hiding come once for the whole
    // part.
    co_await engine::WhenAll(std::move(fades));
    if (abandoned()) co_return;
    ZIDeroRor::PlaySoundIfAvailable(index == 0 ? ZIDeroRor::SoundType::BoxBaseBreak
                                               : ZIDeroRor::SoundType::BoxPlateBreak);
    PlayEffect(index == 0 ? VFX::VFXType::BoxBaseBreak : VFX::VFXType::BoxPlateBreak, *part);
    part->SetActive(false);
  }
  // Both waits above check the life first, so a count already reset elsewhere is not lowered
  // again.
  --box->runningBreaks_;
  if (index != 0) {
    // A base break still under way keeps the car still until it is in view.
    if (!box->baseBreaking_) car->AllowMoveCar(true);
    co_return;
  }

  // Shrunk to nothing before it is shown, so the car does not flash at full size before it grows.
  car->transform().localScale = {0, 0, 0};
  car->SetActiveVisual(true);
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::CarAppearAfterMysteriousBox);
  // Carries no box id, so killing the box's tweens leaves the car's growth running.
  co_await engine::Tweens::Scale(car->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack).AwaitCompletion();
  if (abandoned()) co_return;
  // Read before the release, after which the box must not be touched; the event below uses only
  // the car and this copy.
  const Velmora::CellPosition cell = car->CellPosition();
  box->ReturnToPool();
  car->AllowMoveCar(true);
  MechanicEvents::OnBoxCarRevealed.Invoke(cell, car->Color());
}

void MysteriousBox::OnCarMoved() {
  if (!mechanicContent || mechanicContent->BreakCount <= 0) return;
  // At zero, further neighbour moves and a second call return at their first check.
  mechanicContent->BreakCount = 0;
  ++life_;  // the breaks under way stop where they are
  runningBreaks_ = 0;
  BreakAllParts(this).Forget();
}

engine::Task<void> MysteriousBox::BreakAllParts(MysteriousBox* box) {
  const MechanicPool::Animating animating;
  const engine::Handle<MysteriousBox> self(box);
  const std::uint64_t life = box->life_;
  std::vector<engine::Task<void>> fades;
  for (std::size_t i = 0; i < box->breakables.size(); ++i) {
    engine::GameObject* part = box->breakables[i];
    // Parts that are already broken, or were never shown for this count, are inactive and get no
    // effect.
    if (part == nullptr || !part->activeSelf()) continue;
    for (engine::SpriteRenderer* sprite : SpritesOf(*part))
      fades.push_back(engine::Tweens::Tint(*sprite, engine::Color(1, 1, 1, 0), 0.1f)
                          .SetEase(engine::Ease::InQuad)
                          .SetId(engine::TweenId(box))
                          .AwaitCompletion());
    PlayEffect(i == 0 ? VFX::VFXType::BoxBaseBreak : VFX::VFXType::BoxPlateBreak, *part);
    part->SetActive(false);
  }
  if (Velmora::Gameplay::Car* car = box->Car()) {
    car->SetActiveVisual(true);
    car->transform().localScale = {1, 1, 1};
    // Raised before the fades are awaited, so listeners do not wait for them.
    MechanicEvents::OnBoxCarRevealed.Invoke(car->CellPosition(), car->Color());
  }
  co_await engine::WhenAll(std::move(fades));
  // The car has left the box behind: nobody else hands it back.
  if (self && self->life_ == life) self->ReturnToPool();
}

void MysteriousBox::OnReleaseToPool() {
  MechanicOf<MysteriousBoxContent>::OnReleaseToPool();
  // Makes a break that is still waiting stop at its next check.
  ++life_;
  runningBreaks_ = 0;
  baseBreaking_ = false;
  // Must come before the looks are restored, or a running tween would overwrite them.
  engine::Tweens::Kill(engine::TweenId(this));
  for (engine::GameObject* part : breakables) {
    if (part == nullptr) continue;
    // Breaking leaves parts swollen and transparent, so the next use needs both undone; which
    // parts show is settled by Init.
    part->transform().localScale = {1, 1, 1};
    for (engine::SpriteRenderer* sprite : SpritesOf(*part)) sprite->color = engine::Color::white();
  }
}

}  // namespace Velmora::Gameplay
