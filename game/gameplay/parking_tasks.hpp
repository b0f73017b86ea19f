#pragma once
// The three movers of the parking area, each owning one car's animation:
// InsertTask drives a car from the exit row into its slot, ShiftTask slides a
// parked car to another slot, BonusTask moves a car to a bonus position. A
// task starts when made, reports its end once (OnDispose) and is then dropped
// by the parking manager; whatever is still running keeps it alive until it
// notices. Their tweens carry the car's identity as id, so stopping the car's
// movement stops them (the drive over the board too).

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

class Car;
class ParkingSlot;

class InsertTask : public std::enable_shared_from_this<InsertTask> {
 public:
  static std::shared_ptr<InsertTask> Create(ParkingSlot* slot, Car* car, std::vector<engine::Vector3> path);

  Car* car = nullptr;
  int TargetIndex = -1;
  MulticastEvent<InsertTask*> OnDispose;

  // Drives the car along `path` (world points) into the slot, cancelling the
  // previous drive of this task.
  void UpdateTask(ParkingSlot* slot, Car* newCar, std::vector<engine::Vector3> path);
  void KillMovement();
  // The first call only: stops the drive and reports the end.
  void Dispose();

 private:
  static engine::Task<void> Drive(std::shared_ptr<InsertTask> self, engine::Handle<Car> car,
                                  std::vector<engine::Vector3> path, engine::CancellationToken token);
  std::unique_ptr<engine::CancellationTokenSource> drive_;
  bool disposed_ = false;
};

class ShiftTask : public std::enable_shared_from_this<ShiftTask> {
 public:
  static constexpr float kShiftDuration = 0.3f;
  static std::shared_ptr<ShiftTask> Create(ParkingSlot* slot, Car* car);

  Car* car = nullptr;
  int TargetIndex = -1;
  MulticastEvent<ShiftTask*> OnDispose;

  void UpdateTask(ParkingSlot* slot, Car* newCar);
  // Stops the car's tweens without completing them.
  void KillMovement();
  void Dispose();

 private:
  bool disposed_ = false;
};

class BonusTask : public std::enable_shared_from_this<BonusTask> {
 public:
  static constexpr float kMoveDuration = 0.3f;
  static constexpr float kGlowFadeDuration = 0.2f;
  static std::shared_ptr<BonusTask> Create(ParkingSlot* slot, Car* car);

  Car* car = nullptr;
  MulticastEvent<BonusTask*> OnDispose;

  void UpdateTask(ParkingSlot* slot, Car* newCar);
  void KillMovement();
  void Dispose();

 private:
  bool disposed_ = false;
};

}  // namespace Velmora::Gameplay
