#pragma once
// Engine: the frame loop. One runs at a time; game code reaches its parts
// through Time, World (Find, Destroy, GameObject::Create), the awaitables and
// MainQueue. Each Step(dt) runs, in order:
//   1. time advances (scaled by the time scale); due fixed steps run FixedUpdate
//   2. the input phase (systems registered with AddInputPhase: device input
//      queued since the last frame becomes action phases), then Start of
//      components created since the last frame, then Update
//   3. LateUpdate
//   4. the tween phase (systems registered with AddTweenPhase)
//   5. due task continuations: frame waits, delays, polls, then work posted
//      by workers
//   6. end of frame: end-of-frame waits, then deferred Destroys
// Tests drive it with Step/RunFrames/RunFor/RunUntil; the app runs the same
// loop against the wall clock. Destroying the engine destroys every object and
// every task frame still suspended.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/tasks/main_queue.hpp"
#include "engine/tasks/scheduler.hpp"
#include "engine/time/time.hpp"

namespace engine {

class Engine {
 public:
  static constexpr double kFrame60 = 1.0 / 60.0;

  struct Options {
    std::string firstScene = "Main";
    std::uint32_t seed = 0;
    double fixedDeltaTime = 0.02;
  };

  Engine() : Engine(Options{}) {}
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  void Step(double dt = kFrame60);
  void RunFrames(int frames, double dt = kFrame60);
  void RunFor(double seconds, double dt = kFrame60);
  // Steps until `done` holds (checked before each step) or `timeoutSeconds` of
  // unscaled time pass; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, double timeoutSeconds, double dt = kFrame60);

  void SetApplicationPause(bool paused);

  using Phase = std::function<void()>;
  // Tests and scripts: runs in step 5 just before the work posted by workers, typically to
  // wait for the workers, so file reads and writes finish within the frame
  // that asked and game time cannot run ahead of them.
  void SetWorkerBarrier(Phase barrier) { workerBarrier_ = std::move(barrier); }
  int AddTweenPhase(Phase phase);
  void RemoveTweenPhase(int id);
  // Phases run before Start and Update; they live (with what they capture)
  // until removed or until the engine has destroyed its world.
  int AddInputPhase(Phase phase);
  void RemoveInputPhase(int id);

  World& world() { return *world_; }
  Scheduler& Tasks() { return scheduler_; }
  const std::shared_ptr<MainQueue>& Queue() const { return queue_; }
  TimeState& time() { return time_; }

 private:
  TimeState time_;
  double fixedAccumulator_ = 0;
  bool stepping_ = false;
  Scheduler scheduler_;
  std::shared_ptr<MainQueue> queue_;
  std::unique_ptr<World> world_;
  using PhaseList = std::vector<std::pair<int, std::shared_ptr<Phase>>>;
  // Runs the phases listed when it starts, even those removed meanwhile.
  void RunPhases(const PhaseList& phases);

  PhaseList tweenPhases_;
  Phase workerBarrier_;
  PhaseList inputPhases_;
  std::vector<std::shared_ptr<Phase>> runningPhases_;  // reused, so a frame allocates nothing
  int nextPhaseId_ = 1;
};

}  // namespace engine
