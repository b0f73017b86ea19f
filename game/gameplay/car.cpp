/*
 * Takes one pooled car from Init through its moves to OnReleaseToPool, which hands its mechanics
 * back and stops its tweens. Drives and the stuck shake run under the car's own tween id, so
 * starting one ends the other; the glow and the sprite's punch have ids of their own. The can-move
 * look is remembered in canMoveLook_, and code that changes the sprite or the eyes in another way
 * has to call ForgetLook, or SetCarCanMoveVisual would skip a repaint that is needed.
 */
#include "game/gameplay/car.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "game/mechanics/mechanic_pool.hpp"

namespace Velmora::Gameplay {

// The list is a copy, so callers can loop over it while entries are taken out of the map.
std::vector<Mechanic*> Car::Mechanics() const {
  std::vector<Mechanic*> list;
  if (mechanicDictionary_)
    for (const auto& [type, mechanic] : *mechanicDictionary_) list.push_back(mechanic);
  return list;
}

// SetCarInitialPosition has to come before this, because the mechanics are given cellPosition_
// here.
void Car::Init(std::shared_ptr<Velmora::CarContent> carContent, const Velmora::Gameplay::CarConfigData& configData) {
  CarContent = std::move(carContent);
  carConfigData_ = configData;
  ParkingSlotId = -1;
  // Set before InitCarVisualEye, whose ForgetLook counts a look edit only for a car in Standby.
  State = CarState::Standby;
  // Has to agree with the Down sprite set below, since UpdateCarDirection does nothing when the
  // direction is unchanged.
  carDirection_ = CarDirection::Down;
  if (smokeParticle != nullptr) smokeParticle->SetActive(false);
  if (carSprite != nullptr) carSprite->sprite = configData.Down;
  if (carGlow != nullptr) carGlow->color = configData.GlowColor;
  SetActiveGlow(false);
  transform().localRotationZ = 0;
  InitMechanics(CarContent ? CarContent->Mechanics : nullptr);
  InitCarVisualEye(configData.CarVisualEyeTemplate);
  if (sortingGroup != nullptr) sortingGroup->SetEnabled(false);
}

void Car::InitMechanics(const std::shared_ptr<MechanicList>& contents) {
  if (!contents || contents->empty()) return;
  // Made before the pool is looked up, so HasMechanicMap can be true while Mechanics is empty.
  mechanicDictionary_.emplace();
  MechanicPool* pool = MechanicPool::HasInstance() ? MechanicPool::Instance() : nullptr;
  if (pool == nullptr) return;
  for (const auto& content : *contents) {
    if (!content) continue;
    Mechanic* mechanic = nullptr;
    if (!pool->TryGetMechanicByType(content->MechanicType(), mechanic)) continue;
    // The map is a plain list of pairs and does not keep types unique by itself. RemoveMechanic
    // erases by type and relies on this check; the first record of a type wins.
    const bool duplicate = std::any_of(mechanicDictionary_->begin(), mechanicDictionary_->end(),
                                       [&](const auto& entry) { return entry.first == content->MechanicType(); });
    if (duplicate) {
      // A second record of one type is a content error; the spare goes back.
      engine::Log::Error("Car " + cellPosition_.ToString() + " already has a mechanic of type " +
                         engine::json::EnumText(content->MechanicType()));
      pool->Release(mechanic);
      continue;
    }
    engine::GameObject* parent =
        content->MechanicType() == MechanicType::MysteriousBox ? mysteriousBoxContainer : mechanicHolder;
    mechanic->gameObject().SetParent(parent != nullptr ? parent : &gameObject(), false);
    mechanic->Init(this, cellPosition_, content);
    // Tested before the mechanic enters the map, so that ResetMechanics does not release it a
    // second time.
    if (mechanic->IsDone()) {
      // Nothing to do on this car from the start (a box without parts).
      pool->Release(mechanic);
      continue;
    }
    mechanicDictionary_->emplace_back(content->MechanicType(), mechanic);
  }
}

void Car::InitCarVisualEye(const engine::Template<CarVisualEye>& eyeTemplate) {
  ForgetLook();
  // A car taken again with the eyes of the same template keeps them, reset to
  // how the template makes them, rather than destroying and building anew.
  engine::GameObject* parent = carSprite != nullptr ? carSprite->gameObject().parent() : &gameObject();
  if (CarVisualEye* kept = carVisualEye_.get(); kept != nullptr && eyeTemplate && eyeTemplate.name == eyeTemplateName_ &&
                                                kept->gameObject().parent() == parent) {
    // Init only hides the animator, so the playback fields are reset by hand.
    kept->normalizedTime = 0;
    kept->idleStarts = 0;
    kept->gameObject().SetActive(true);
    kept->gameObject().SetAsLastSibling();
    kept->transform().localPosition = {0, 0, 0};
    kept->Init();
    return;
  }
  if (carVisualEye_) engine::Destroy(&carVisualEye_->gameObject());
  // Handle and name are cleared before the early returns below, so a missing template or a failed
  // instantiation leaves a car without eyes and without an old template name.
  carVisualEye_ = nullptr;
  eyeTemplateName_.clear();
  if (!eyeTemplate) return;
  CarVisualEye* eye = engine::Instantiate(eyeTemplate, parent);
  if (eye == nullptr) return;
  eye->transform().localPosition = {0, 0, 0};
  eye->Init();
  carVisualEye_ = eye;
  eyeTemplateName_ = eyeTemplate.name;
}

bool Car::CanMove(Mechanic*& blocking) const {
  blocking = nullptr;
  if (!canMoveCarNow_) return false;
  return !CheckIfAnyMechanicBlockMove(blocking);
}

// Mechanics are asked in the order of the car's content, and the first one that blocks is reported
// even if others block too.
bool Car::CheckIfAnyMechanicBlockMove(Mechanic*& blocking) const {
  blocking = nullptr;
  if (!mechanicDictionary_) return false;
  for (const auto& [type, mechanic] : *mechanicDictionary_) {
    if (mechanic != nullptr && mechanic->IsBlockingMovement()) {
      blocking = mechanic;
      return true;
    }
  }
  return false;
}

// Matches by type and not by pointer, so pass only a mechanic that belongs to this car.
void Car::RemoveMechanic(Mechanic* mechanic) {
  if (mechanic == nullptr || !mechanicDictionary_) return;
  const auto type = mechanic->MechanicType();
  std::erase_if(*mechanicDictionary_, [type](const auto& entry) { return entry.first == type; });
}

// The finished mechanics are gathered first and then dropped. Only their map entries go;
// ResetMechanics later deals with just those still in the map.
void Car::RemoveDoneMechanics() {
  std::vector<Mechanic*> done;
  for (Mechanic* mechanic : Mechanics())
    if (mechanic != nullptr && mechanic->IsDone()) done.push_back(mechanic);
  for (Mechanic* mechanic : done) RemoveMechanic(mechanic);
}

// Every mechanic hears of the move before finished ones are dropped, so one finishing does not
// keep the others from being told.
void Car::OnNeighborMoved() {
  for (Mechanic* mechanic : Mechanics())
    if (mechanic != nullptr) mechanic->OnNeighborMoved();
  RemoveDoneMechanics();
}

void Car::OnCarMoved() {
  PlayGlow(1, 0.1f).OnComplete([this] { PlayGlow(0, 0.05f); });
  if (carSprite != nullptr) {
    engine::Tweens::Kill(engine::TweenId(carSprite));
    engine::Transform& sprite = carSprite->transform();
    const engine::Vector3 scale = sprite.localScale;
    // The callback holds a handle and not the raw pointer, because the renderer may be gone when
    // the tween completes.
    engine::Handle<engine::SpriteRenderer> renderer(carSprite);
    engine::Tweens::PunchScale(sprite, {0.05f, 0.05f, 0.05f}, 0.2f, 10, 1)
        .SetId(engine::TweenId(carSprite))
        .OnComplete([renderer, scale] {
          if (renderer) renderer->transform().localScale = scale;
        });
  }
  for (Mechanic* mechanic : Mechanics())
    if (mechanic != nullptr) mechanic->OnCarMoved();
  RemoveDoneMechanics();
}

// An unset canMoveLook_ equals neither true nor false, so the first call after ForgetLook does the
// full repaint whatever the answer is.
void Car::SetCarCanMoveVisual(bool canMove) {
  // The grid asks cars again after moves and most keep their look; this
  // leaves the eyes and the sprite untouched until the answer changes.
  if (canMoveLook_ == canMove) return;
  canMoveLook_ = canMove;
  if (State == CarState::Standby) ++lookEdits_;
  if (CarVisualEye* eye = carVisualEye_.get()) {
    if (canMove)
      eye->PlayIdle();
    else
      eye->Hide();
  }
  if (carSprite == nullptr) return;
  const std::string& sprite = canMove ? carConfigData_.Down : carConfigData_.LockSprite;
  carSprite->sprite = sprite;
  carSprite->color = canMove ? engine::Color::white() : engine::Color(0.75f, 0.75f, 0.75f, 1);
}

// lookEdits_ is one counter for all cars, so an edit on one Standby car shows up for whoever
// compares LookEdits.
void Car::ForgetLook() {
  canMoveLook_.reset();
  // Cars off the board (driving out, in the slots) are none the grid shows.
  if (State == CarState::Standby) ++lookEdits_;
}

void Car::SetActiveGlow(bool active) {
  if (carGlow == nullptr) return;
  // A fade still running would overwrite the alpha set on the next line.
  engine::Tweens::Kill(engine::TweenId(carGlow));
  carGlow->color.a = active ? 1.0f : 0.0f;
}

// The tween is returned so that callers can chain on it, as OnCarMoved does to fade the glow out
// again; without a glow it is an empty tween.
engine::Tween Car::PlayGlow(float endValue, float duration) {
  if (carGlow == nullptr) return {};
  engine::Tweens::Kill(engine::TweenId(carGlow));
  return engine::Tweens::Fade(*carGlow, endValue, duration).SetId(engine::TweenId(carGlow));
}

void Car::PlayMoveStuckAnimation() {
  // The car rests at its parent's origin. Going back there first keeps a shake that interrupts
  // another from starting off centre.
  transform().localPosition = {0, 0, 0};
  engine::Tweens::Kill(engine::TweenId(this));
  engine::Tweens::ShakePosition(transform(), 0.3f, 0.1f, 10, 90, true).SetId(engine::TweenId(this));
}

void Car::SetActiveCarEye(bool active) {
  ForgetLook();
  if (carVisualEye_) carVisualEye_->gameObject().SetActive(active);
}

void Car::SetCarSpriteSortingOrder(int order) {
  if (carSprite != nullptr) carSprite->sortingOrder = order;
}

void Car::SetMaskInteraction(engine::SpriteMaskInteraction mode) {
  if (carSprite != nullptr) carSprite->maskInteraction = mode;
}

void Car::SetActiveVisual(bool active) {
  if (carVisualContainer != nullptr) carVisualContainer->SetActive(active);
}

// Cell coordinates serve directly as world units, so cell (3, 5) becomes the point (3, 5, 0).
engine::Task<void> Car::MoveAlongPath(std::vector<Velmora::CellPosition> cellPath,
                                      std::function<void(int)> onWaypointChanged,
                                      engine::CancellationToken cancellation) {
  std::vector<engine::Vector3> points;
  points.reserve(cellPath.size());
  for (const auto& cell : cellPath) points.emplace_back(static_cast<float>(cell.X), static_cast<float>(cell.Y), 0.0f);
  return Drive(std::move(points), moveSpeed, std::move(onWaypointChanged), std::move(cancellation));
}

engine::Task<void> Car::MoveAlongPath(std::vector<engine::Vector3> points, engine::CancellationToken cancellation) {
  for (auto& point : points) point.z = 0;
  return Drive(std::move(points), moveSpeedInParking, {}, std::move(cancellation));
}

// The arguments are taken by value because the coroutine outlives the call that started it. An
// empty path still ends the running tween and yields once.
engine::Task<void> Car::Drive(std::vector<engine::Vector3> points, float speed, std::function<void(int)> onWaypoint,
                              engine::CancellationToken cancellation) {
  engine::Tweens::Kill(engine::TweenId(this));
  if (smokeParticle != nullptr) smokeParticle->SetActive(true);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (cancellation.IsCancellationRequested()) {
      if (smokeParticle != nullptr) smokeParticle->SetActive(false);
      co_return;
    }
    // Reported when the car sets off towards point i, not when it arrives; index 0 comes before
    // any movement.
    if (onWaypoint) onWaypoint(static_cast<int>(i));
    const engine::Vector3 current = points[i];
    const std::optional<engine::Vector3> next =
        i + 1 < points.size() ? std::optional<engine::Vector3>(points[i + 1]) : std::nullopt;
    // Being speed based, the third argument is units per second: a leg of 2 units at speed 11
    // takes about 0.18 seconds.
    engine::Tween step = engine::Tweens::Move(transform(), current, speed)
                             .SetSpeedBased()
                             .SetEase(engine::Ease::Linear)
                             .SetId(engine::TweenId(this));
    co_await step.AwaitCompletion(cancellation);
    // The car turns on arrival, towards the next point, so it covers the first leg with the facing
    // it already had. The last point has no next one and passes an empty value.
    UpdateCarDirection(current, next);
  }
  if (smokeParticle != nullptr) smokeParticle->SetActive(false);
  co_await engine::Yield(cancellation);
}

