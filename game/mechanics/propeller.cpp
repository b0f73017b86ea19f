/*
 * Carries a pooled propeller through one use: Init sets it idle on the board layer, its car's
 * departure marks it done and fires the trigger event, and release clears the state.
 */
#include "game/mechanics/propeller.hpp"

#include "engine/tween/tweens.hpp"
#include "game/gameplay/car.hpp"

namespace Velmora::Gameplay {

void Propeller::Init(const std::shared_ptr<PropellerContent>&) {
  isTriggered_ = false;
  animatorEnabled = true;
  if (animator != nullptr) animator->SetActive(true);
  Play("Idle");
  SetSpriteLayer(false);
}

void Propeller::Play(const std::string& state) { animationState = state; }

void Propeller::OnCarMoved() {
  // Set before the event fires, so listeners already see IsDone() true.
  isTriggered_ = true;
  if (Car() != nullptr) Car()->OnTriggerMechanicCallback.Invoke(this);
}

void Propeller::SetSpriteLayer(bool onTop) {
  for (engine::SpriteRenderer* sprite : spriteRenderers)
    if (sprite != nullptr) sprite->SetSortingLayerName(onTop ? kFlightLayer : kBoardLayer);
}

void Propeller::OnReleaseToPool() {
  animatorEnabled = false;
  animationState.clear();
  isTriggered_ = false;
  MechanicOf<PropellerContent>::OnReleaseToPool();
}

// The handler's flight tweens carry this same id, so they stop with the propeller.
void Propeller::OnDestroy() { engine::Tweens::Kill(engine::TweenId(this)); }

}  // namespace Velmora::Gameplay
