#pragma once
// The way back to the main thread. A worker (record-file writer, HTTP) posts a
// function; the loop runs it in step 5 of its next Step, in posting order.
// Each Engine owns one queue; a worker keeps the shared_ptr it was given, so a
// post after the engine has gone is dropped instead of running against a dead
// world. Thread-safe.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
 public:
  // Queue `work` for the main thread. Returns false (and drops it) once closed.
  bool Post(std::function<void()> work);
  // Run everything posted so far (main thread). Work posted while running waits
  // for the next call. Returns how many ran.
  std::size_t RunPending();
  bool HasPending() const;
  void Close();

  // The queue of the running engine (empty when no engine exists).
  static std::shared_ptr<MainQueue> Current();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  bool closed_ = false;
};

}  // namespace engine
