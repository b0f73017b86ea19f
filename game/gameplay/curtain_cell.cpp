/*
 * Runs a curtain from locked to open and back to its pooled state. One flag, isCurtainUnlocked_,
 * decides whether the held car shows, whether it hears neighbour moves and which kind of record
 * the cell reports. Opening is split into separate steps for the logic, the door, the car and the
 * curtain, so a caller can time them across a group. Every tween started here carries the cell's
 * id, which lets OnReleaseToPool stop them all together. Init locks the cell again for its next
 * use.
 */
#include "game/gameplay/curtain_cell.hpp"

#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/when.hpp"
#include "engine/tween/tweens.hpp"
#include "game/gameplay/tunnel_cell.hpp"

namespace Velmora::Gameplay {
namespace {

// One shared instance lets Config() return a reference even when no configuration is set. It has
// no colour rows, so the cover's sprite is then left alone.
const CurtainConfig& DefaultConfig() {
  static const CurtainConfig config;
  return config;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

const CurtainConfig& CurtainCell::Config() const { return curtainConfig != nullptr ? *curtainConfig : DefaultConfig(); }

void CurtainCell::SetCover(float height, float positionY) {
  if (curtainCoverSpriteView == nullptr) return;
  curtainCoverSpriteView->size.y = height;
  curtainCoverSpriteView->transform().localPosition = {0, positionY, 0};
}

// The lock is restored here and not in ResetVisual, so a cell that was opened stays flagged as
// unlocked until its next Init. Missing content gives the colour None.
void CurtainCell::Init(const std::shared_ptr<CurtainContent>& content) {
  isCurtainUnlocked_ = false;
  curtainColor_ = content ? content->CurtainColor : ContentColor::None;
  SetActive(curtainVisual, true);
  SetCoverColor(curtainColor_);
  SetCover(Config().CoverDefaultHeight, Config().CoverDefaultPositionY);
}

// A colour without a row keeps the sprite the cover already has, which on a reused cell is the one
// from its last use.
void CurtainCell::SetCoverColor(ContentColor color) {
  const CurtainConfigData* row = Config().TryGetCurtainConfig(color);
  if (row != nullptr && curtainCoverSpriteView != nullptr) curtainCoverSpriteView->sprite = row->CurtainSprite;
}

// Has to come after Init, which puts the default fit back.
void CurtainCell::SetConjunction(Cell* northCell) {
  if (northCell == nullptr) return;
  const CurtainConfig& config = Config();
  if (dynamic_cast<TunnelCell*>(northCell) != nullptr)
    SetCover(config.TunnelConjunctionHeight, config.TunnelConjunctionPositionY);
  else if (dynamic_cast<CurtainCell*>(northCell) != nullptr)
    SetCover(config.CurtainConjunctionHeight, config.CurtainConjunctionPositionY);
  else
    SetCover(config.CoverDefaultHeight, config.CoverDefaultPositionY);
}

void CurtainCell::AssignCar(Velmora::Gameplay::Car* car, bool snapToPosition) {
  CellCarAssignable<CurtainContent>::AssignCar(car, snapToPosition);
  // A car given to a locked cell is hidden until RevealCar switches it on; after unlocking it
  // shows at once.
  if (car != nullptr) car->gameObject().SetActive(isCurtainUnlocked_);
}

void CurtainCell::OnNeighborMoved() {
  if (isCurtainUnlocked_ && Car() != nullptr) Car()->OnNeighborMoved();
}

// Builds a new record on each call, so one obtained before the unlock still says curtain
// afterwards and must be asked for again.
std::shared_ptr<Velmora::CellData> CurtainCell::GetCellData() const {
  if (isCurtainUnlocked_)
    return std::make_shared<Velmora::CellData>(Position(), std::make_shared<ParkingContent>(HeldCarContent()));
  return std::make_shared<Velmora::CellData>(Position(),
                                             std::make_shared<CurtainContent>(curtainColor_, HeldCarContent()));
}

// Both objects are hidden before the yield, so the caller sees the change at once while the task
// ends later.
engine::Task<void> CurtainCell::OpenVisualDoor() {
  SetActive(lockGo, false);
  SetActive(doorGo, false);
  co_await engine::Yield();
}

engine::Task<void> CurtainCell::RevealCar(float delay) {
  if (Velmora::Gameplay::Car* car = Car()) {
    engine::Transform& shown = car->transform();
    // Scaled to zero before it is activated, so the car never appears at full size ahead of its
    // pop. With a delay of 0.05 s it grows to 1.1 by 0.25 s and settles at 1.0 by 0.35 s. The task
    // does not wait for this.
    shown.localScale = {0, 0, 0};
    car->gameObject().SetActive(true);
    engine::Sequence pop = engine::Sequence::Create();
    pop.AppendInterval(delay)
        .Append(engine::Tweens::Scale(shown, 1.1f, 0.2f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(shown, 1.0f, 0.1f));
    pop.SetId(engine::TweenId(this));
  }
  co_await engine::Yield();
}

engine::Task<void> CurtainCell::UnlockCurtain() {
  // Set and announced before the first wait, so the cell counts as open while the curtain is still
  // moving.
  isCurtainUnlocked_ = true;
  NotifyChanged();
  SetActive(curtainVisual, true);
  std::vector<engine::Task<void>> parts;
  if (curtainCoverSpriteView != nullptr) {
    // The handle turns empty if the renderer is destroyed during the tween; the getter then
    // answers 0 and the setter does nothing.
    engine::Handle<engine::SpriteRenderer> cover(curtainCoverSpriteView);
    engine::Tween shrink = engine::Tweens::To(
        [cover] { return cover ? cover->size.y : 0.0f; },
        [cover](float height) {
          if (cover) cover->size.y = height;
        },
        0.0f, 0.5f);
    shrink.SetId(engine::TweenId(this)).SetTarget(curtainCoverSpriteView);
    parts.push_back(shrink.AwaitCompletion());
  }
  if (entranceGo != nullptr) {
    engine::Tween slide =
        engine::Tweens::LocalMove(entranceGo->transform(), {0, Config().EntrancePositionYForTunnelAnimation, 0}, 0.5f);
    slide.SetId(engine::TweenId(this));
    parts.push_back(slide.AwaitCompletion());
  }
  // The shrink and the slide run side by side, so together they take 0.5 s, not 1 s.
  co_await engine::WhenAll(std::move(parts));
  // Released meanwhile, the pool has reset the look and a new level may have
  // locked the cell again: its curtain stays.
  if (isCurtainUnlocked_) SetActive(curtainVisual, false);
  co_await engine::Yield();
}

void CurtainCell::OnReleaseToPool() {
  CellCarAssignable<CurtainContent>::OnReleaseToPool();
  ResetVisual();
  // Stopping the tweens also ends the wait inside a running UnlockCurtain, which then goes on to
  // its check of the lock.
  engine::Tweens::Kill(engine::TweenId(this));
}

// Restores the cover's height but not its position; Init sets both again, and also shows the
// curtain that is hidden here.
void CurtainCell::ResetVisual() {
  if (curtainVisual != nullptr) {
    curtainVisual->SetActive(false);
    curtainVisual->transform().localPosition = {0, 0, 0};
  }
  if (entranceGo != nullptr) entranceGo->transform().localPosition = {0, Config().EntranceDefaultPositionY, 0};
  if (curtainCoverSpriteView != nullptr) curtainCoverSpriteView->size.y = Config().CoverDefaultHeight;
  SetActive(lockGo, true);
  SetActive(doorGo, true);
}

}  // namespace Velmora::Gameplay
