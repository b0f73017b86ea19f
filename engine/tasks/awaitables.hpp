#pragma once
// Waits on the loop, each a Task<void> ended by the scheduler in step 5 of a
// later Step (step 6 for the end of the frame). A cancelled token ends the wait
// with OperationCanceledException on the next pass.
//   Delay(ms)            the first frame whose game time has reached start + ms
//   Delay(ms, true)      the same in unscaled time
//   DelayFrame(n)        the n-th following frame (n <= 0: at once)
//   Yield(), NextFrame() the next frame
//   WaitUntil(pred)      the first pass on which pred() is true (at once if it
//                        already is); WaitWhile(pred) the opposite
//   WaitForEndOfFrame()  step 6 of this frame (or of the next Step when
//                        called outside the loop)

#include <functional>

#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"

namespace engine {

Task<void> Delay(double milliseconds, bool ignoreTimeScale = false, CancellationToken token = {});
Task<void> DelayFrame(int frames, CancellationToken token = {});
Task<void> Yield(CancellationToken token = {});
Task<void> NextFrame(CancellationToken token = {});
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
Task<void> WaitForEndOfFrame(CancellationToken token = {});

}  // namespace engine
