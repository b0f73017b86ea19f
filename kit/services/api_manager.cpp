/*
 * Turns one call into one HTTP exchange with the configured server and reports the outcome as a
 * value. Init copies the shared key, while the base URL is read from the config again at each
 * request. SendRequest is the path behind Post and Put: it checks that a server is set and not yet
 * found unreachable, refuses a URL that is neither https nor loopback, signs and sends the body,
 * then cleans the answer. A connection error sets the unreachable flag, and nothing here clears
 * it, not even a second Init.
 */
#include "kit/services/api_manager.hpp"

#include <cmath>

#include "engine/core/clamped_cast.hpp"
#include "engine/core/log.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/net/web_request.hpp"
#include "engine/tasks/awaitables.hpp"

namespace QDAPI {

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string SizeText(std::size_t bytes) { return std::to_string(bytes) + " bytes"; }

// What of an error body reaches the log and the error message.
constexpr std::size_t kLoggedBodyBytes = 300;

// Every text of an answer made printable and cut to kMaxServerText
// characters; only the cloud copy's payload (`data`, a cipher text) keeps its
// length, as nothing shows it before it is read again.
void CleanTexts(engine::json::Json& value, std::string_view key) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    value = engine::PrintableText(text, key == "data" ? text.size() : APIManager::kMaxServerText);
  } else if (value.is_object()) {
    // Each member is judged by its own key, so the rows of a board listed under `data` still have
    // their names cut to 64.
    for (auto& member : value.items()) CleanTexts(member.value(), member.key());
  } else if (value.is_array()) {
    // Elements inherit the array's key, so texts held directly in an array named `data` keep their
    // length.
    for (engine::json::Json& element : value) CleanTexts(element, key);
  }
}

// An answer that is not JSON is made printable whole: no reader takes it.
std::string CleanAnswer(const std::string& text) {
  try {
    engine::json::Json answer = engine::json::Parse(text);
    CleanTexts(answer, {});
    return engine::json::Dump(answer);
  } catch (const engine::json::JsonError&) {
    return engine::PrintableText(text);
  }
}

}  // namespace

engine::Task<void> APIManager::Init() {
  LogDebug("APIManager initialized with base URL: " + BaseUrl());
  // The key is copied, so a later change of ShareKey takes effect only through SetSharedKey or
  // another Init.
  SetSharedKey(globalLeaderBoardConfig ? globalLeaderBoardConfig->ShareKey : std::string());
  co_await engine::Yield();
}

void APIManager::SetSharedKey(std::string key) {
  SecretKey = std::move(key);
  useAuthentication_ = !SecretKey.empty();
  LogDebug("Secret key updated");
}

bool APIManager::IsOnline() const { return !BaseUrl().empty() && !unreachable_; }

std::string APIManager::BaseUrl() const { return globalLeaderBoardConfig ? globalLeaderBoardConfig->BaseURL : std::string(); }

void APIManager::LogDebug(std::string_view message) const {
  if (debugMode) engine::Log::Info("[APIManager] " + std::string(message));
}

std::string APIManager::GenerateHmacAuthorization(std::string_view jsonBody, std::string_view secretKey) {
  return engine::crypto::ToHex(engine::crypto::HmacSha256(engine::crypto::AsBytes(secretKey), engine::crypto::AsBytes(jsonBody)));
}

int APIManager::TimeoutSeconds(float seconds) {
  // Written as a negation so that NaN, which compares false, also means no time-out.
  if (!(seconds > 0.0f)) return 0;
  const int rounded = engine::ClampedCast<int>(std::nearbyint(static_cast<double>(seconds)));  // halves to even
  // 0.4 rounds to 0, which would mean no time-out at all, so it becomes 1; 2.5 gives 2 and 3.5
  // gives 4.
  return rounded < 1 ? 1 : rounded;
}

engine::Task<ApiResult> APIManager::SendRequest(std::string endpoint, std::string method, std::string jsonBody,
                                                engine::CancellationToken token) {
  if (!IsOnline()) co_return ApiResult{false, {}, 0, BaseUrl().empty() ? "No server is set" : "The server is unreachable"};
  const std::string url = BaseUrl() + endpoint;
  LogDebug("Sending " + method + " request to: " + url);
  if (!jsonBody.empty()) LogDebug("Request body: " + SizeText(jsonBody.size()));
  if (!engine::WebRequest::IsSecureOrLoopback(url)) {
    ApiResult refused{false, {}, 0, "The leaderboard base URL must use https"};
    engine::Log::Error("API Error (" + method + " " + endpoint + "): " + refused.ErrorMessage);
    co_return refused;
  }

  engine::WebRequest request(url, method);
  request.SetTimeout(TimeoutSeconds(requestTimeout));
  if (!jsonBody.empty()) request.SetBody(jsonBody);
  request.SetRequestHeader("Content-Type", "application/json");
  if (useAuthentication_ && !SecretKey.empty()) {
    // Signs the same string that was set as the body. Changing the body between the two steps
    // would make the signature wrong.
    request.SetRequestHeader("Authorization", "Bearer " + GenerateHmacAuthorization(jsonBody, SecretKey));
    LogDebug("Added HMAC authorization token to request");
  }
  LogDebug("Sending request...");
  const engine::WebResponse response = co_await request.Send(token);

  if (response.Succeeded()) {
    LogDebug("Request successful. Response: " + SizeText(response.text.size()));
    co_return ApiResult{true, CleanAnswer(response.text), response.responseCode, {}};
  }
  std::string message = response.error;
  // The cut comes before the cleaning, so a huge body costs only 300 bytes of work; a blank body
  // adds no line break.
  if (!IsBlank(response.text))
    message += "\n" + engine::PrintableText(std::string_view(response.text).substr(0, kLoggedBodyBytes));
  engine::Log::Error("API Error (" + method + " " + endpoint + "): " + message);
  const std::int64_t status = response.responseCode >= 1 ? response.responseCode : 0;
  if (response.result == engine::WebResult::ConnectionError) {
    // Set before the event, so a handler that sends again fails at once instead of waiting out
    // another time-out.
    unreachable_ = true;
    OnNetworkError.Invoke(message);
  } else if (status >= 500) {
    OnServerError.Invoke(status);
  }
  co_return ApiResult{false, CleanAnswer(response.text), status, message};
}

engine::Task<ApiResultOf<std::string>> APIManager::Post(std::string endpoint, std::string jsonData,
                                                         engine::CancellationToken token) {
  const ApiResult result = co_await SendRequest(std::move(endpoint), "POST", std::move(jsonData), token);
  // Status and error message are dropped here; on failure the data is the cleaned error body, so
  // check Success first.
  co_return ApiResultOf<std::string>{result.Success, result.ResponseText};
}

engine::Task<ApiResultOf<std::string>> APIManager::Put(std::string endpoint, std::string jsonData,
                                                        engine::CancellationToken token) {
  const ApiResult result = co_await SendRequest(std::move(endpoint), "PUT", std::move(jsonData), token);
  co_return ApiResultOf<std::string>{result.Success, result.ResponseText};
}

}  // namespace QDAPI
