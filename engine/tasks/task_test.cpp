/*
 * Drives the task layer through an engine, one step at a time, and checks on which frame a wait
 * ends and what its awaiters see. Small coroutines at the top supply tasks that finish at once,
 * after one frame, through a completion source or by throwing. FrameWhenDone steps until a task
 * ends and gives the frame, which tests compare with the frame they started on. The last two tests
 * cover frames torn down while suspended, with the engine or with their component.
 */
#include "engine/tasks/task.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tasks/when.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

class TaskTest : public EngineFixture {
 protected:
  // Steps until the task completes; returns the frame on which it did.
  template <typename T>
  std::int64_t FrameWhenDone(const Task<T>& task, int maxFrames = 1000, double dt = Engine::kFrame60) {
    // Completion is tested before each step, so a finished task gives the current frame without
    // stepping; a task still running after maxFrames steps gives -1.
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) engine.Step(dt);
    return task.IsCompleted() ? Time::frameCount() : -1;
  }
};

Task<int> Immediate(int value) { co_return value; }

Task<int> AfterFrame(int value) {
  co_await Yield();
  co_return value;
}

// Lambdas that are coroutines must not capture: the closure dies at the first
// suspension. These take what they use as parameters instead.
Task<void> StoreWhenDone(CompletionSource<int> source, int* seen) { *seen = co_await source.task(); }
Task<int> Doubled(CompletionSource<int> source) { co_return co_await source.task() * 2; }
Task<void> MustNotResume(CompletionSource<void> never) {
  co_await never.task();
  ADD_FAILURE() << "must not resume after the engine has gone";
}
Task<void> CheckImmediate(bool* ranToEnd) {
  const int v = co_await Immediate(3);
  *ranToEnd = v == 3;
}

Task<void> Fails(bool afterFrame) {
  if (afterFrame) co_await Yield();
  throw std::runtime_error("boom");
}

// A component whose member coroutines touch it after they wake.
class Worker : public Component {
 public:
  // The gate is taken by value, so the frame shares its state. The counter behind resumed belongs
  // to the test and outlives the component, while wakes_ would be freed memory if the body ran on
  // after the component's destruction.
  Task<void> AwaitGate(CompletionSource<void> gate, int* resumed) {
    co_await gate.task();
    ++*resumed;
    ++wakes_;
  }
  Task<void> AwaitFrame(int* resumed) {
    co_await Yield();
    ++*resumed;
    ++wakes_;
  }

 private:
  int wakes_ = 0;
};

// What an awaiter of a member coroutine sees: "done" or "canceled".
Task<void> Observe(Task<void> inner, std::string* seen) {
  try {
    co_await inner;
    *seen = "done";
  } catch (const OperationCanceledException&) {
    *seen = "canceled";
  }
}

}  // namespace

TEST_F(TaskTest, WorkThatCompletesSynchronouslyDoesNotSuspend) {
  Task<int> task = Immediate(7);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 7);

  bool ranToEnd = false;
  // CheckImmediate awaits a completed task, so await_ready is true and its body reaches the end
  // inside this call, with no Step.
  Task<void> outer = CheckImmediate(&ranToEnd);
  EXPECT_TRUE(ranToEnd) << "awaiting a completed task must go straight on";
  EXPECT_TRUE(outer.IsCompleted());
}

TEST_F(TaskTest, YieldResumesOnTheNextStepOnly) {
  Task<int> task = AfterFrame(5);
  EXPECT_FALSE(task.IsCompleted());
  Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 5);
}

TEST_F(TaskTest, DelayCompletesOnTheFirstFrameThatReachesItsTime) {
  struct Case {
    double timeScale;
    bool unscaled;
    std::int64_t frame;
  };
  // 250 ms at 60 fps is frame 15; at half speed game time reaches it at frame 30.
  for (const Case c : {Case{1.0, false, 15}, Case{0.5, false, 30}, Case{0.5, true, 15}, Case{2.0, false, 8}}) {
    Time::SetTimeScale(c.timeScale);
    const std::int64_t start = Time::frameCount();
    // At 60 frames a second, scale 2.0 adds 1/30 s of game time per frame: 0.25 s takes 7.5
    // frames, so the wait ends at frame 8. The unscaled case ignores the 0.5 and stays at 15.
    Task<void> delay = Delay(250, c.unscaled);
    EXPECT_EQ(FrameWhenDone(delay) - start, c.frame) << "scale " << c.timeScale << " unscaled " << c.unscaled;
  }
}

