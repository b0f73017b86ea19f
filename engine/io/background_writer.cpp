/*
 * Turns write, read and batch requests into jobs and runs them one at a time on a worker thread
 * that the first job starts. The mutex guards the queue, the open batch and the flags, and Run
 * releases it while it touches files. queuedWrites_ finds a waiting write by its normalised path,
 * so Enqueue can merge into it, and its entry goes in the same locked section that takes the job
 * off the queue. Results travel back through the MainQueue that was current at the request.
 */
#include "engine/io/background_writer.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/io/commit.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tasks/main_queue.hpp"

namespace engine {

// The path is what gets written, the key serves for comparing. Each callback keeps its own queue,
// because merged requests need not come from the same one.
struct BackgroundWriter::FileWrite {
  std::filesystem::path path;
  std::string key;
  Bytes bytes;
  std::vector<std::pair<std::shared_ptr<MainQueue>, WriteCallback>> callbacks;
};

// The kind decides which fields count. A read leaves file.key empty, since reads are never merged
// or looked up.
struct BackgroundWriter::Job {
  enum class Kind { Read, Write, Batch };
  Kind kind = Kind::Write;
  FileWrite file;                  // a read's path, or the write
  std::vector<FileWrite> batch;    // a batch's files, in first-write order
  std::filesystem::path journalFolder;
  std::shared_ptr<MainQueue> readQueue;
  ReadCallback readCallback;
};

namespace {
// Gives "sub/../a.dat" and "a.dat" one key without needing "sub" to exist. Links are not resolved,
// and a relative path is fixed against the working folder of the moment.
std::string KeyOf(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return (ec ? path : absolute).lexically_normal().string();
}

// Moves the callbacks out, so each is posted at most once, and gives each closure its own copy of
// the result. The queues are never null, as Write stores a callback only together with one.
void Report(std::vector<std::pair<std::shared_ptr<MainQueue>, BackgroundWriter::WriteCallback>>& callbacks,
            const WriteResult& result) {
  for (auto& [queue, callback] : callbacks) {
    queue->Post([callback = std::move(callback), result] { callback(result); });
  }
}
}  // namespace

BackgroundWriter::~BackgroundWriter() {
  Drain();
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the worker cannot check its condition, miss the change and then
    // sleep through the notify.
    stopping_ = true;
  }
  wake_.notify_all();
  // Not joinable when no job was ever queued, as the thread was then never started.
  if (worker_.joinable()) worker_.join();
}

BackgroundWriter& BackgroundWriter::Shared() {
  static BackgroundWriter writer;
  return writer;
}

void BackgroundWriter::Write(std::filesystem::path path, Bytes bytes, WriteCallback onDone) {
  // Looked up on the calling thread at the time of the request; the worker could not tell later
  // which queue was meant.
  std::shared_ptr<MainQueue> queue = onDone ? MainQueue::Current() : nullptr;
  FileWrite file{std::move(path), {}, std::move(bytes), {}};
  file.key = KeyOf(file.path);
  if (onDone && queue) file.callbacks.emplace_back(std::move(queue), std::move(onDone));
  {
    std::lock_guard lock(mutex_);
    // The batch belongs to the writer, not to a thread, so a write from another thread joins it
    // too.
    if (batchDepth_ > 0) {
      for (FileWrite& held : openBatch_->batch) {
        if (held.key != file.key) continue;
        // A repeated file keeps its first place in the batch and gathers the callbacks of both
        // writes.
        held.bytes = std::move(file.bytes);
        for (auto& callback : file.callbacks) held.callbacks.push_back(std::move(callback));
        return;
      }
      openBatch_->batch.push_back(std::move(file));
      return;
    }
  }
  // The lock above has ended by now, which Enqueue needs: it takes the same mutex, and that is not
  // recursive.
  auto job = std::make_shared<Job>();
  job->file = std::move(file);
  Enqueue(std::move(job));
}

void BackgroundWriter::Write(std::filesystem::path path, std::string_view text, WriteCallback onDone) {
  Write(std::move(path), Bytes(text.begin(), text.end()), std::move(onDone));
}

