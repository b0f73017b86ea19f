#pragma once
// CompletionSource<T>: a task completed by hand, once. Its awaiters resume
// inside the Try* call that completes it (on the loop when that call comes
// from a posted completion). Later Try* calls return false and change nothing.

#include "engine/tasks/task.hpp"

namespace engine {

template <typename T = void>
class CompletionSource {
 public:
  CompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> task() const { return Task<T>(state_); }
  bool IsCompleted() const { return state_->IsDone(); }

  template <typename U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    if (state_->IsDone()) return false;
    state_->SetValue(std::move(value));
    state_->Complete();
    return true;
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    if (state_->IsDone()) return false;
    state_->Complete();
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (state_->IsDone()) return false;
    state_->SetError(std::move(error));
    state_->Complete();
    return true;
  }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
