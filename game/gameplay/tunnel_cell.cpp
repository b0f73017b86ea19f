/*
 * Feeds queued cars one by one onto the entry cell and animates each of them out of the tunnel.
 * Init picks the visual and works out the entry position, and SnapshotEntryCell then subscribes to
 * the entry cell and makes the first check. Each later car-moved event from that cell runs the
 * same check, so the departure of one car brings out the next. The release runs as a detached task
 * that takes the entry cell before its first wait. Leaving the level cuts the subscription again.
 */
#include "game/gameplay/tunnel_cell.hpp"

#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "game/gameplay/car_factory.hpp"

namespace Velmora::Gameplay {

void TunnelCell::Init(const std::shared_ptr<TunnelContent>& content) {
  const ContentDirection direction = content ? content->Direction : ContentDirection::Down;
  const TunnelConfigData* row = tunnelConfig != nullptr ? tunnelConfig->TryGetTunnelConfigData(direction) : nullptr;
  if (row != nullptr && row->Visual) {
    tunnelVisual_ = engine::Instantiate(row->Visual, &gameObject());
  } else {
    engine::Log::Error("No tunnel visual for direction " + std::to_string(static_cast<int>(direction)));
  }
  if (tunnelVisual_) {
    tunnelVisual_->UpdateTextCount(QueueLength());
    tunnelVisual_->SetActiveMask(false);
  }
  // The entry cell is one step along the direction, with y growing upwards: a tunnel at (2, 3)
  // facing Down feeds (2, 2), and one facing Right feeds (3, 3).
  const CellPosition pos = Position();
  switch (direction) {
    case ContentDirection::Down: entryCellPosition_ = {pos.X, pos.Y - 1}; break;
    case ContentDirection::Left: entryCellPosition_ = {pos.X - 1, pos.Y}; break;
    case ContentDirection::Up: entryCellPosition_ = {pos.X, pos.Y + 1}; break;
    case ContentDirection::Right: entryCellPosition_ = {pos.X + 1, pos.Y}; break;
  }
  isOpenDoorVisual_ = false;
}

int TunnelCell::QueueLength() const {
  return cellContent && cellContent->CarQueue ? static_cast<int>(cellContent->CarQueue->size()) : 0;
}

void TunnelCell::SnapshotEntryCell(Cell* cell) {
  entryCell_ = dynamic_cast<ICarAssignable*>(cell);
  // The handle watches the cell object behind the raw interface pointer, which cannot tell by
  // itself that the cell is gone. The pointer is used only while the handle is valid.
  entryCellObject_ = cell;
  if (entryCell_ == nullptr) {
    engine::Log::Error("The entry cell of tunnel " + Position().ToString() + " cannot assign car!");
    return;
  }
  entryCell_->OnCarMovedCallback().Add(Listener(this, &TunnelCell::CheckAndSpawnNextCar));
  // An entry cell that is empty from the start raises no event, so the first car needs this direct
  // check.
  CheckAndSpawnNextCar();
}

void TunnelCell::CheckAndSpawnNextCar() {
  if (entryCell_ == nullptr || !entryCellObject_) return;
  if (entryCell_->Car() == nullptr && entryCell_->CanAssignCar()) OnSpawnNextCar();
}

void TunnelCell::OnSpawnNextCar() { SpawnNextCar(this).Forget(); }

engine::Task<void> TunnelCell::SpawnNextCar(TunnelCell* tunnel) {
  // A shared copy keeps the queue alive through the waits below, even if the tunnel lets go of its
  // content meanwhile.
  const std::shared_ptr<TunnelContent> content = tunnel->cellContent;
  if (!content || !content->CarQueue || content->CarQueue->empty()) co_return;
  const std::shared_ptr<CarContent> next = content->CarQueue->front();
  content->CarQueue->erase(content->CarQueue->begin());
  if (!next) {
    engine::Log::Error("next Car is null");
    co_return;
  }
  CarFactory* factory = CarFactory::Instance();
  Car* car = factory != nullptr ? factory->GetCar(next) : nullptr;
  if (car == nullptr) co_return;
  ICarAssignable* entry = tunnel->entryCell_;
  const engine::Handle<TunnelDirectionVisual> visual = tunnel->tunnelVisual_;
  // Assigned before the first wait: from here the entry cell is occupied, so another check during
  // the animation releases no second car.
  entry->AssignCar(car, false);
  // The car already belongs to the cell but is still inside the tunnel, so it may not be moved
  // until it arrives.
  car->AllowMoveCar(false);
  car->SetActiveCarEye(false);
  car->transform().localScale = {0, 0, 0};
  // The car starts at the visual's car point, or at the tunnel's centre without one. The move
  // further down brings it to the local origin.
  car->transform().SetPosition(visual && visual->carPoint != nullptr ? visual->carPoint->transform().position()
                                                                     : tunnel->transform().position());
  car->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
  if (visual) visual->SetActiveMask(true);

  tunnel->OnSpawnCar.Invoke(car);
  co_await engine::Delay(tunnel->delaySpawnTimeInSeconds * 1000.0);
  if (visual) visual->UpdateTextCount(static_cast<int>(content->CarQueue->size()));
  // Only the first car finds the door shut. It stays open between cars and closes when the queue
  // has run out.
  if (!tunnel->isOpenDoorVisual_) co_await tunnel->PlayDoorAnimation(true);
  tunnel->PlaySpawnAnimation().Forget();

  // Earlier tweens under this car's id would pull on the same transform as the two started here.
  engine::Tweens::Kill(engine::TweenId(car));
  engine::Tweens::Scale(car->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetId(engine::TweenId(car));
  engine::Tween arrive = engine::Tweens::LocalMove(car->transform(), {0, 0, 0}, 0.3f)
                             .SetEase(engine::Ease::OutSine)
                             .SetId(engine::TweenId(car));
  // Waiting for the move covers the scale as well, which takes 0.2 against 0.3.
  co_await arrive.AwaitCompletion();

  car->AllowMoveCar(true);
  car->transform().localPosition = {0, 0, 0};
  car->transform().localScale = {1, 1, 1};
  car->SetMaskInteraction(engine::SpriteMaskInteraction::None);
  car->SetActiveCarEye(true);
  if (visual) visual->SetActiveMask(false);
  if (content->CarQueue->empty()) co_await tunnel->PlayDoorAnimation(false);
}

engine::Task<void> TunnelCell::PlayDoorAnimation(bool open) {
  // Set before the swing and also without a door object, so a caller that looks at the flag during
  // the animation does not open the door twice.
  isOpenDoorVisual_ = open;
  if (!tunnelVisual_ || tunnelVisual_->doorGo == nullptr) co_return;
  engine::GameObject* door = tunnelVisual_->doorGo;
  engine::Tweens::Kill(engine::TweenId(door));
  // A y scale of 1 is shut and 0 is open. The door is put at the opposite end first, so each swing
  // covers the full distance.
  door->transform().localScale = open ? engine::Vector3{1, 1, 1} : engine::Vector3{1, 0, 1};
  engine::Tween swing = engine::Tweens::ScaleY(door->transform(), open ? 0.0f : 1.0f, 0.18f)
                            .SetEase(engine::Ease::Linear)
                            .SetId(engine::TweenId(door));
  co_await swing.AwaitCompletion();
}

engine::Task<void> TunnelCell::PlaySpawnAnimation() {
  if (!tunnelVisual_ || tunnelVisual_->tunnelSpriteRootGo == nullptr) co_return;
  engine::Tween punch =
      engine::Tweens::PunchScale(tunnelVisual_->tunnelSpriteRootGo->transform(), {0.05f, 0.05f, 0.05f}, 0.2f, 10, 0)
          .SetId(engine::TweenId(this));
  co_await punch.AwaitCompletion();
}

std::shared_ptr<Velmora::CellData> TunnelCell::GetCellData() const {
  // Passes on the live content, so its queue no longer holds the cars already released.
  return std::make_shared<Velmora::CellData>(Position(), cellContent);
}

void TunnelCell::Unsubscribe() {
  if (entryCell_ != nullptr && entryCellObject_)
    entryCell_->OnCarMovedCallback().Remove(Listener(this, &TunnelCell::CheckAndSpawnNextCar));
  entryCell_ = nullptr;
  entryCellObject_ = nullptr;
}

void TunnelCell::OnReleaseToPool() {
  CellOf<TunnelContent>::OnReleaseToPool();
  engine::Tweens::Kill(engine::TweenId(this));
  // An entry cell of this level must not feed a later one.
  Unsubscribe();
  if (tunnelVisual_) engine::Destroy(&tunnelVisual_->gameObject());
  tunnelVisual_ = nullptr;
}

void TunnelCell::OnDestroy() {
  Unsubscribe();
  // The door's tween runs under the door's own id, so killing the tunnel's id does not reach it.
  if (tunnelVisual_ && tunnelVisual_->doorGo != nullptr) engine::Tweens::Kill(engine::TweenId(tunnelVisual_->doorGo));
  engine::Tweens::Kill(engine::TweenId(this));
}

}  // namespace Velmora::Gameplay
