/*
 * Runs registered callbacks once when a shared state is cancelled, directly or by a timer. Tokens
 * and sources own that state; a registration holds it weakly and removes its callback by id.
 */
#include "engine/tasks/cancellation.hpp"

#include <algorithm>

#include "engine/tasks/scheduler.hpp"

namespace engine {

void detail::CancellationState::Cancel() {
  if (canceled) return;
  // Set before the callbacks run, so a nested Cancel returns at once and a Register made inside a
  // callback runs immediately.
  canceled = true;
  // Moved out first, because a callback may dispose a registration and so change the member list
  // during the loop.
  auto pending = std::move(callbacks);
  callbacks.clear();
  for (auto& [id, callback] : pending) callback();
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    // The callback held so far is unregistered first; overwriting the id would leave it registered
    // with no owner.
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CancellationRegistration::Dispose() {
  if (auto state = state_.lock()) {
    auto& list = state->callbacks;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == id_; }),
               list.end());
  }
  state_.reset();
  id_ = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (state_ == nullptr) return {};
  if (state_->canceled) {
    callback();
    return {};
  }
  const std::uint64_t id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration(state_, id);
}

void CancellationTokenSource::CancelAfter(double ms, bool unscaled) {
  // A weak pointer, so a running timer does not keep the state alive after its source and tokens
  // are gone.
  std::weak_ptr<detail::CancellationState> weak = state_;
  Scheduler::Current().After(ms, unscaled, [weak] {
    if (auto state = weak.lock()) state->Cancel();
  });
}

}  // namespace engine
