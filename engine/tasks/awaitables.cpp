/*
 * Builds every wait from one awaiter: a function prepares a callback that files a node with the
 * Scheduler by frame, by time, for polling or for the end of the frame, and Wait suspends on that
 * node. The node carries the coroutine handle out and the outcome back, which await_resume turns
 * into a plain return or an exception. Cancellation reaches the node through a callback registered
 * on the token.
 */
#include "engine/tasks/awaitables.hpp"

#include "engine/tasks/scheduler.hpp"

namespace engine {
namespace {

// Every schedule below is a named local, never a lambda written in the
// co_await: g++ 12 destroys the closure of an awaited expression twice
// (cmake/check_awaits.cmake keeps that shape out of the sources).

// One suspension on the scheduler; `schedule` files the node where it belongs.
class Wait {
 public:
  Wait(std::function<void(Scheduler&, Scheduler::Node)> schedule, CancellationToken token)
      : schedule_(std::move(schedule)), token_(std::move(token)), node_(std::make_shared<WaitNode>()) {}

  // With a token already cancelled nothing is scheduled: the coroutine goes straight to
  // await_resume, which throws.
  bool await_ready() const { return token_.IsCancellationRequested(); }
  void await_suspend(std::coroutine_handle<> handle) {
    // The handle is stored before the node is filed, so the scheduler does not receive a node it
    // cannot resume.
    node_->handle = handle;
    Scheduler& scheduler = Scheduler::Current();
    schedule_(scheduler, node_);
    if (token_.CanBeCanceled()) {
      // The callback shares ownership of the node and looks the scheduler up anew, as the token
      // may be cancelled when no scheduler is current.
      registration_ = token_.Register([node = node_] {
        if (Scheduler* current = Scheduler::TryCurrent()) current->Cancel(node);
      });
    }
  }
  void await_resume() {
    registration_.Dispose();
    // Pending here means await_ready skipped the suspension. Testing for it keeps a wait that
    // ended normally from throwing because its token was cancelled just before it resumed.
    const bool neverSuspended = node_->outcome == WaitNode::Outcome::Pending;
    if (node_->outcome == WaitNode::Outcome::Canceled || (neverSuspended && token_.IsCancellationRequested()))
      throw OperationCanceledException();
    if (node_->outcome == WaitNode::Outcome::Failed) std::rethrow_exception(node_->error);
  }

 private:
  std::function<void(Scheduler&, Scheduler::Node)> schedule_;
  CancellationToken token_;
  Scheduler::Node node_;
  CancellationRegistration registration_;
};

Task<void> WaitFrames(std::int64_t frames, CancellationToken token) {
  // At frame 100 a wait of 1 gives target 101.
  const std::int64_t target = Time::frameCount() + frames;
  std::function<void(Scheduler&, Scheduler::Node)> schedule = [target](Scheduler& s, Scheduler::Node n) {
    s.AtFrame(std::move(n), target);
  };
  co_await Wait(std::move(schedule), std::move(token));
}

}  // namespace

Task<void> Delay(double milliseconds, bool ignoreTimeScale, CancellationToken token) {
  const TimeState& time = Time::state();
  // The due time is absolute, in seconds, on the chosen clock: 500 ms asked at 2.0 gives 2.5.
  const double due = (ignoreTimeScale ? time.unscaledTime : time.time) + milliseconds / 1000.0;
  std::function<void(Scheduler&, Scheduler::Node)> schedule = [due, ignoreTimeScale](Scheduler& s, Scheduler::Node n) {
    s.AtTime(std::move(n), due, ignoreTimeScale);
  };
  co_await Wait(std::move(schedule), std::move(token));
}

Task<void> DelayFrame(int frames, CancellationToken token) {
  // Checked ahead of the early return, so a cancelled token throws even when there are no frames
  // to wait for.
  token.ThrowIfCancellationRequested();
  if (frames <= 0) co_return;
  co_await WaitFrames(frames, std::move(token));
}

Task<void> Yield(CancellationToken token) { return WaitFrames(1, std::move(token)); }

Task<void> NextFrame(CancellationToken token) { return WaitFrames(1, std::move(token)); }

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (predicate()) co_return;
  std::function<void(Scheduler&, Scheduler::Node)> schedule = [predicate = std::move(predicate)](Scheduler& s,
                                                                                                 Scheduler::Node n) {
    n->condition = predicate;
    s.Poll(std::move(n));
  };
  co_await Wait(std::move(schedule), std::move(token));
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
  return WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, std::move(token));
}

Task<void> WaitForEndOfFrame(CancellationToken token) {
  std::function<void(Scheduler&, Scheduler::Node)> schedule = [](Scheduler& s, Scheduler::Node n) {
    s.AtEndOfFrame(std::move(n));
  };
  co_await Wait(std::move(schedule), std::move(token));
}

}  // namespace engine
