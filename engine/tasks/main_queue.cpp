/*
 * Worker threads append functions under a mutex, and the main thread takes the whole list in one
 * swap and runs it in posting order.
 */
#include "engine/tasks/main_queue.hpp"

#include "engine/core/engine.hpp"

namespace engine {

bool MainQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  if (closed_) return false;
  pending_.push_back(std::move(work));
  return true;
}

std::size_t MainQueue::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  // The lock is already released here, so work that itself calls Post or Close does not deadlock
  // on the mutex.
  for (auto& work : batch) work();
  return batch.size();
}

bool MainQueue::HasPending() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty();
}

void MainQueue::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  pending_.clear();
}

std::shared_ptr<MainQueue> MainQueue::Current() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->Queue() : nullptr;
}

}  // namespace engine
