/*
 * Drives WebRequest against real HTTP and HTTPS servers on the loopback interface. A request is
 * sent from the test thread, a server thread records and answers it, the answer lands in the
 * engine's queue, and a later Step() hands it to the task. Network progress therefore takes real
 * time while delivery needs explicit steps, so the tests poll with a generous budget instead of
 * sleeping. Two groups at the end run without the fixture: the URL rule, which needs no engine,
 * and shutdown, which controls the engine's lifetime itself.
 */
#include "engine/net/web_request.hpp"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/engine_fixture.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/real_wait.hpp"
#include "tests/support/tls_loopback_server.hpp"

using namespace engine;

namespace {

// The loopback server with the routes these tests use. It records the last
// request it received. "/hold" answers only once Release() is called.
class EchoServer {
 public:
  EchoServer() {
    httplib::Server& server_ = loopback_.server();
    server_.Get("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      Record(request);
      response.set_content("got " + request.get_param_value("q"), "text/plain");
    });
    server_.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      Record(request);
      response.set_content(request.body, "application/octet-stream");
    });
    server_.Put("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      Record(request);
      response.set_content("put " + request.body, "text/plain");
    });
    server_.Get(R"(/status/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
      Record(request);
      response.status = std::stoi(request.matches[1]);
      // A 204 answer has no content in HTTP, so no body is set for it.
      if (response.status != 204) response.set_content("body of " + std::string(request.matches[1]), "text/plain");
    });
    server_.Get("/redirect", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/echo?q=moved"); });
    server_.Get("/hold", [this](const httplib::Request& request, httplib::Response& response) {
      // Record locks and unlocks the mutex itself, so it must run before the lock below: the mutex
      // is not recursive. Recording before the wait also lets a test learn from Received() that
      // its request is being held.
      Record(request);
      std::unique_lock lock(mutex_);
      // Bounded so that a broken test cannot hang the server's shutdown.
      released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
      response.set_content("held", "text/plain");
    });
    loopback_.Start();
  }
  // Runs before any member is destroyed, so a handler still waiting in "/hold" wakes at once and
  // does not hold up the server's stop until its 20 second bound.
  ~EchoServer() { Release(); }

  std::string Url(const std::string& path) const { return loopback_.BaseUrl() + path; }
  void Release() {
    {
      // The flag changes under the mutex so that a handler between testing it and going to sleep
      // cannot miss the wake-up. It is never set back: after a release, later "/hold" requests
      // answer immediately.
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }
  int Received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  // Returns a copy made under the lock, because a server thread may overwrite last_ at any moment.
  httplib::Request Last() {
    std::lock_guard lock(mutex_);
    return last_;
  }

 private:
  // Called on server threads. "/redirect" does not call it, so a followed redirect counts once,
  // for the "/echo" it leads to.
  void Record(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    ++received_;
    last_ = request;
  }

  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  int received_ = 0;
  httplib::Request last_;
  LoopbackServer loopback_;  // last, so it stops before the state its handlers use goes
};

// Waits on real time for something another thread does; never asserts on time.
template <typename Predicate>
bool WaitReal(Predicate done, std::chrono::seconds budget = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + budget;
  // The predicate is tested before the clock, so one that already holds succeeds whatever the
  // budget. It runs without any lock; state shared with another thread has to be guarded inside
  // it, as Received() does.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::yield();
  }
  return true;
}

// Each test gets a fresh server, with its count at zero. As a member of the derived class it is
// destroyed before anything EngineFixture holds.
class WebRequestTest : public EngineFixture {
 protected:
  EchoServer server;

  // Steps the loop until the task completes; a round trip takes real time.
  template <typename T>
  bool StepUntilDone(const Task<T>& task) {
    // The predicate does the stepping: each poll runs one pass of the loop and looks again. A task
    // that is already complete gets no further pass.
    return WaitReal([&] {
      if (!task.IsCompleted()) Step();
      return task.IsCompleted();
    });
  }
  // For requests expected to end in a WebResponse, failed ones included. A cancelled or faulted
  // task would throw from Result() here, so the tests for those handle the task themselves.
  WebResponse Run(const WebRequest& request) {
    Task<WebResponse> task = request.Send();
    EXPECT_TRUE(StepUntilDone(task));
    return task.Result();
  }
};

// The task is a by-value parameter, so it lives in the coroutine's frame while suspended. The two
// pointers are written after resumption and must still be valid then.
Task<void> AwaitOnLoop(Task<WebResponse> task, std::thread::id* resumedOn, std::optional<WebResponse>* out) {
  WebResponse response = co_await task;
  *resumedOn = std::this_thread::get_id();
  *out = std::move(response);
}

}  // namespace

