#pragma once
// The background writer: one worker thread that writes whole files atomically
// (files.hpp) off the main thread, and reads them, in request order. There is
// one writer per file and the last request wins: a write still queued for a
// file is replaced in place by a newer one for that file, so a burst of saves
// costs one write and the file always holds one complete version. A read is
// queued behind the writes asked before it, so it sees them.
// A failed write is logged as an error. Callbacks are posted to the main queue
// of the engine running when the request was made and run in a later Step;
// with no engine running they are dropped (the write itself still happens).
// The callback of a replaced write reports the write that replaced it.
// Leaves out: priorities, retries, cancelling a queued job.
// Ownership: the writer keeps copies of the bytes until they are written;
// Shared() lives for the whole run and drains on exit. Thread-safe.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/io/files.hpp"
#include "engine/tasks/task.hpp"

namespace engine {

class BackgroundWriter {
 public:
  using WriteCallback = std::function<void(const WriteResult&)>;
  using ReadCallback = std::function<void(ReadResult<Bytes>)>;

  BackgroundWriter() = default;
  // Writes everything still queued, then stops the worker.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // The writer the engine's own modules share.
  static BackgroundWriter& Shared();

  void Write(std::filesystem::path path, Bytes bytes, WriteCallback onDone = {});
  void Write(std::filesystem::path path, std::string_view text, WriteCallback onDone = {});
  void Read(std::filesystem::path path, ReadCallback onDone);

  // Blocks until every queued job is done (a suspended writer is resumed first).
  // Callbacks are posted by then, not yet run.
  void Drain();
  // Jobs waiting or running.
  std::size_t Pending() const;
  // Holds queued jobs back until Resume; for shutdown ordering and tests.
  void Suspend();
  void Resume();

 private:
  struct Job;
  void Enqueue(std::shared_ptr<Job> job);
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::unordered_map<std::string, std::shared_ptr<Job>> queuedWrites_;
  bool busy_ = false;
  bool suspended_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

// The whole file, read on the shared writer's thread behind the writes queued
// before it; resumes in a later Step. With no engine running it reads at once.
Task<ReadResult<Bytes>> ReadFileBytesAsync(std::filesystem::path path);

}  // namespace engine