void BackgroundWriter::Read(std::filesystem::path path, ReadCallback onDone) {
  auto job = std::make_shared<Job>();
  job->kind = Job::Kind::Read;
  job->file.path = std::move(path);
  job->readQueue = MainQueue::Current();
  job->readCallback = std::move(onDone);
  Enqueue(std::move(job));
}

void BackgroundWriter::OpenBatch(const std::filesystem::path& journalFolder) {
  std::lock_guard lock(mutex_);
  // Only the outermost call sets the journal folder; the folder given to an inner batch is
  // ignored.
  if (batchDepth_++ > 0) return;
  openBatch_ = std::make_shared<Job>();
  openBatch_->kind = Job::Kind::Batch;
  openBatch_->journalFolder = journalFolder;
}

void BackgroundWriter::CloseBatch() {
  std::shared_ptr<Job> job;
  {
    std::lock_guard lock(mutex_);
    // A close without an open changes nothing. With two open, the first close takes the depth from
    // 2 to 1 and returns, and the second reaches 0 and hands over the job.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    job = std::move(openBatch_);
  }
  if (job->batch.empty()) return;
  // One file is already atomic through its own rename, so it needs no journal and can merge with a
  // queued write like any other.
  if (job->batch.size() == 1) {
    job->kind = Job::Kind::Write;
    job->file = std::move(job->batch.front());
    job->batch.clear();
  }
  Enqueue(std::move(job));
}

