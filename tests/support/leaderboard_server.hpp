#pragma once
// A leaderboard server on the loopback: it records each request's method,
// path, headers and raw body, recomputes the HMAC-SHA256 of the exact bytes it
// received under the shared key it is given, and answers each path with a
// scripted status, body and delay (200 and "{}" when unscripted). Handlers run
// on the server's threads; the accessors lock.

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/crypto.hpp"
#include "tests/support/loopback_server.hpp"

class LeaderboardServer {
 public:
  struct Reply {
    int status = 200;
    std::string body = "{}";
    int delayMs = 0;
  };
  struct Received {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;
    bool hasAuthorization = false;
    bool signatureValid = false;  // "Bearer <hex>" matches the body under the key
  };

  explicit LeaderboardServer(std::string sharedKey = "") : sharedKey_(std::move(sharedKey)) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); };
    loopback_.server().Get(".*", handler);
    loopback_.server().Post(".*", handler);
    loopback_.server().Put(".*", handler);
    loopback_.Start();
  }

  std::string BaseUrl() const { return loopback_.BaseUrl(); }

  void Script(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  std::vector<Received> Requests() {
    std::lock_guard lock(mutex_);
    return received_;
  }

  static std::string Signature(const std::string& key, const std::string& body) {
    return engine::crypto::ToHex(engine::crypto::HmacSha256(engine::crypto::AsBytes(key), engine::crypto::AsBytes(body)));
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    Reply reply;
    {
      std::lock_guard lock(mutex_);
      Received record{request.method, request.path, request.headers, request.body};
      record.hasAuthorization = request.has_header("Authorization");
      record.signatureValid =
          record.hasAuthorization && request.get_header_value("Authorization") == "Bearer " + Signature(sharedKey_, request.body);
      received_.push_back(std::move(record));
      if (auto found = replies_.find(request.path); found != replies_.end()) reply = found->second;
    }
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  }

  std::string sharedKey_;
  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<Received> received_;
  LoopbackServer loopback_;  // last: stops before the state its handlers use goes
};
