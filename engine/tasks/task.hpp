#pragma once
// Task<T>: the awaitable result of a long operation, a C++20 coroutine that
// runs on the main thread and is resumed only by the loop (or by whatever it
// awaits completing). It starts eagerly: calling a Task-returning function runs
// its body up to the first suspension. Work that completes without suspending
// leaves the task already completed, so awaiting it does not suspend either.
// A failure (exception) inside the body is kept and rethrown to every awaiter.
//
// Ownership: the coroutine frame owns itself and is freed when the body ends;
// Task values are cheap shared handles on the result and may be copied and
// awaited more than once. Dropping every Task value does not stop the work.
// A failure that no one observes (await, Result, Error) is logged when the
// last reference goes, so `Forget()` is "run on; log a failure".
// Frames still suspended when the Engine is destroyed are destroyed with it.
//
// A member coroutine of a component is bound to that component (the promise
// sees `*this`). When something it awaits completes after the component has
// been destroyed, the frame is not resumed: it is destroyed in place and its
// task ends as cancelled (OperationCanceledException), so no body ever runs on
// with a freed `this`, and its awaiters see the cancellation.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {

class TaskStateBase;

// What the loop keeps of each live frame: its task's state, to end it as
// cancelled, and the alive flag of the component it is bound to (none for a
// free coroutine).
struct FrameRecord {
  std::shared_ptr<TaskStateBase> state;
  std::shared_ptr<bool> ownerAlive;
  bool OwnerGone() const { return ownerAlive != nullptr && !*ownerAlive; }
};

// Frames alive right now. A continuation is resumed only while its frame is
// alive, so a completion arriving after the engine has torn frames down is
// dropped instead of resuming freed memory.
void RegisterFrame(void* frame, FrameRecord* record);
void UnregisterFrame(void* frame);
bool IsFrameAlive(void* frame);
void DestroyAllFrames();
std::size_t LiveFrameCount();

// Resume `handle` if its frame is still alive; a frame whose component has
// gone is cancelled instead. AliveOrNoop is the same for symmetric transfer:
// the frame to resume, or noop.
void ResumeIfAlive(std::coroutine_handle<> handle);
std::coroutine_handle<> AliveOrNoop(std::coroutine_handle<> handle);

class TaskStateBase {
 public:
  virtual ~TaskStateBase();
  bool IsDone() const { return done_; }
  bool IsFaulted() const { return done_ && error_ != nullptr; }
  bool IsCanceled() const;
  void AddContinuation(std::coroutine_handle<> h) { continuations_.push_back(h); }
  void SetError(std::exception_ptr e) { error_ = std::move(e); }
  std::exception_ptr ObserveError() {
    observed_ = true;
    return error_;
  }
  void RethrowIfFaulted() {
    observed_ = true;
    if (error_) std::rethrow_exception(error_);
  }
  // Marks completion and resumes every awaiter but the last, which is handed
  // back for symmetric transfer (noop when none).
  std::coroutine_handle<> CompleteAndTakeLast();
  // Marks completion and resumes every awaiter.
  void Complete() { ResumeIfAlive(CompleteAndTakeLast()); }

 private:
  bool done_ = false;
  bool observed_ = false;
  std::exception_ptr error_;
  std::vector<std::coroutine_handle<>> continuations_;
};

template <typename T>
class TaskState : public TaskStateBase {
 public:
  void SetValue(T value) { value_.emplace(std::move(value)); }
  T Value() {
    RethrowIfFaulted();
    return *value_;
  }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  void Value() { RethrowIfFaulted(); }
};

}  // namespace detail

template <typename T = void>
class Task;

namespace detail {

template <typename T>
class PromiseBase {
 public:
  PromiseBase() : state_(std::make_shared<TaskState<T>>()) { record_.state = state_; }

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
      // Keep the state; the frame (and this awaiter inside it) goes now.
      std::shared_ptr<TaskState<T>> state = frame.promise().state_;
      frame.destroy();
      return state->CompleteAndTakeLast();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() { state_->SetError(std::current_exception()); }

  std::shared_ptr<TaskState<T>> state_;
  FrameRecord record_;
};

template <typename T>
class Promise : public PromiseBase<T> {
 public:
  Task<T> get_return_object();
  template <typename U>
  void return_value(U&& value) {
    this->state_->SetValue(T(std::forward<U>(value)));
  }
};

template <>
class Promise<void> : public PromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() {}
};

// The first argument of a component's member coroutine: the component. (g++
// hands the implicit object over as a reference type; a lambda's closure is
// still incomplete inside its own body and reads as "not a component".)
template <typename Self>
concept ComponentSelf = requires { sizeof(std::remove_cvref_t<Self>); } &&
                        std::is_base_of_v<Component, std::remove_cvref_t<Self>>;

// Registers the frame for the engine's teardown; one per coroutine.
template <typename P>
struct FrameGuard {
  static void* Address(P& promise) { return std::coroutine_handle<P>::from_promise(promise).address(); }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
 public:
  using value_type = T;

  struct promise_type : detail::Promise<T> {
    promise_type() { detail::RegisterFrame(detail::FrameGuard<promise_type>::Address(*this), &this->record_); }
    // A member coroutine of a component: bound to it.
    template <typename Self, typename... Args>
      requires detail::ComponentSelf<Self>
    explicit promise_type(Self& self, Args&&...) : promise_type() {
      this->record_.ownerAlive = self.AliveFlag();
    }
    ~promise_type() { detail::UnregisterFrame(detail::FrameGuard<promise_type>::Address(*this)); }
  };

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ == nullptr || state_->IsDone(); }
  bool IsFaulted() const { return state_ != nullptr && state_->IsFaulted(); }
  bool IsCanceled() const { return state_ != nullptr && state_->IsCanceled(); }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }

  // The failure of a completed task (marks it observed); null when none.
  std::exception_ptr Error() const { return state_ ? state_->ObserveError() : nullptr; }
  // The result of a completed task; rethrows its failure. Calling it on a
  // task still running is a programming error.
  T Result() const {
    if (!IsCompleted()) throw std::logic_error("Task::Result on a task that is still running");
    if constexpr (std::is_void_v<T>) {
      if (state_) state_->Value();
    } else {
      return state_->Value();
    }
  }

  // Lets the work run on with no one awaiting it; a failure is logged.
  void Forget() { state_.reset(); }

  bool await_ready() const noexcept { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> awaiter) const { state_->AddContinuation(awaiter); }
  T await_resume() const {
    if constexpr (std::is_void_v<T>) {
      if (state_) state_->Value();
    } else {
      return state_->Value();
    }
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

template <typename T>
Task<T> detail::Promise<T>::get_return_object() {
  return Task<T>(this->state_);
}
inline Task<void> detail::Promise<void>::get_return_object() { return Task<void>(this->state_); }

// Already-completed tasks.
inline Task<void> CompletedTask() {
  auto state = std::make_shared<detail::TaskState<void>>();
  state->Complete();
  return Task<void>(state);
}
template <typename T>
Task<T> FromResult(T value) {
  auto state = std::make_shared<detail::TaskState<T>>();
  state->SetValue(std::move(value));
  state->Complete();
  return Task<T>(state);
}
template <typename T = void>
Task<T> FromException(std::exception_ptr error) {
  auto state = std::make_shared<detail::TaskState<T>>();
  state->SetError(std::move(error));
  state->Complete();
  return Task<T>(state);
}

}  // namespace engine