TEST_F(TaskTest, DelayFrameCompletesOnTheNthFollowingFrame) {
  RunFrames(4);
  Task<void> wait = DelayFrame(3);
  EXPECT_EQ(FrameWhenDone(wait), 4 + 3);
  EXPECT_TRUE(DelayFrame(0).IsCompleted());
}

TEST_F(TaskTest, WaitUntilPollsEachFrameAndChecksAtOnce) {
  int counter = 0;
  Task<void> wait = WaitUntil([&] { return counter >= 3; });
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(wait.IsCompleted());
    ++counter;
    Step();
  }
  EXPECT_TRUE(wait.IsCompleted());
  EXPECT_TRUE(WaitUntil([] { return true; }).IsCompleted());
  EXPECT_TRUE(WaitWhile([] { return false; }).IsCompleted());
}

TEST_F(TaskTest, AWaitUntilPredicateHoldingSharedStateKeepsItUntilTheWaitEnds) {
  auto count = std::make_shared<int>(0);
  const std::weak_ptr<int> watched = count;
  // The predicate counts its own calls and, after the reset below, holds the remaining strong
  // reference, so watched expires only if the ended wait lets go of it.
  Task<void> wait = WaitUntil([count] { return ++*count >= 3; });
  count.reset();
  RunFrames(5);
  EXPECT_TRUE(wait.IsCompleted());
  EXPECT_TRUE(watched.expired()) << "released once, when the wait ended";
}

TEST_F(TaskTest, WhenAllCompletesAfterTheLastAndGathersResults) {
  // Immediate(2) finishes first, yet results are read in input order, giving 1, 2, 3; one Step
  // ends both other tasks.
  Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{AfterFrame(1), Immediate(2), AfterFrame(3)});
  EXPECT_FALSE(all.IsCompleted());
  Step();
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

  // Starts at frame 1, which the check takes off again: 100 ms is 6 frames of 1/60 s, so the task
  // ends at frame 7.
  Task<void> mixed = WhenAll(Delay(100), DelayFrame(2));
  EXPECT_EQ(FrameWhenDone(mixed) - 1, 6) << "100 ms ends at the 6th frame, after the 2-frame wait";
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompleted());
}

TEST_F(TaskTest, WhenAnyGivesTheIndexOfTheFirstToComplete) {
  // At 60 frames a second these need 60, 2 and 3 frames, so index 1 wins.
  Task<std::size_t> any = WhenAny(Delay(1000), DelayFrame(2), Delay(50));
  FrameWhenDone(any);
  EXPECT_EQ(any.Result(), 1u);
}

