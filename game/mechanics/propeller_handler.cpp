/*
 * Runs one flight per fired propeller as a detached coroutine: Trigger draws the target, Fly moves
 * and scales the body, then strikes if the target still counts, reports the result and returns the
 * propeller. What the landing needs is captured before the await, since the level, target or
 * propeller may be gone after it.
 */
#include "game/mechanics/propeller_handler.hpp"

#include <optional>

#include "engine/tasks/when.hpp"
#include "engine/tween/tweens.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/mechanics/mechanic_events.hpp"
#include "game/mechanics/mechanic_pool.hpp"

namespace Velmora::Gameplay {
namespace {

engine::Task<void> Fly(GridManager* grid, Propeller* propeller, ITriggerable* target, float moveTime) {
  const MechanicPool::Animating animating;
  const engine::Handle<Propeller> flying(propeller);
  // Holding the pointer keeps the old level data alive, so a new level cannot reuse its address
  // and pass the comparison after the flight.
  const std::shared_ptr<LevelData> level = grid->CurrentLevelData();
  engine::GameObject* aim = target != nullptr ? target->TriggerableObject() : nullptr;
  // Read once, so a target that moves is not followed.
  const engine::Vector3 destination = aim != nullptr ? aim->transform().position() : PropellerHandler::kNoTargetDestination;

  propeller->gameObject().SetParent(nullptr, true);
  propeller->PlayRotateAnimation();
  propeller->SetSpriteLayer(true);
  engine::Transform& body = propeller->transform();
  const engine::Vector3 size = body.localScale;
  // With moveTime 0.8 the body grows to three times its size in 0.4 and is back at it as the move
  // ends.
  engine::Sequence pulse = engine::Sequence::Create();
  pulse.Append(engine::Tweens::Scale(body, size * 3.0f, moveTime * 0.5f))
      .Append(engine::Tweens::Scale(body, size, moveTime * 0.5f));
  std::vector<engine::Task<void>> flight;
  flight.push_back(engine::Tweens::Move(body, destination, moveTime)
                       .SetEase(engine::Ease::Linear)
                       .SetId(engine::TweenId(propeller))
                       .AwaitCompletion());
  flight.push_back(pulse.SetId(engine::TweenId(propeller)).AwaitCompletion());
  co_await engine::WhenAll(std::move(flight));

  // A target that left the board during the flight (its level cleared, or
  // gone back to its pool) is not struck.
  const bool strikes = target != nullptr && grid->CurrentLevelData() == level && grid->IsTriggerable(target);
  if (strikes) target->OnTriggered(flying.get());
  std::optional<CellPosition> struck;
  if (strikes) struck = GridManager::ConvertToCellPosition(destination.x, destination.y);
  MechanicEvents::OnPropellerStruck.Invoke(struck);
  // The handle is asked again because the strike and the event ran in between.
  if (Propeller* landed = flying.get()) {
    if (MechanicPool::HasInstance())
      MechanicPool::Instance()->Release(landed);
    else
      landed->OnReleaseToPool();
  }
}

}  // namespace

void PropellerHandler::Trigger(Propeller* propeller) {
  if (gridManager_ == nullptr) return;
  Fly(gridManager_, propeller, gridManager_->GetTriggerable(), moveTime).Forget();
}

}  // namespace Velmora::Gameplay