void Car::UpdateCarDirection(engine::Vector3 current, std::optional<engine::Vector3> next) {
  const CarDirection direction = VelmoraExtensions::GetCarDirection(current, next);
  if (direction == carDirection_) return;
  carDirection_ = direction;
  UpdateCarSprite(direction);
  UpdateCarSmokePosition(direction);
}

void Car::UpdateCarSprite(CarDirection direction) {
  ForgetLook();
  if (carSprite != nullptr) {
    // One horizontal sprite serves both sides: Left shows it as it is, Right mirrored. The other
    // directions clear the flip.
    carSprite->flipX = direction == CarDirection::Right;
    switch (direction) {
      case CarDirection::Left:
      case CarDirection::Right: carSprite->sprite = carConfigData_.HorizontalSprite; break;
      case CarDirection::Up: carSprite->sprite = carConfigData_.Up; break;
      default: carSprite->sprite = carConfigData_.Down; break;
    }
  }
  // The eyes belong to the front view, so they play only when the car faces Down.
  if (!carVisualEye_) return;
  if (direction == CarDirection::Down)
    carVisualEye_->PlayIdle();
  else
    carVisualEye_->Hide();
}

void Car::UpdateCarSmokePosition(CarDirection direction) {
  const auto found = std::find_if(carSmokeParents.begin(), carSmokeParents.end(),
                                  [direction](const CarSmokeParent& entry) { return entry.Direction == direction; });
  // A direction without an entry or parent leaves the smoke where it was, with its previous
  // rotation.
  if (found == carSmokeParents.end() || smokeParticle == nullptr || found->Parent == nullptr) return;
  smokeParticle->SetParent(found->Parent, false);
  smokeParticle->transform().localPosition = {0, 0, 0};
  smokeParticle->transform().localRotationZ = 0;
  switch (direction) {
    case CarDirection::Up: smokeRotationX_ = 90; break;
    case CarDirection::Left: smokeRotationX_ = -180; break;
    case CarDirection::Right: smokeRotationX_ = 0; break;
    default: smokeRotationX_ = -90; break;
  }
}

