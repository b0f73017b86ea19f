/*
 * Drives the game through Step, which advances one TimeState and then gives the world, the
 * registered phases, the scheduler and the main queue their turns against it. The other run
 * methods are loops over Step and measure their limits in unscaled time, so a time scale of zero
 * cannot hang them. The constructor claims the process-wide engine pointer and binds the clock;
 * the destructor releases both last.
 */
#include "engine/core/engine.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/tasks/task.hpp"

namespace engine {
namespace {
Engine* g_engine = nullptr;
constexpr double kFixedEpsilon = 1e-9;
}  // namespace

Engine::Engine(Options options) : queue_(std::make_shared<MainQueue>()) {
  // Throwing here leaves the running engine's pointer alone, because the destructor does not run
  // for an object whose constructor failed.
  if (g_engine != nullptr) throw std::logic_error("Only one engine may run at a time");
  g_engine = this;
  time_.fixedDeltaTime = options.fixedDeltaTime;
  Time::Bind(&time_);
  Random::InitState(options.seed);
  world_ = std::make_unique<World>(options.firstScene);
}

Engine::~Engine() {
  queue_->Close();
  world_.reset();  // OnDestroy hooks may still read time and start waits
  // Cleared again after the frames are destroyed, to drop anything their destructors may have
  // scheduled.
  scheduler_.Clear();
  detail::DestroyAllFrames();
  scheduler_.Clear();
  Time::Bind(nullptr);
  g_engine = nullptr;
}

Engine* Engine::Current() { return g_engine; }

void Engine::Step(double dt) {
  if (stepping_) throw std::logic_error("Engine::Step called from inside a frame");
  stepping_ = true;
  // Clears the flag even when a hook throws; otherwise each later Step would be refused.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{stepping_};

  // 1. Time and fixed steps.
  const double scaled = dt * time_.timeScale;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = scaled;
  time_.unscaledTime += dt;
  time_.realtimeSinceStartup += dt;
  time_.time += scaled;
  ++time_.frameCount;
  fixedAccumulator_ += scaled;
  // With 1/60 s frames and 0.02 s steps, frame one runs no fixed step and frame two (0.0333) runs
  // one, carrying 0.0133 over. By frame six the remainder is about 0.02, where the epsilon stops
  // rounding from delaying the step. fixedDeltaTime must be positive for the loop to end.
  while (fixedAccumulator_ + kFixedEpsilon >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    // FixedUpdate reads the fixed step as deltaTime; the frame's own value is put back before
    // Update.
    time_.deltaTime = time_.fixedDeltaTime;
    world_->RunFixedUpdates();
    time_.deltaTime = scaled;
  }

  // 2-3. Input, then components.
  RunPhases(inputPhases_);
  world_->RunStarts();
  world_->RunUpdates();
  world_->RunLateUpdates();

  // 4. Tweens.
  RunPhases(tweenPhases_);

  // 5. Continuations.
  scheduler_.RunDue(time_);
  if (workerBarrier_) workerBarrier_();
  queue_->RunPending();

  // 6. End of frame.
  scheduler_.RunEndOfFrame();
  world_->RunDeferredDestroys();
}

void Engine::RunPhases(const PhaseList& phases) {
  const std::size_t first = runningPhases_.size();
  struct Release {
    std::vector<std::shared_ptr<Phase>>& running;
    std::size_t first;
    ~Release() { running.resize(first); }
  } release{runningPhases_, first};
  // The copied shared_ptrs keep a phase alive while it runs, even if it removes itself. A phase
  // added meanwhile is not in the copy and waits for the next frame.
  for (const auto& [id, phase] : phases) runningPhases_.push_back(phase);
  const std::size_t end = runningPhases_.size();
  for (std::size_t i = first; i < end; ++i) (*runningPhases_[i])();
}

void Engine::RunFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunFor(double seconds, double dt) {
  const double end = time_.unscaledTime + seconds;
  while (time_.unscaledTime + 1e-9 < end) Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& done, double timeoutSeconds, double dt) {
  const double end = time_.unscaledTime + timeoutSeconds;
  // Tested before the timeout, so a condition met by the very last step still returns true.
  while (!done()) {
    if (time_.unscaledTime + 1e-9 >= end) return false;
    Step(dt);
  }
  return true;
}

void Engine::SetApplicationPause(bool paused) { world_->SendApplicationPause(paused); }

int Engine::AddTweenPhase(Phase phase) {
  const int id = nextPhaseId_++;
  tweenPhases_.emplace_back(id, std::make_shared<Phase>(std::move(phase)));
  return id;
}

void Engine::RemoveTweenPhase(int id) {
  std::erase_if(tweenPhases_, [id](const auto& entry) { return entry.first == id; });
}

int Engine::AddInputPhase(Phase phase) {
  const int id = nextPhaseId_++;
  inputPhases_.emplace_back(id, std::make_shared<Phase>(std::move(phase)));
  return id;
}

void Engine::RemoveInputPhase(int id) {
  std::erase_if(inputPhases_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