void BackgroundWriter::Enqueue(std::shared_ptr<Job> job) {
  {
    std::lock_guard lock(mutex_);
    if (job->kind == Job::Kind::Write) {
      // A queued write of the file takes the newer bytes in its place.
      if (auto it = queuedWrites_.find(job->file.key); it != queuedWrites_.end()) {
        // The waiting job keeps its place in the queue, so it may now carry bytes asked for after
        // a read that stands behind it.
        it->second->file.bytes = std::move(job->file.bytes);
        for (auto& callback : job->file.callbacks) it->second->file.callbacks.push_back(std::move(callback));
        return;
      }
      queuedWrites_[job->file.key] = job;
    } else if (job->kind == Job::Kind::Batch) {
      // A write queued before the batch must not take bytes newer than the batch's.
      for (const FileWrite& file : job->batch) queuedWrites_.erase(file.key);
    }
    queue_.push_back(std::move(job));
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

bool BackgroundWriter::StepDone() {
  std::lock_guard lock(mutex_);
  if (!stopAfter_) return false;
  // Compares before counting, so 0 stops at the first step; with 2, the calls at counts 0 and 1
  // pass and the third stops.
  if (stepsDone_++ == *stopAfter_) stopped_ = true;
  return stopped_;
}

// The order makes the commit: temps, journal, renames, folder syncs, then removal of the journal.
// A return after StepDone leaves the disk as it is at that point and reports to no further
// callback.
void BackgroundWriter::RunBatch(Job& job) {
  std::vector<CommitEntry> entries;
  // Called only before a target has been replaced, so removing the temps written so far undoes the
  // batch.
  auto failAll = [&](const std::string& error) {
    Log::Error("Background write failed: " + error);
    for (const CommitEntry& entry : entries) {
      std::error_code ec;
      std::filesystem::remove(entry.temp, ec);
    }
    for (FileWrite& file : job.batch) Report(file.callbacks, WriteResult{error});
  };
  for (const FileWrite& file : job.batch) {
    const TempFile temp = WriteTempFile(file.path, file.bytes);
    if (!temp.Ok()) return failAll(temp.error);
    entries.push_back({temp.temp, file.path});
    if (StepDone()) return;
  }
  const std::filesystem::path journal = CommitJournalPath(job.journalFolder);
  if (const WriteResult written = WriteCommitJournal(journal, entries); !written.Ok()) return failAll(written.error);
  if (StepDone()) return;
  std::vector<std::filesystem::path> folders;
  // Past the journal nothing is undone: a failed rename is reported for its own file and the loop
  // goes on. entries[i] matches batch[i] because both follow the same order and a failed temp has
  // already returned.
  for (std::size_t i = 0; i < job.batch.size(); ++i) {
    const WriteResult result = ReplaceWithTemp(entries[i].temp, entries[i].target);
    if (!result.Ok()) Log::Error("Background write failed: " + result.error);
    Report(job.batch[i].callbacks, result);
    const std::filesystem::path folder = entries[i].target.parent_path();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    if (StepDone()) return;
  }
  // The renames must be on disk before the journal goes; otherwise a power loss could take away
  // both a rename and the record needed to repeat it.
  for (const auto& folder : folders) SyncFolder(folder);
  std::error_code ec;
  std::filesystem::remove(journal, ec);
  SyncFolder(job.journalFolder);
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || (!suspended_ && !queue_.empty()); });
    // On stopping, jobs still queued are run first unless the writer is suspended; the thread ends
    // once none can be taken.
    if (queue_.empty() || suspended_) {
      if (stopping_) return;
      continue;
    }
    std::shared_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    // From here on a new write of this file gets a job of its own, instead of changing bytes that
    // are being written without the lock.
    if (job->kind == Job::Kind::Write) queuedWrites_.erase(job->file.key);
    // A stopped writer stands for a killed process: its writes never happen.
    const bool dropped = stopped_ && job->kind != Job::Kind::Read;
    // Set before unlocking, because the job is no longer in the queue and Drain and Pending would
    // otherwise miss it.
    busy_ = true;
    lock.unlock();

    if (!dropped) {
      if (job->kind == Job::Kind::Read) {
        ReadResult<Bytes> result = ReadFileBytes(job->file.path);
        if (job->readQueue && job->readCallback) {
          job->readQueue->Post([callback = std::move(job->readCallback), result = std::move(result)]() mutable {
            callback(std::move(result));
          });
        }
      } else if (job->kind == Job::Kind::Batch) {
        RunBatch(*job);
      } else {
        const WriteResult result = WriteFileAtomic(job->file.path, job->file.bytes);
        if (!result.Ok()) Log::Error("Background write failed: " + result.error);
        Report(job->file.callbacks, result);
      }
    }
    // Frees the bytes and any leftover callbacks outside the lock, and before Drain can see the
    // writer as idle.
    job.reset();

    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

void BackgroundWriter::Drain() {
  std::unique_lock lock(mutex_);
  if (suspended_) {
    suspended_ = false;
    wake_.notify_all();
  }
  // An empty queue is not enough: the last job leaves it before its file is written.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::size_t BackgroundWriter::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + (busy_ ? 1 : 0);
}

void BackgroundWriter::Suspend() {
  std::lock_guard lock(mutex_);
  suspended_ = true;
}

void BackgroundWriter::Resume() {
  {
    std::lock_guard lock(mutex_);
    suspended_ = false;
  }
  wake_.notify_all();
}

void BackgroundWriter::StopAfterBatchStep(std::size_t step) {
  std::lock_guard lock(mutex_);
  stopAfter_ = step;
  stepsDone_ = 0;
  stopped_ = false;
}

void BackgroundWriter::ClearStop() {
  std::lock_guard lock(mutex_);
  stopAfter_.reset();
  stepsDone_ = 0;
  stopped_ = false;
}

bool BackgroundWriter::Stopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

Task<ReadResult<Bytes>> ReadFileBytesAsync(std::filesystem::path path) {
  // Without a queue the completion could not be posted and the task would never finish. This read
  // runs on the calling thread and does not wait for queued writes.
  if (MainQueue::Current() == nullptr) return FromResult(ReadFileBytes(path));
  CompletionSource<ReadResult<Bytes>> source;
  // The callback holds its own copy of the source, since the local one is gone before the read
  // finishes.
  BackgroundWriter::Shared().Read(std::move(path), [source](ReadResult<Bytes> result) mutable {
    source.TrySetResult(std::move(result));
  });
  return source.task();
}

}  // namespace engine