// Each release has its own try block, so one that throws is logged and the rest still go back. The
// type is read beforehand, so the message does not need the mechanic after the release.
void Car::ResetMechanics() {
  if (!MechanicPool::HasInstance()) return;
  MechanicPool* pool = MechanicPool::Instance();
  for (Mechanic* mechanic : Mechanics()) {
    if (mechanic == nullptr) continue;
    const auto type = mechanic->MechanicType();
    try {
      pool->Release(mechanic);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string(e.what()) + "  for mechanic of type " + engine::json::EnumText(type) +
                         " at car: " + cellPosition_.ToString());
    }
  }
  mechanicDictionary_.reset();
}

void Car::OnReleaseToPool() {
  ForgetLook();
  if (carVisualEye_) carVisualEye_->Hide();
  // Undoes changes made through SetCarSpriteSortingOrder and SetActiveVisual, so the next user of
  // this car does not inherit them.
  if (carSprite != nullptr) {
    carSprite->SetSortingLayerName("Car");
    carSprite->sortingOrder = 0;
  }
  if (carVisualContainer != nullptr) carVisualContainer->SetActive(true);
  ResetMechanics();
  engine::Tweens::Kill(engine::TweenId(this));
  if (carGlow != nullptr) {
    engine::Tweens::Kill(engine::TweenId(carGlow));
    // Also ends tweens that act on the glow but were started without its id.
    engine::Tweens::KillTarget(carGlow);
  }
}

}  // namespace Velmora::Gameplay
