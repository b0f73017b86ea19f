#include "engine/io/background_writer.hpp"

#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tasks/main_queue.hpp"

namespace engine {

struct BackgroundWriter::Job {
  bool isRead = false;
  std::filesystem::path path;
  std::string key;
  Bytes bytes;
  std::vector<std::pair<std::shared_ptr<MainQueue>, WriteCallback>> writeCallbacks;
  std::shared_ptr<MainQueue> readQueue;
  ReadCallback readCallback;
};

namespace {
std::string KeyOf(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return (ec ? path : absolute).lexically_normal().string();
}
}  // namespace

BackgroundWriter::~BackgroundWriter() {
  Drain();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

BackgroundWriter& BackgroundWriter::Shared() {
  static BackgroundWriter writer;
  return writer;
}

void BackgroundWriter::Write(std::filesystem::path path, Bytes bytes, WriteCallback onDone) {
  std::shared_ptr<MainQueue> queue = onDone ? MainQueue::Current() : nullptr;
  const std::string key = KeyOf(path);
  {
    std::lock_guard lock(mutex_);
    if (auto it = queuedWrites_.find(key); it != queuedWrites_.end()) {
      it->second->bytes = std::move(bytes);
      if (onDone && queue) it->second->writeCallbacks.emplace_back(std::move(queue), std::move(onDone));
      return;
    }
  }
  auto job = std::make_shared<Job>();
  job->path = std::move(path);
  job->key = key;
  job->bytes = std::move(bytes);
  if (onDone && queue) job->writeCallbacks.emplace_back(std::move(queue), std::move(onDone));
  Enqueue(std::move(job));
}

void BackgroundWriter::Write(std::filesystem::path path, std::string_view text, WriteCallback onDone) {
  Write(std::move(path), Bytes(text.begin(), text.end()), std::move(onDone));
}

void BackgroundWriter::Read(std::filesystem::path path, ReadCallback onDone) {
  auto job = std::make_shared<Job>();
  job->isRead = true;
  job->path = std::move(path);
  job->readQueue = MainQueue::Current();
  job->readCallback = std::move(onDone);
  Enqueue(std::move(job));
}

void BackgroundWriter::Enqueue(std::shared_ptr<Job> job) {
  {
    std::lock_guard lock(mutex_);
    // A replacement may have raced in between the lookup and here.
    if (!job->isRead) {
      if (auto it = queuedWrites_.find(job->key); it != queuedWrites_.end()) {
        it->second->bytes = std::move(job->bytes);
        for (auto& callback : job->writeCallbacks) it->second->writeCallbacks.push_back(std::move(callback));
        return;
      }
      queuedWrites_[job->key] = job;
    }
    queue_.push_back(std::move(job));
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || (!suspended_ && !queue_.empty()); });
    if (queue_.empty() || suspended_) {
      if (stopping_) return;
      continue;
    }
    std::shared_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    if (!job->isRead) queuedWrites_.erase(job->key);
    busy_ = true;
    lock.unlock();

    if (job->isRead) {
      ReadResult<Bytes> result = ReadFileBytes(job->path);
      if (job->readQueue && job->readCallback) {
        job->readQueue->Post([callback = std::move(job->readCallback), result = std::move(result)]() mutable {
          callback(std::move(result));
        });
      }
    } else {
      const WriteResult result = WriteFileAtomic(job->path, job->bytes);
      if (!result.Ok()) Log::Error("Background write failed: " + result.error);
      for (auto& [queue, callback] : job->writeCallbacks) {
        queue->Post([callback = std::move(callback), result] { callback(result); });
      }
    }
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

Task<ReadResult<Bytes>> ReadFileBytesAsync(std::filesystem::path path) {
  if (MainQueue::Current() == nullptr) return FromResult(ReadFileBytes(path));
  CompletionSource<ReadResult<Bytes>> source;
  BackgroundWriter::Shared().Read(std::move(path), [source](ReadResult<Bytes> result) mutable {
    source.TrySetResult(std::move(result));
  });
  return source.task();
}

}  // namespace engine

