/*
 * Brings cars to their slots, by a coroutine along a path or by a tween. Create makes the task and
 * hands over to UpdateTask, which parents the car to its anchor before it moves, so every movement
 * aims at local zero. An undisturbed arrival settles the car and calls Dispose, which reports once
 * through OnDispose. The coroutine holds its task strongly; the tween callbacks hold theirs weakly
 * and do nothing once it is gone.
 */
#include "game/gameplay/parking_tasks.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/parking_slot.hpp"

namespace Velmora::Gameplay {

namespace {

// A slot without the anchor still gives the car somewhere to stand.
engine::GameObject* AnchorOr(engine::GameObject* anchor, ParkingSlot* slot) {
  return anchor != nullptr ? anchor : &slot->gameObject();
}

}  // namespace

// InsertTask

std::shared_ptr<InsertTask> InsertTask::Create(ParkingSlot* slot, Car* car, std::vector<engine::Vector3> path) {
  // UpdateTask calls shared_from_this, which needs an owning shared_ptr, so the drive can't be
  // started from a constructor.
  auto task = std::make_shared<InsertTask>();
  task->UpdateTask(slot, car, std::move(path));
  return task;
}

void InsertTask::UpdateTask(ParkingSlot* slot, Car* newCar, std::vector<engine::Vector3> path) {
  KillMovement();
  TargetIndex = slot->Id;
  car = newCar;
  car->gameObject().SetParent(AnchorOr(slot->main, slot), true);
  // The car takes the slot's index as the drive begins; ShiftTask assigns it only on arrival.
  car->SetParkingSlotId(TargetIndex);
  drive_ = std::make_unique<engine::CancellationTokenSource>();
  Drive(shared_from_this(), engine::Handle<Car>(car), std::move(path), drive_->Token()).Forget();
}

// The parameters are taken by value so that the coroutine frame owns them across the await. The
// handle is tested again afterwards because the car may have gone meanwhile.
engine::Task<void> InsertTask::Drive(std::shared_ptr<InsertTask> self, engine::Handle<Car> car,
                                     std::vector<engine::Vector3> path, engine::CancellationToken token) {
  if (!car) co_return;
  try {
    co_await car->MoveAlongPath(std::move(path), token);
  } catch (const engine::OperationCanceledException&) {
    // Leaves without Dispose: the cancel may come from UpdateTask, and the task then goes on with
    // a newer drive.
    co_return;
  }
  // A drive cancelled between two steps ends normally: still not parked.
  if (token.IsCancellationRequested() || !car) co_return;
  car->transform().localPosition = engine::Vector3::zero();
  car->SetState(CarState::Settled);
  self->Dispose();
}

void InsertTask::KillMovement() {
  if (!drive_) return;
  drive_->Cancel();
  drive_.reset();
}

void InsertTask::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  const auto keep = shared_from_this();  // the listener drops the manager's reference
  KillMovement();
  OnDispose.Invoke(this);
}

// ShiftTask

std::shared_ptr<ShiftTask> ShiftTask::Create(ParkingSlot* slot, Car* car) {
  auto task = std::make_shared<ShiftTask>();
  task->UpdateTask(slot, car);
  return task;
}

void ShiftTask::UpdateTask(ParkingSlot* slot, Car* newCar) {
  // Must come before car is reassigned, as it stops the tweens of the car held until now; on the
  // first call that is null.
  KillMovement();
  newCar->SetState(CarState::Shifting);
  car = newCar;
  TargetIndex = slot->Id;
  car->gameObject().SetParent(AnchorOr(slot->main, slot), true);
  const std::weak_ptr<ShiftTask> weak = weak_from_this();
  const engine::Handle<Car> handle(car);
  engine::Tweens::LocalMove(car->transform(), engine::Vector3::zero(), kShiftDuration)
      .SetId(engine::TweenId(car))
      .OnComplete([weak, handle] {
        const auto self = weak.lock();
        Car* moved = handle.get();
        if (!self || moved == nullptr) return;
        moved->transform().localPosition = engine::Vector3::zero();
        // Reached only on completion: a killed slide leaves the car with its former slot index and
        // in the Shifting state.
        moved->SetParkingSlotId(self->TargetIndex);
        moved->SetState(CarState::Settled);
        self->Dispose();
      });
}

void ShiftTask::KillMovement() {
  if (car != nullptr) engine::Tweens::Kill(engine::TweenId(car));
}

void ShiftTask::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  const auto keep = shared_from_this();
  KillMovement();
  OnDispose.Invoke(this);
}

// BonusTask

std::shared_ptr<BonusTask> BonusTask::Create(ParkingSlot* slot, Car* car) {
  auto task = std::make_shared<BonusTask>();
  task->UpdateTask(slot, car);
  return task;
}

void BonusTask::UpdateTask(ParkingSlot* slot, Car* newCar) {
  KillMovement();
  newCar->SetActiveGlow(true);
  newCar->SetState(CarState::Shifting);
  // The car gives up its slot index when the move starts, not when it ends.
  newCar->SetParkingSlotId(-1);
  car = newCar;
  car->gameObject().SetParent(AnchorOr(slot->bonus, slot), true);
  const std::weak_ptr<BonusTask> weak = weak_from_this();
  const engine::Handle<Car> handle(car);
  // Completed or stopped, the car counts as standing on its bonus position.
  engine::Tweens::LocalMove(car->transform(), engine::Vector3::zero(), kMoveDuration)
      .SetEase(engine::Ease::OutQuad)
      .SetId(engine::TweenId(car))
      .OnKill([weak, handle] {
        const auto self = weak.lock();
        Car* moved = handle.get();
        if (!self || moved == nullptr) return;
        moved->SetState(CarState::Settled);
        moved->PlayGlow(0, kGlowFadeDuration);
        self->Dispose();
      });
}

void BonusTask::KillMovement() {
  if (car != nullptr) engine::Tweens::Kill(engine::TweenId(car));
}

void BonusTask::Dispose() {
  if (disposed_) return;
  // Set before KillMovement, because killing the tween can run OnKill, which calls Dispose again;
  // the flag turns that inner call away, so OnDispose fires once.
  disposed_ = true;
  const auto keep = shared_from_this();
  KillMovement();
  OnDispose.Invoke(this);
}

}  // namespace Velmora::Gameplay
