#include "engine/tasks/task.hpp"

#include <unordered_map>

#include "engine/core/log.hpp"

namespace engine::detail {
namespace {

std::unordered_map<void*, FrameRecord*>& Frames() {
  static std::unordered_map<void*, FrameRecord*> frames;
  return frames;
}

// The frame's component has gone: its body must not run on. Destroying the
// frame ends its locals; its task then ends as cancelled for its awaiters.
void Cancel(std::coroutine_handle<> handle, const FrameRecord& record) {
  const std::shared_ptr<TaskStateBase> state = record.state;
  handle.destroy();
  state->SetError(std::make_exception_ptr(OperationCanceledException()));
  state->Complete();
}

}  // namespace

void RegisterFrame(void* frame, FrameRecord* record) { Frames()[frame] = record; }
void UnregisterFrame(void* frame) { Frames().erase(frame); }
bool IsFrameAlive(void* frame) { return Frames().count(frame) != 0; }
std::size_t LiveFrameCount() { return Frames().size(); }

void DestroyAllFrames() {
  // Destroying a frame can release the last reference to another task's state,
  // never another frame, so a snapshot is safe to walk.
  while (!Frames().empty()) {
    void* frame = Frames().begin()->first;
    Frames().erase(Frames().begin());
    std::coroutine_handle<>::from_address(frame).destroy();
  }
}

std::coroutine_handle<> AliveOrNoop(std::coroutine_handle<> handle) {
  if (!handle) return std::noop_coroutine();
  const auto found = Frames().find(handle.address());
  if (found == Frames().end()) return std::noop_coroutine();
  if (!found->second->OwnerGone()) return handle;
  Cancel(handle, *found->second);
  return std::noop_coroutine();
}

void ResumeIfAlive(std::coroutine_handle<> handle) { AliveOrNoop(handle).resume(); }

TaskStateBase::~TaskStateBase() {
  // A cancelled forgotten task is an expected end, not a failure.
  if (error_ != nullptr && !observed_ && !IsCanceled()) Log::Exception(error_);
}

bool TaskStateBase::IsCanceled() const {
  if (!done_ || error_ == nullptr) return false;
  try {
    std::rethrow_exception(error_);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

std::coroutine_handle<> TaskStateBase::CompleteAndTakeLast() {
  done_ = true;
  if (continuations_.empty()) return std::noop_coroutine();
  std::vector<std::coroutine_handle<>> waiting;
  waiting.swap(continuations_);
  for (std::size_t i = 0; i + 1 < waiting.size(); ++i) ResumeIfAlive(waiting[i]);
  return AliveOrNoop(waiting.back());
}

}  // namespace engine::detail
