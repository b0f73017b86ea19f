#pragma once
// WebRequest: one HTTP(S) request, GET or POST (or another verb) with headers,
// a raw body and a whole-second time-out (0: none), run over libcurl on the
// engine's network thread. Send() gives a Task<WebResponse> completed from the
// main queue, so its awaiter resumes inside a later Engine::Step. HTTP
// outcomes never throw: a failed connection or a time-out is ConnectionError
// (status 0), an HTTP status of 400 or more is ProtocolError (with its status
// and body), a body that cannot be taken in is DataProcessingError. Only a
// cancelled token (OperationCanceledException, on the loop's next pass) or
// sending with no engine running fails the task.
// Error texts are fixed phrases, never the address: URLs may be secret, and
// nothing here logs. Redirects are followed, over http and https only, and a
// request begun over https follows them over https only: a redirect down to
// plain http ends it as a ConnectionError ("Unsupported protocol").
// Leaves out: streaming, downloads to files, cookies, retries, proxies,
// response headers beyond the status line.
// Ownership: Send copies the request; the response is a value owned by the
// caller. Requests in flight when the engine goes finish and are dropped.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"

namespace engine {

enum class WebResult { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4 };

struct WebResponse {
  WebResult result = WebResult::InProgress;
  long responseCode = 0;  // the HTTP status; 0 when none came back
  std::string error;      // empty on Success; "HTTP/1.1 404 Not Found" for a ProtocolError
  std::string text;       // the body as received (bytes, usually UTF-8 text)
  bool Succeeded() const { return result == WebResult::Success; }
};

class WebRequest {
 public:
  using Header = std::pair<std::string, std::string>;

  // Throws std::invalid_argument for a method that is not an HTTP token.
  explicit WebRequest(std::string url, std::string method = "GET");
  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, std::string body, std::string_view contentType = "application/json");

  // Replaces a header of the same name (any case). Throws std::invalid_argument
  // for a name that is not a token or a value holding a line break.
  WebRequest& SetRequestHeader(std::string_view name, std::string_view value);
  WebRequest& SetBody(std::string body);
  WebRequest& SetTimeout(int seconds);
  // Over https, trusts this certificate (PEM) instead of the system's roots:
  // a private server's own. Empty: the system's roots.
  WebRequest& SetTrustedCertificate(std::string pem);

  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }
  const std::string& Body() const { return body_; }
  const std::vector<Header>& Headers() const { return headers_; }
  int TimeoutSeconds() const { return timeoutSeconds_; }
  const std::string& TrustedCertificate() const { return trustedCertificate_; }

  Task<WebResponse> Send(CancellationToken token = {}) const;

  // Requests handed to the network thread and not yet finished there.
  static std::size_t InFlight();
  // Blocks the calling thread until no request is in flight, at most `limit`
  // of wall time; true when none is. A loop stepped between such waits gets
  // each answer in the frame after the one that sent it, however long the
  // server takes (the script sessions and the tests with real peers).
  static bool WaitUntilIdle(std::chrono::milliseconds limit);
  // https anywhere; plain http only to a loopback host (127.0.0.0/8 written
  // as digits and dots, "localhost", [::1]), which tests serve. Callers that
  // take an address from outside ask this before they send.
  static bool IsSecureOrLoopback(std::string_view url);

 private:
  std::string url_;
  std::string method_;
  std::string body_;
  std::vector<Header> headers_;
  int timeoutSeconds_ = 0;
  std::string trustedCertificate_;
};

}  // namespace engine
