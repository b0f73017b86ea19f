#pragma once
// A file server on the loopback for downloads: each path answers with its
// file's bytes (404 when none is served, or a scripted status). It counts the
// requests per path and the most requests it held at once.
// HoldUntilInFlight(n, ms) keeps each request waiting until n
// are in flight together or ms have passed, so that the requests a client
// has started at once all overlap and MaxInFlight counts them; a client that
// starts more than it should shows it there. Handlers run on the server's
// threads; the accessors lock.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "tests/support/loopback_server.hpp"

class FileServer {
 public:
  FileServer() {
    loopback_.server().Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
    loopback_.Start();
  }
  ~FileServer() {
    {
      std::lock_guard lock(mutex_);
      holdUntil_ = 0;
    }
    changed_.notify_all();
  }

  std::string Url(const std::string& path) const { return loopback_.BaseUrl() + path; }

  void Serve(const std::string& path, std::string bytes, int status = 200) {
    std::lock_guard lock(mutex_);
    files_[path] = {status, std::move(bytes)};
  }
  void HoldUntilInFlight(int count, int maxWaitMs) {
    std::lock_guard lock(mutex_);
    holdUntil_ = count;
    maxWaitMs_ = maxWaitMs;
  }
  int Requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto found = counts_.find(path);
    return found == counts_.end() ? 0 : found->second;
  }
  int TotalRequests() {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (const auto& [path, count] : counts_) total += count;
    return total;
  }
  int MaxInFlight() {
    std::lock_guard lock(mutex_);
    return maxInFlight_;
  }

 private:
  struct File {
    int status = 200;
    std::string bytes;
  };

  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    ++counts_[request.path];
    ++inFlight_;
    if (inFlight_ > maxInFlight_) maxInFlight_ = inFlight_;
    changed_.notify_all();
    // A full group lifts the hold for good, so its members pass as the first leave.
    changed_.wait_for(lock, std::chrono::milliseconds(maxWaitMs_), [this] { return inFlight_ >= holdUntil_; });
    holdUntil_ = inFlight_ >= holdUntil_ ? 0 : holdUntil_;
    File file{404, "not found"};
    if (auto found = files_.find(request.path); found != files_.end()) file = found->second;
    --inFlight_;
    lock.unlock();
    response.status = file.status;
    response.set_content(file.bytes, "application/octet-stream");
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, File> files_;
  std::map<std::string, int> counts_;
  int inFlight_ = 0;
  int maxInFlight_ = 0;
  int holdUntil_ = 0;
  int maxWaitMs_ = 0;
  LoopbackServer loopback_;
};
