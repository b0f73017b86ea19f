#pragma once
// A leaderboard server on the loopback: it records each request's method,
// path, headers and raw body and recomputes the HMAC-SHA256 of the exact bytes
// it received under the shared key it is given.
//
// As a plain recorder (the default) it answers each path with a scripted
// status, body and delay (200 and "{}" when unscripted). As a game server
// (Mode::Players) it also plays the server's side of the four exchanges,
// keeping players by device id: it refuses a request without a valid
// signature (401), answers the cloud copy enciphered as the client expects,
// keeps an uploaded copy only when its version is above the stored one (409
// otherwise), keeps one board row per device and answers the board best
// first. Rules (Script, keyed "METHOD /path" or "/path") make a request fail
// with a status, or wait before it is answered; a rule with status 0 only
// waits, so two requests can be made to arrive out of order. Handlers run on
// the server's threads; the accessors lock.

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/crypto.hpp"
#include "engine/json/json.hpp"
#include "kit/services/crypto_helper.hpp"
#include "kit/services/leaderboard_messages.hpp"
#include "tests/support/loopback_server.hpp"

class LeaderboardServer {
 public:
  enum class Mode { Recorder, Players };
  struct Reply {
    int status = 200;  // 0: the server's own answer (Players), after the delay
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
  struct Player {
    std::int64_t version = 0;
    std::string data;  // the SyncUserData JSON text as uploaded
  };

  explicit LeaderboardServer(std::string sharedKey = "", Mode mode = Mode::Recorder)
      : sharedKey_(std::move(sharedKey)), mode_(mode) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); };
    loopback_.server().Get(".*", handler);
    loopback_.server().Post(".*", handler);
    loopback_.server().Put(".*", handler);
    loopback_.Start();
  }

  std::string BaseUrl() const { return loopback_.BaseUrl(); }

  // Every request to `key` ("PUT /players/sync" or a path for every method).
  void Script(const std::string& key, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[key] = std::move(reply);
  }
  // The next request to `key` only (queued in order, before Script's rule).
  void ScriptOnce(const std::string& key, Reply reply) {
    std::lock_guard lock(mutex_);
    onceReplies_[key].push_back(std::move(reply));
  }
  void ClearScripts() {
    std::lock_guard lock(mutex_);
    replies_.clear();
    onceReplies_.clear();
  }
  std::vector<Received> Requests() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  void SetPlayer(const std::string& deviceId, Player player) {
    std::lock_guard lock(mutex_);
    players_[deviceId] = std::move(player);
  }
  std::optional<Player> PlayerOf(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    auto found = players_.find(deviceId);
    if (found == players_.end()) return std::nullopt;
    return found->second;
  }
  void SetRow(QDAPI::PutScoreToLeaderBoardData row) {
    std::lock_guard lock(mutex_);
    rows_[row.deviceId] = std::move(row);
  }
  std::vector<QDAPI::PutScoreToLeaderBoardData> Board() {
    std::lock_guard lock(mutex_);
    return BoardLocked();
  }

  static std::string Signature(const std::string& key, const std::string& body) {
    return engine::crypto::ToHex(engine::crypto::HmacSha256(engine::crypto::AsBytes(key), engine::crypto::AsBytes(body)));
  }
  // The answer's `data` as the client deciphers it.
  static std::string Encipher(const std::string& key, const std::string& plain) {
    return engine::crypto::ToHex(engine::crypto::AesEcbEncrypt(engine::crypto::AsBytes(plain), QDAPI::CryptoHelper::GetKey(key)));
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::optional<Reply> reply;
    bool signatureValid = false;
    {
      std::lock_guard lock(mutex_);
      Received record{request.method, request.path, request.headers, request.body};
      record.hasAuthorization = request.has_header("Authorization");
      record.signatureValid =
          record.hasAuthorization && request.get_header_value("Authorization") == "Bearer " + Signature(sharedKey_, request.body);
      signatureValid = record.signatureValid;
      received_.push_back(std::move(record));
      reply = RuleFor(request.method + " " + request.path);
      if (!reply) reply = RuleFor(request.path);
    }
    if (reply && reply->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply->delayMs));
    if (reply && (reply->status != 0 || mode_ == Mode::Recorder)) {
      response.status = reply->status == 0 ? 200 : reply->status;
      response.set_content(reply->body, "application/json");
      return;
    }
    if (mode_ == Mode::Recorder) {
      response.status = 200;
      response.set_content("{}", "application/json");
      return;
    }
    if (!signatureValid) {
      response.status = 401;
      response.set_content(R"({"error":"unsigned or badly signed"})", "application/json");
      return;
    }
    try {
      std::lock_guard lock(mutex_);
      Play(request, response);
    } catch (const std::exception&) {
      response.status = 400;
      response.set_content(R"({"error":"bad body"})", "application/json");
    }
  }

  std::optional<Reply> RuleFor(const std::string& key) {
    if (auto once = onceReplies_.find(key); once != onceReplies_.end() && !once->second.empty()) {
      Reply reply = once->second.front();
      once->second.pop_front();
      return reply;
    }
    if (auto found = replies_.find(key); found != replies_.end()) return found->second;
    return std::nullopt;
  }

  void Play(const httplib::Request& request, httplib::Response& response) {
    using namespace QDAPI;
    namespace utility = engine::json::utility;
    const std::string route = request.method + " " + request.path;
    if (route == "POST /players/sync") {
      const auto body = utility::FromJson<SyncPlayerDataRequest>(request.body);
      SyncPlayerDataResponse answer;
      if (auto found = players_.find(body.deviceId); found != players_.end()) {
        answer.version = found->second.version;
        const SyncPlayerDataResponse inner{found->second.version, found->second.data};
        answer.data = Encipher(sharedKey_, utility::ToJson(inner));
      }
      response.set_content(utility::ToJson(answer), "application/json");
    } else if (route == "PUT /players/sync") {
      const auto body = utility::FromJson<SyncPlayerDataRequest>(request.body);
      Player& player = players_[body.deviceId];
      if (body.version <= player.version) {
        response.status = 409;
        response.set_content(R"({"error":"an older version"})", "application/json");
        return;
      }
      player = Player{body.version, body.data};
      response.set_content("{}", "application/json");
    } else if (route == "PUT /leader-boards/") {
      auto row = utility::FromJson<PutScoreToLeaderBoardData>(request.body);
      rows_[row.deviceId] = std::move(row);
      response.set_content("{}", "application/json");
    } else if (route == "POST /leader-boards/") {
      response.set_content(utility::ToJson(LeaderBoardDataResponse{BoardLocked()}), "application/json");
    } else {
      response.status = 404;
      response.set_content(R"({"error":"no such path"})", "application/json");
    }
  }

  // Best score first; of equal scores the one reached first.
  std::vector<QDAPI::PutScoreToLeaderBoardData> BoardLocked() const {
    std::vector<QDAPI::PutScoreToLeaderBoardData> rows;
    for (const auto& [id, row] : rows_) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return a.score != b.score ? a.score > b.score : a.timestamp < b.timestamp;
    });
    return rows;
  }

  std::string sharedKey_;
  Mode mode_;
  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::map<std::string, std::deque<Reply>> onceReplies_;
  std::vector<Received> received_;
  std::map<std::string, Player> players_;
  std::map<std::string, QDAPI::PutScoreToLeaderBoardData> rows_;
  LoopbackServer loopback_;  // last: stops before the state its handlers use goes
};