TEST_F(WebRequestTest, AGetCarriesItsHeadersAndResumesInsideALaterStep) {
  WebRequest request = WebRequest::Get(server.Url("/echo?q=levels"));
  // One header in two spellings: names match without regard to case, so the second call overwrites
  // the first.
  request.SetRequestHeader("X-Token", "first").SetRequestHeader("x-token", "second");
  std::thread::id resumedOn;
  std::optional<WebResponse> response;
  Task<void> awaiting = AwaitOnLoop(request.Send(), &resumedOn, &response);

  // Waits for the answer to be queued without stepping, which separates arrival from delivery: the
  // response must still be empty here, and the single Step() below must be enough to resume the
  // coroutine on this thread.
  ASSERT_TRUE(WaitReal([&] { return engine.Queue()->HasPending(); }));
  EXPECT_FALSE(response.has_value()) << "the result waits for the loop";
  Step();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_EQ(response->result, WebResult::Success);
  EXPECT_EQ(response->responseCode, 200);
  EXPECT_EQ(response->text, "got levels");
  EXPECT_EQ(response->error, "");
  EXPECT_EQ(server.Last().get_header_value("X-Token"), "second") << "a header set twice is replaced";
}

TEST_F(WebRequestTest, ABodyIsSentAndReceivedByteForByte) {
  // The explicit length keeps the last two bytes: seven characters of JSON, a NUL and 0xff make 9.
  // Built from the literal alone, the string would end before the NUL.
  const std::string body("{\"a\":1}\0\xff", 9);
  const WebResponse posted = Run(WebRequest::Post(server.Url("/echo"), body));
  EXPECT_EQ(posted.result, WebResult::Success);
  EXPECT_EQ(posted.text, body);
  EXPECT_EQ(server.Last().method, "POST");
  // The test sets no content type on this request, so the value comes from WebRequest itself.
  EXPECT_EQ(server.Last().get_header_value("Content-Type"), "application/json");

  WebRequest put(server.Url("/echo"), "PUT");
  put.SetBody("score").SetRequestHeader("Content-Type", "application/json");
  const WebResponse answered = Run(put);
  EXPECT_EQ(answered.text, "put score");
  EXPECT_EQ(server.Last().method, "PUT");

  // An empty body is still a valid POST, not an error.
  const WebResponse empty = Run(WebRequest::Post(server.Url("/echo"), ""));
  EXPECT_EQ(empty.result, WebResult::Success);
  EXPECT_EQ(server.Last().body, "");
}

TEST_F(WebRequestTest, HttpStatusesMapToResultKinds) {
  struct Case {
    int status;
    WebResult result;
    const char* error;
  };
  // An error status still delivers its code and body; only the result kind and the error text
  // differ. For 404 the error is the status line "HTTP/1.1 404 Not Found" while the text is "body
  // of 404".
  const Case cases[] = {
      {200, WebResult::Success, ""},
      {204, WebResult::Success, ""},
      {404, WebResult::ProtocolError, "HTTP/1.1 404 Not Found"},
      {503, WebResult::ProtocolError, "HTTP/1.1 503 Service Unavailable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const WebResponse response = Run(WebRequest::Get(server.Url("/status/" + std::to_string(c.status))));
    EXPECT_EQ(response.result, c.result);
    EXPECT_EQ(response.responseCode, c.status);
    EXPECT_EQ(response.error, c.error);
    if (c.status != 204) {
      EXPECT_EQ(response.text, "body of " + std::to_string(c.status));
    }
  }
}

TEST_F(WebRequestTest, ARedirectIsFollowed) {
  const WebResponse response = Run(WebRequest::Get(server.Url("/redirect")));
  EXPECT_EQ(response.result, WebResult::Success);
  // Only "/echo" builds this text, from q=moved in the redirect's target, so it shows that the
  // second request was made.
  EXPECT_EQ(response.text, "got moved");
}

// Begun over https, a request never goes on over plain http, which anyone on
// the way could read or change.
TEST_F(WebRequestTest, ARedirectFromHttpsKeepsToHttps) {
  TlsLoopbackServer tls;
  // Redirects to an absolute http address on the fixture's plain server, the step down that must
  // be refused. "/across" redirects to a bare path and so stays on https.
  tls.server().Get("/down", [this](const httplib::Request&, httplib::Response& response) {
    response.set_redirect(server.Url("/echo?q=plain"));
  });
  tls.server().Get("/across", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("/secure");
  });
  tls.server().Get("/secure", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("secure", "text/plain");
  });
  tls.Start();
  const auto get = [&](const std::string& path) {
    WebRequest request = WebRequest::Get(tls.BaseUrl() + path);
    request.SetTrustedCertificate(tls.CertificatePem());
    return Run(request);
  };

  // The permitted redirect goes first: its success shows that the certificate and the TLS
  // connection work, so the failure of "/down" is down to the change of protocol.
  const WebResponse across = get("/across");
  EXPECT_EQ(across.result, WebResult::Success) << across.error;
  EXPECT_EQ(across.text, "secure");
  const WebResponse down = get("/down");
  EXPECT_EQ(down.result, WebResult::ConnectionError);
  EXPECT_EQ(down.error, "Unsupported protocol");
  EXPECT_EQ(server.Received(), 0) << "the plain server never heard of it";
}

