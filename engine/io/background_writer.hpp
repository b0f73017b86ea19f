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
// A batch (WriteBatch, below) makes several writes one commit: the writes
// asked while it is open are held, then queued as one job when the outermost
// batch closes (a batch opened inside another joins it). The job writes every
// file's temp, then the journal (its rename is the commit point), then renames
// (commit.hpp), so a kill at any instant leaves all of them or none; a batch
// of one file is a plain write. Within a batch the last write of a file wins
// too; a read or Drain inside an open batch does not see its writes yet, so a
// batch stays within one step of code (never across an await). Reads queued
// after a batch wait for it like for any write. A failed write in a batch
// fails the files not yet committed, each callback hearing of its own file.
// Test hook: StopAfterBatchStep(n) makes the writer behave as a killed process
// right after step n of the batches that follow (steps counted from 0 across
// batches: each temp written, the journal written, each rename): what is left
// of the batch and every later write are dropped, until ClearStop.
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
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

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

  // Holds the writes that follow for one commit; see WriteBatch.
  void OpenBatch(const std::filesystem::path& journalFolder);
  void CloseBatch();

  // Blocks until every queued job is done (a suspended writer is resumed first).
  // Callbacks are posted by then, not yet run.
  void Drain();
  // Jobs waiting or running.
  std::size_t Pending() const;
  // Holds queued jobs back until Resume; for shutdown ordering and tests.
  void Suspend();
  void Resume();

  void StopAfterBatchStep(std::size_t step);
  void ClearStop();
  // True once a stop set by StopAfterBatchStep was reached.
  bool Stopped() const;

 private:
  struct FileWrite;
  struct Job;
  void Enqueue(std::shared_ptr<Job> job);
  void Run();
  void RunBatch(Job& job);
  // Counts a finished batch step; true when the test hook stops the writer there.
  bool StepDone();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::unordered_map<std::string, std::shared_ptr<Job>> queuedWrites_;
  bool busy_ = false;
  bool suspended_ = false;
  bool stopping_ = false;
  int batchDepth_ = 0;
  std::shared_ptr<Job> openBatch_;
  std::optional<std::size_t> stopAfter_;
  std::size_t stepsDone_ = 0;
  bool stopped_ = false;
  std::thread worker_;
};

// The scope of one commit: saves made while it lives land together.
//   { engine::WriteBatch commit(engine::BackgroundWriter::Shared(), folder); a.Save(); b.Save(); }
class WriteBatch {
 public:
  WriteBatch(BackgroundWriter& writer, const std::filesystem::path& journalFolder) : writer_(&writer) {
    writer_->OpenBatch(journalFolder);
  }
  ~WriteBatch() {
    if (writer_) writer_->CloseBatch();
  }
  WriteBatch(WriteBatch&& other) noexcept : writer_(std::exchange(other.writer_, nullptr)) {}
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;
  WriteBatch& operator=(WriteBatch&&) = delete;

 private:
  BackgroundWriter* writer_;
};

// The whole file, read on the shared writer's thread behind the writes queued
// before it; resumes in a later Step. With no engine running it reads at once.
Task<ReadResult<Bytes>> ReadFileBytesAsync(std::filesystem::path path);

}  // namespace engine
