#pragma once
// Cancellation: a CancellationTokenSource cancels its tokens, at once or after
// a time-out in game time (or unscaled time); awaitables that take a token end
// with OperationCanceledException on the loop's next pass once it is cancelled.
// Callbacks registered on a token run inside Cancel(), in registration order;
// a Registration unregisters when it goes.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/task.hpp"

namespace engine {

namespace detail {
struct CancellationState {
  bool canceled = false;
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  void Cancel();
};
}  // namespace detail

class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Dispose(); }
  void Dispose();

 private:
  std::weak_ptr<detail::CancellationState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;  // never cancelled
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
  static CancellationToken None() { return {}; }

  bool CanBeCanceled() const { return state_ != nullptr; }
  bool IsCancellationRequested() const { return state_ != nullptr && state_->canceled; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }
  // Runs `callback` when cancelled (at once when it already is).
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}
  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->canceled; }
  void Cancel() { state_->Cancel(); }
  // Cancels after `ms` of game time (unscaled when asked), counted by the loop.
  void CancelAfter(double ms, bool unscaled = false);

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