TEST_F(WebRequestTest, FailuresToReachAServerAreConnectionErrorsWithoutTheAddress) {
  const std::string closedUrl = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x";
  struct Case {
    std::string url;
    const char* error;
  };
  // A null error means that the exact wording is not fixed for that case; the checks below still
  // require some message.
  const Case cases[] = {
      {closedUrl, "Cannot connect to destination host"},
      {"file:///etc/hostname", "Unsupported protocol"},
      {"not a url at all", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const WebResponse response = Run(WebRequest::Get(c.url));
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.responseCode, 0);
    if (c.error != nullptr) {
      EXPECT_EQ(response.error, c.error);
    }
    EXPECT_FALSE(response.error.empty());
    // The message must not reveal where the request was going, which matters most for the closed
    // port, whose URL contains this address.
    EXPECT_EQ(response.error.find("127.0.0.1"), std::string::npos);
    EXPECT_EQ(response.text, "");
  }
}

TEST_F(WebRequestTest, ATimeOutIsAConnectionErrorNotAnException) {
  WebRequest request = WebRequest::Get(server.Url("/hold"));
  // "/hold" would keep the answer back for up to 20 seconds, so the timeout has to end the request
  // within the 10 seconds that Run waits.
  request.SetTimeout(1);
  const WebResponse response = Run(request);
  EXPECT_EQ(response.result, WebResult::ConnectionError);
  EXPECT_EQ(response.error, "Request timeout");
  EXPECT_EQ(response.responseCode, 0);
}

TEST_F(WebRequestTest, CancellingEndsTheTaskOnTheNextPassAndStopsTheTransfer) {
  CancellationTokenSource cancel;
  Task<WebResponse> task = WebRequest::Get(server.Url("/hold")).Send(cancel.Token());
  // Cancelling only once the server has the request makes sure that a running transfer is
  // interrupted, not one that has yet to start.
  ASSERT_TRUE(WaitReal([&] { return server.Received() == 1; }));
  cancel.Cancel();
  // Cancel() does not complete the task on the spot; that is left to the next pass of the loop.
  EXPECT_FALSE(task.IsCompleted());
  Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_THROW((void)task.Result(), OperationCanceledException);
  // "/hold" has not been released, so the count reaches zero because the transfer was abandoned,
  // not because an answer came.
  EXPECT_TRUE(WaitReal([] { return WebRequest::InFlight() == 0; })) << "the transfer stops too";

  // With a token cancelled beforehand, the task comes back already cancelled and no Step() is
  // needed.
  CancellationTokenSource already;
  already.Cancel();
  EXPECT_TRUE(WebRequest::Get(server.Url("/echo")).Send(already.Token()).IsCanceled());
}

TEST_F(WebRequestTest, BadRequestPartsAreRefusedWhereTheyAreSet) {
  WebRequest request = WebRequest::Get(server.Url("/echo"));
  // A line break in a value would end the header and start another one, and a space is not allowed
  // in a header name or a method. Each is refused by the call that supplies it, and the last check
  // shows that neither header was stored.
  EXPECT_THROW(request.SetRequestHeader("X-Evil", "a\r\nInjected: yes"), std::invalid_argument);
  EXPECT_THROW(request.SetRequestHeader("Bad Name", "v"), std::invalid_argument);
  EXPECT_THROW(WebRequest(server.Url("/echo"), "GET /x"), std::invalid_argument);
  EXPECT_TRUE(request.Headers().empty());
}

// No fixture: the engine goes while the answer is still on its way.
TEST(WebRequestRules, OnlyHttpsLeavesTheMachine) {
  const std::pair<const char*, bool> cases[] = {
      {"https://scores.example.com/api", true}, {"http://127.0.0.1:8080", true},     {"http://localhost/x", true},
      {"http://[::1]:9000", true},              {"http://127.0.0.1", true},          {"http://scores.example.com", false},
      {"http://127.example.com", false},        {"http://127.0.0.1@example.com/", false},
      {"http://127.0.0.1:80@example.com", false}, {"http://[::1", false},          {"ftp://127.0.0.1", false},
      {"", false},                              {"/players/sync", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(WebRequest::IsSecureOrLoopback(url), allowed) << url;
}

TEST(WebRequestShutdownTest, AnAnswerArrivingAfterTheEngineHasGoneIsDropped) {
  EchoServer server;
  {
    Engine engine;
    Task<WebResponse> task = WebRequest::Get(server.Url("/hold")).Send();
    // The request must have reached the server before the scope ends, so that the engine is
    // destroyed with the transfer still open.
    ASSERT_TRUE(WaitReal([&] { return server.Received() == 1; }));
  }
  server.Release();
  // The released answer now has no engine to go to; the count falling to zero shows that the
  // transfer still finished.
  EXPECT_TRUE(WaitReal([] { return WebRequest::InFlight() == 0; }));
  // Without an engine Send() does not throw: it returns a faulted task, and the std::logic_error
  // appears when the result is read.
  Task<WebResponse> noEngine = WebRequest::Get(server.Url("/echo")).Send();
  EXPECT_TRUE(noEngine.IsFaulted());
  EXPECT_THROW((void)noEngine.Result(), std::logic_error);
}