TEST_F(TaskTest, FailureReachesTheAwaiterThroughEveryLayer) {
  auto outer = []() -> Task<std::string> {
    try {
      co_await Fails(true);
    } catch (const std::runtime_error& e) {
      co_return std::string("caught ") + e.what();
    }
    co_return "missed";
  }();
  FrameWhenDone(outer);
  EXPECT_EQ(outer.Result(), "caught boom");

  // Delay(10000) is still pending after the single Step, so a WhenAll that waited for it would not
  // be faulted yet.
  Task<void> all = WhenAll(Fails(true), Delay(10000));
  Step();
  ASSERT_TRUE(all.IsFaulted()) << "WhenAll fails with the first failure, without waiting for the rest";
  EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST_F(TaskTest, ForgottenFailureIsLoggedAndNothingElseStops) {
  Fails(true).Forget();
  Task<int> other = AfterFrame(9);
  Step();
  EXPECT_EQ(other.Result(), 9);
  EXPECT_TRUE(log.Contains("Exception: boom"));
  RunFrames(2);
  EXPECT_EQ(log.Count("Exception: boom"), 1);
}

TEST_F(TaskTest, CancellationEndsAWaitOnTheNextPass) {
  CancellationTokenSource source;
  Task<void> delay = Delay(10000, false, source.Token());
  Step();
  source.Cancel();
  EXPECT_FALSE(delay.IsCompleted()) << "cancellation is delivered by the loop";
  Step();
  ASSERT_TRUE(delay.IsCompleted());
  EXPECT_TRUE(delay.IsCanceled());
  EXPECT_THROW(delay.Result(), OperationCanceledException);
  EXPECT_FALSE(log.ContainsPart("canceled")) << "an observed cancellation is not logged";

  CancellationTokenSource timeout;
  const std::int64_t start = Time::frameCount();
  timeout.CancelAfter(100);
  // 100 ms is 6 frames. The cancel comes during that pass, after it took its list of cancelled
  // waits, so the wait resumes one pass later, at 7.
  Task<void> wait = WaitUntil([] { return false; }, timeout.Token());
  EXPECT_EQ(FrameWhenDone(wait) - start, 6 + 1) << "the time-out fires at 100 ms, the wait ends on the next pass";
  EXPECT_TRUE(wait.IsCanceled());
}

TEST_F(TaskTest, CompletionSourceResumesItsAwaiters) {
  CompletionSource<int> source;
  int seen = 0;
  // Both helpers copy the source but share its state, and both are suspended before it completes;
  // TrySetResult then resumes them in turn, so the values are there without a Step.
  Task<void> waiter = StoreWhenDone(source, &seen);
  Task<int> second = Doubled(source);
  EXPECT_TRUE(source.TrySetResult(21));
  EXPECT_FALSE(source.TrySetResult(1));
  EXPECT_EQ(seen, 21);
  EXPECT_EQ(second.Result(), 42);
  EXPECT_TRUE(waiter.IsCompleted());
}

TEST_F(TaskTest, WorkPostedFromAWorkerRunsInTheNextStep) {
  CompletionSource<int> source;
  // Fetched on the main thread and copied into the worker, which only posts. The join makes sure
  // the post has happened, so the next check shows that posting alone runs nothing.
  auto queue = MainQueue::Current();
  std::thread worker([queue, &source] { queue->Post([&source] { source.TrySetResult(4); }); });
  worker.join();
  EXPECT_FALSE(source.IsCompleted());
  Step();
  EXPECT_EQ(source.task().Result(), 4);
}

// A plain TEST, since it must end the engine's life itself; the source is declared outside the
// block so that it outlives the engine and can complete afterwards.
TEST(TaskTeardown, SuspendedFramesGoWithTheEngine) {
  CompletionSource<void> never;
  {
    Engine engine;
    Task<void> waiting = MustNotResume(never);
    Delay(5000).Forget();
    EXPECT_GT(detail::LiveFrameCount(), 0u);
  }
  EXPECT_EQ(detail::LiveFrameCount(), 0u);
  never.TrySetResult();  // its awaiter's frame is gone: nothing resumes
}

TEST_F(TaskTest, MemberCoroutineOfADestroyedComponentIsCanceledNotResumed) {
  enum class Gone { No, Component, GameObject };
  struct Case {
    const char* name;
    bool onFrame;  // woken by the loop, else by a completion source
    Gone gone;
    const char* seen;
  };
  const Case cases[] = {
      {"alive, woken by a completion", false, Gone::No, "done"},
      {"alive, woken by the loop", true, Gone::No, "done"},
      {"component destroyed, woken by a completion", false, Gone::Component, "canceled"},
      {"component destroyed, woken by the loop", true, Gone::Component, "canceled"},
      {"object destroyed, woken by a completion", false, Gone::GameObject, "canceled"},
      {"object destroyed, woken by the loop", true, Gone::GameObject, "canceled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t framesBefore = detail::LiveFrameCount();
    GameObject* object = GameObject::Create("Worker");
    auto* worker = object->AddComponent<Worker>();
    CompletionSource<void> gate;
    int resumed = 0;
    Task<void> inner = c.onFrame ? worker->AwaitFrame(&resumed) : worker->AwaitGate(gate, &resumed);
    std::string seen;
    Task<void> outer = Observe(inner, &seen);
    if (c.gone == Gone::Component) DestroyImmediate(worker);
    if (c.gone == Gone::GameObject) DestroyImmediate(object);

    // Both wake-ups run in each case, and the one that does not apply does nothing: with onFrame
    // no one awaits the gate, otherwise the wait is over before Step. When the component is gone,
    // waking destroys the inner frame and completes its state with OperationCanceledException,
    // which resumes outer into its catch.
    gate.TrySetResult();
    Step();

    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(inner.IsCanceled(), c.gone != Gone::No);
    EXPECT_EQ(resumed, c.gone == Gone::No ? 1 : 0) << "the body never runs on without its component";
    EXPECT_EQ(detail::LiveFrameCount(), framesBefore) << "a canceled frame is freed";
    if (c.gone == Gone::No) DestroyImmediate(object);
  }
  EXPECT_FALSE(log.ContainsPart("canceled")) << "an observed cancellation is not logged";
}
