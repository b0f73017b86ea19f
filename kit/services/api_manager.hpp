#pragma once
// QDAPI::APIManager: the client of the leaderboard and player-data server.
// Each request goes to `BaseURL` + endpoint as JSON, signed with the HMAC of
// its exact body under the shared key, and comes back as an ApiResult: HTTP
// failures never throw, only cancellation and non-HTTP faults do. Connection
// errors also raise OnNetworkError, statuses of 500 and more OnServerError.
// The base URL must be https; plain http is let through only to a loopback
// host (tests). The key and the Authorization header never reach the log, and
// the debug log gives body sizes, not player data. Every answer is cleaned
// here, before anything stores or shows it: its texts lose control characters
// and escape sequences and are cut to kMaxServerText characters (the cloud
// copy's cipher text excepted); an error body is logged cut to a few hundred
// bytes. The client knows no endpoint. Its one state between requests bounds
// what an absent server costs: without a base URL nothing is sent and nothing
// logged, and once the server could not be reached (no connection, or no
// answer within the time-out; reported once) every later request of the run
// fails at once, unsent. Main thread; the config is the owner's and must
// outlive the component.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/json/json.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/services/api_result.hpp"
#include "kit/services/global_leader_board_config.hpp"

namespace QDAPI {

class IAPIManager {
 public:
  virtual ~IAPIManager() = default;
  virtual engine::Task<ApiResultOf<std::string>> Post(std::string endpoint, std::string jsonData,
                                                       engine::CancellationToken token = {}) = 0;
  virtual engine::Task<ApiResultOf<std::string>> Put(std::string endpoint, std::string jsonData,
                                                      engine::CancellationToken token = {}) = 0;
};

class APIManager : public engine::Component, public IAPIManager {
 public:
  static constexpr std::size_t kMaxServerText = 64;

  GlobalLeaderBoardConfig* globalLeaderBoardConfig = nullptr;
  float requestTimeout = 30.0f;  // seconds; 0 or less: none
  bool debugMode = false;
  std::string SecretKey;

  MulticastEvent<std::string> OnNetworkError;
  MulticastEvent<std::int64_t> OnServerError;

  // Reads the base URL and the key from the config.
  engine::Task<void> Init();
  void SetSharedKey(std::string key);
  bool UsesAuthentication() const { return useAuthentication_; }
  // Whether a request would be sent: a base URL is set and the server has
  // not failed to answer this run.
  bool IsOnline() const;

  engine::Task<ApiResult> SendRequest(std::string endpoint, std::string method, std::string jsonBody,
                                      engine::CancellationToken token = {});

  engine::Task<ApiResultOf<std::string>> Post(std::string endpoint, std::string jsonData,
                                               engine::CancellationToken token = {}) override;
  engine::Task<ApiResultOf<std::string>> Put(std::string endpoint, std::string jsonData,
                                              engine::CancellationToken token = {}) override;

  // The answer read as T; an answer that does not read fails the caller.
  template <class T>
  engine::Task<ApiResultOf<T>> PostAs(std::string endpoint, std::string jsonData, engine::CancellationToken token = {}) {
    const ApiResult result = co_await SendRequest(std::move(endpoint), "POST", std::move(jsonData), token);
    ApiResultOf<T> typed{result.Success, {}};
    if (result.Success) typed.Data = engine::json::utility::FromJson<T>(result.ResponseText);
    co_return typed;
  }
  // The request record as engine JSON; an answer that does not read is a failure.
  template <class TRequest, class TResponse>
  engine::Task<ApiResultOf<TResponse>> Post(std::string endpoint, const TRequest& data, engine::CancellationToken token = {}) {
    return SendRecord<TResponse>(std::move(endpoint), "POST", engine::json::utility::ToJson(data), token);
  }
  template <class TRequest, class TResponse>
  engine::Task<ApiResultOf<TResponse>> Put(std::string endpoint, const TRequest& data, engine::CancellationToken token = {}) {
    return SendRecord<TResponse>(std::move(endpoint), "PUT", engine::json::utility::ToJson(data), token);
  }

  // "Bearer " is the caller's: this is the 64 lower-case hex digits alone.
  static std::string GenerateHmacAuthorization(std::string_view jsonBody, std::string_view secretKey);
  // Whole seconds, halves to even; a positive time-out never rounds to none.
  static int TimeoutSeconds(float seconds);

 private:
  template <class TResponse>
  engine::Task<ApiResultOf<TResponse>> SendRecord(std::string endpoint, std::string method, std::string body,
                                                  engine::CancellationToken token) {
    const ApiResult result = co_await SendRequest(std::move(endpoint), std::move(method), std::move(body), token);
    ApiResultOf<TResponse> typed{false, {}};
    if (!result.Success) co_return typed;
    try {
      typed.Data = engine::json::utility::FromJson<TResponse>(result.ResponseText);
      typed.Success = true;
    } catch (const engine::json::JsonError& error) {
      LogDebug(std::string("The answer does not read: ") + error.what());
    }
    co_return typed;
  }
  void LogDebug(std::string_view message) const;
  std::string BaseUrl() const;

  bool useAuthentication_ = false;
  bool unreachable_ = false;
};

}  // namespace QDAPI
