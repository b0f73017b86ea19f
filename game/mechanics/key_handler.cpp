/*
 * Runs one key's flight and the opening of its curtains as a detached coroutine. Trigger looks up
 * the group for the key's colour; OpenCurtains then unlocks it, flies the key, slides the covers
 * away and finally wakes the tunnel. The level may change during a wait, so the coroutine checks
 * StillOnBoard after each one before it touches the cells again.
 */
#include "game/mechanics/key_handler.hpp"

#include "engine/tasks/when.hpp"
#include "engine/tween/tweens.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/mechanics/mechanic_events.hpp"
#include "game/mechanics/mechanic_pool.hpp"
#include "kit/services/audio_manager.hpp"

namespace Velmora::Gameplay {
namespace {

constexpr float kCoverSpeed = 11;
constexpr float kRevealStep = 0.05f;

void ReturnToPool(Key* key) {
  if (key == nullptr) return;
  if (MechanicPool::HasInstance())
    MechanicPool::Instance()->Release(key);
  else
    key->OnReleaseToPool();
}

// The group is still the one on the board (the level was not cleared or
// rebuilt while the key flew).
bool StillOnBoard(const GridManager& grid, const std::shared_ptr<LevelData>& level, const CurtainUnlockInfo& info) {
  // Compared first, so after a change of level the stored curtain pointers are not read.
  if (grid.CurrentLevelData() != level) return false;
  for (const CurtainCell* curtain : info.GroupCurtainCells)
    if (grid.GetCellLookup().Find(curtain->Position()) != curtain) return false;
  return true;
}

// Reads the scale when called and comes back to it: with a duration of 0.8 it grows to three times
// the size in 0.4 and shrinks in the other 0.4.
engine::Tween GrowAndBack(engine::Transform& transform, float duration) {
  const engine::Vector3 size = transform.localScale;
  engine::Sequence pulse = engine::Sequence::Create();
  pulse.Append(engine::Tweens::Scale(transform, size * 3.0f, duration * 0.5f))
      .Append(engine::Tweens::Scale(transform, size, duration * 0.5f));
  return pulse;
}

// Takes `info` by value because the coroutine outlives Trigger's local.
engine::Task<void> OpenCurtains(GridManager* grid, Key* key, CurtainUnlockInfo info, float moveTime) {
  const MechanicPool::Animating animating;
  const engine::Handle<Key> flying(key);
  const std::shared_ptr<LevelData> level = grid->CurrentLevelData();
  const ContentColor color = key->KeyColor();

  key->SetSpriteLayer(KeyHandler::kFlightLayer);
  key->gameObject().SetParent(nullptr, true);
  // Done before the first wait, so the cells count as unlocked while the key is still flying.
  for (CurtainCell* curtain : info.GroupCurtainCells) curtain->SetUnlockCurtainLogic(true);
  MechanicEvents::OnKeyLaunched.Invoke(color, info.FrontCurtainCell->Position());

  engine::GameObject* lock = info.FrontCurtainCell->LockObject();
  const engine::Vector3 destination =
      lock != nullptr ? lock->transform().position() : info.FrontCurtainCell->transform().position();
  std::vector<engine::Task<void>> flight;
  flight.push_back(engine::Tweens::Move(key->transform(), destination, moveTime)
                       .SetEase(engine::Ease::Linear)
                       .SetId(engine::TweenId(key))
                       .AwaitCompletion());
  flight.push_back(GrowAndBack(key->transform(), moveTime).SetId(engine::TweenId(key)).AwaitCompletion());
  co_await engine::WhenAll(std::move(flight));
  // Comes before the board check, so the key goes back even if the level has changed; ReturnToPool
  // accepts a null from the handle.
  ReturnToPool(flying.get());
  if (!StillOnBoard(*grid, level, info)) co_return;
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::KeyHitCurtain);

  std::vector<CellPosition> group;
  for (CurtainCell* curtain : info.GroupCurtainCells) {
    curtain->OpenVisualDoor().Forget();
    group.push_back(curtain->Position());
  }
  MechanicEvents::OnCurtainsOpened.Invoke(color, group);

  // Covers gather at the last curtain of the group. kCoverSpeed is a speed here, not a time, so
  // covers further away take longer. The reveals get 0, 0.05, 0.1 and so on, and are not awaited.
  const engine::Vector3 top = info.GroupCurtainCells.back()->transform().position();
  std::vector<engine::Task<void>> covers;
  for (std::size_t i = 0; i < info.GroupCurtainCells.size(); ++i) {
    CurtainCell* curtain = info.GroupCurtainCells[i];
    if (engine::GameObject* cover = curtain->CurtainVisual())
      covers.push_back(engine::Tweens::Move(cover->transform(), {top.x, top.y, 0}, kCoverSpeed)
                           .SetSpeedBased()
                           .SetEase(engine::Ease::Linear)
                           .AwaitCompletion());
    curtain->RevealCar(static_cast<float>(i) * kRevealStep).Forget();
  }
  co_await engine::WhenAll(std::move(covers));
  if (!StillOnBoard(*grid, level, info)) co_return;

  std::vector<engine::Task<void>> unlocks;
  for (CurtainCell* curtain : info.GroupCurtainCells) {
    unlocks.push_back(curtain->UnlockCurtain());
    if (TunnelCell* tunnel = info.BackTunnelCell) {
      // The loop comes here once per curtain; killing the running punch keeps them from stacking
      // on the one tunnel.
      engine::Tweens::Kill(engine::TweenId(tunnel));
      engine::Tweens::PunchScale(tunnel->transform(), {0.05f, 0.05f, 0.05f}, 0.1f, 10, 1)
          .SetId(engine::TweenId(tunnel));
    }
  }
  co_await engine::WhenAll(std::move(unlocks));
  if (!StillOnBoard(*grid, level, info)) co_return;
  // Comes last because the tunnel does not feed an entry that is still locked.
  if (info.BackTunnelCell != nullptr) info.BackTunnelCell->CheckAndSpawnNextCar();
}

}  // namespace

void KeyHandler::Trigger(Key* key) {
  CurtainUnlockInfo info;
  if (gridManager_ == nullptr || !gridManager_->TryGetCurtainUnlockInfo(key->KeyColor(), info)) {
    // Nothing to open; the key has left its car's map, so nobody else hands it back.
    ReturnToPool(key);
    return;
  }
  OpenCurtains(gridManager_, key, std::move(info), moveTime).Forget();
}

}  // namespace Velmora::Gameplay
