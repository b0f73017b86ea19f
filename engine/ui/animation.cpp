#include "engine/ui/animation.hpp"

#include "engine/tasks/awaitables.hpp"

namespace engine {

void AnimationSequencer::Play(std::function<void()> onComplete) {
  const int run = ++run_;
  playing_ = true;
  if (duration <= 0) {
    playing_ = false;
    if (onComplete) onComplete();
    return;
  }
  RunFor(run, std::move(onComplete)).Forget();
}

void AnimationSequencer::ResetToInitialState() {
  ++run_;
  playing_ = false;
}

// A member coroutine: when the sequencer is destroyed during the wait, its
// frame is dropped, not resumed.
Task<void> AnimationSequencer::RunFor(int run, std::function<void()> onComplete) {
  co_await Delay(static_cast<double>(duration) * 1000.0);
  if (run != run_) co_return;  // restarted or reset meanwhile
  playing_ = false;
  if (onComplete) onComplete();
}

}  // namespace engine
