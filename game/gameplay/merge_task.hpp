#pragma once
// MergeTask: one running merge of three parked cars: lift, converge, clean-up,
// then the cars are reported, the merge's stars are broadcast and flown to the
// header, and one frame later the task reports its end. The parking area makes
// one per group and drops it at its end; the running animation keeps the task
// alive until then. Stop() ends a merge early (a new level is laid out): its
// tweens stop where they are and nothing of it is reported any more.

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/camera.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "game/level/gameplay_config.hpp"
#include "game/gameplay/merge_animation_config.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

class Car;

class MergeTask : public std::enable_shared_from_this<MergeTask> {
 public:
  MergeTask(std::shared_ptr<const MergeAnimationConfig> animationConfig,
            std::shared_ptr<const GamePlayConfig> gamePlayConfig, engine::Handle<engine::Camera> mainCamera);

  // Raised once, after the clean-up, with the three cars.
  MulticastEvent<MergeTask*, const std::vector<Car*>&> OnMergeCompleteCallback;
  MulticastEvent<MergeTask*> OnDispose;

  const std::vector<Car*>& MergeCars() const { return mergeCars; }
  bool HasReportedCars() const { return reported_; }
  bool IsStopped() const { return stopped_; }

  // Runs the whole merge; the caller does not need to await it. The task must
  // be owned by a shared_ptr.
  engine::Task<void> PerformMerge(std::vector<Car*> cars);
  // Raises OnDispose on every call.
  void Dispose() { OnDispose.Invoke(this); }
  // Stops the animation where it is; no report, no stars, no end of its own.
  void Stop();

  // The car nearest the centroid of the cars' world positions (the earlier one
  // on a tie); the first with one or two cars; null with none.
  static Car* GetMiddleCar(const std::vector<Car*>& cars);

 private:
  static engine::Task<void> Run(std::shared_ptr<MergeTask> self, std::vector<Car*> cars);
  engine::Task<void> PerformLiftPhase();
  engine::Task<engine::Vector3> PerformConvergePhase();
  engine::Task<void> PerformSideCarAnimation(Car* car, engine::Vector3 point);
  engine::Task<void> PerformMiddleCarAnimation(Car* car);
  engine::Task<void> PerformCleanupPhase();
  void PerformRewardStar(engine::Vector3 point);

  std::shared_ptr<const MergeAnimationConfig> animationConfig;
  std::shared_ptr<const GamePlayConfig> gamePlayConfig;
  engine::Handle<engine::Camera> mainCamera;
  std::vector<Car*> mergeCars;
  engine::CancellationTokenSource stop_;
  bool stopped_ = false;
  bool reported_ = false;
};

}  // namespace Velmora::Gameplay
