/*
 * Runs HTTP requests on one background thread that drives a libcurl multi handle, and returns each
 * answer through the main queue of the engine that sent it. Send copies the request into a
 * Transfer, Submit queues it under a lock and wakes the thread, Run starts and drives it, and
 * Finish posts the function that completes the task. Cancelling sets a flag shared with the
 * Transfer, wakes the thread to drop it, and ends the task from the main queue. The task's source
 * is therefore completed from posted functions, not directly on the network thread.
 */
#include "engine/net/web_request.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/tasks/completion_source.hpp"
#include "engine/tasks/main_queue.hpp"

namespace engine {
namespace {

// A body larger than this is refused rather than kept in memory.
constexpr std::size_t kMaxBodyBytes = 64u * 1024u * 1024u;

// Method and header names go into the request as they are, so a space, colon or line break must
// not pass: "X-Key" is a token, "X Key" and the empty text are not. The cast matters because
// isalnum is undefined for negative char values.
bool IsToken(std::string_view text) {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsHttps(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  return url.size() >= scheme.size() && SameName(url.substr(0, scheme.size()), scheme);
}

// Raised in Submit and lowered once per transfer: in Finish, when a cancelled one is dropped, or
// at shutdown.
std::atomic<std::size_t> g_inFlight{0};

// Must stay at one address while curl works on it: the callbacks get a pointer to it, and curl
// reads the request body from its copy of the request without copying it again. It is therefore
// held by unique_ptr, which can move between lists without moving the object.
struct Transfer {
  WebRequest request;
  std::shared_ptr<MainQueue> queue;
  CompletionSource<WebResponse> source;
  std::shared_ptr<std::atomic<bool>> canceled;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string statusLine;
  bool tooLarge = false;

  Transfer(WebRequest r, std::shared_ptr<MainQueue> q, CompletionSource<WebResponse> s,
           std::shared_ptr<std::atomic<bool>> c)
      : request(std::move(r)), queue(std::move(q)), source(std::move(s)), canceled(std::move(c)) {}
  ~Transfer() {
    // The easy handle goes first, since it refers to the header list until it is cleaned up.
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headers != nullptr) curl_slist_free_all(headers);
  }
};

// The size is checked before appending, so the body never grows past the limit; one of exactly 64
// MiB is still kept.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->body.size() + bytes > kMaxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // The last status line wins: redirects and "100 Continue" come before the answer.
  if (line.starts_with("HTTP/")) {
    std::string_view trimmed = line;
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == '\n')) trimmed.remove_suffix(1);
    // Kept without its line ending because it becomes the error text of a ProtocolError.
    transfer->statusLine = std::string(trimmed);
    transfer->body.clear();
  }
  return size * count;
}

std::string ConnectionText(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR: return "Unable to complete SSL connection";
    default: return curl_easy_strerror(code);  // curl's fixed phrase, without the address
  }
}

// Moves the body out, so it can be called once per transfer. A 404 that arrives whole is CURLE_OK
// to curl and becomes a ProtocolError with its body; a body over the limit ends as
// CURLE_WRITE_ERROR, caused by OnBody returning 0.
WebResponse ResponseOf(Transfer& transfer, CURLcode code) {
  WebResponse response;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
  response.text = std::move(transfer.body);
  if (code == CURLE_OK) {
    if (response.responseCode >= 400) {
      response.result = WebResult::ProtocolError;
      response.error = transfer.statusLine.empty() ? "HTTP/1.1 " + std::to_string(response.responseCode)
                                                   : transfer.statusLine;
    } else {
      response.result = WebResult::Success;
    }
  } else if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
    response.result = WebResult::DataProcessingError;
    response.error = transfer.tooLarge ? "Response body too large" : ConnectionText(code);
  } else {
    response.result = WebResult::ConnectionError;
    response.error = ConnectionText(code);
    // A transfer can time out after a 200 header has come in, and the status is reset so that a
    // ConnectionError has none. Any part of the body received by then stays in text.
    response.responseCode = 0;
  }
  return response;
}

// The network thread: one curl multi handle driving every transfer.
class Network {
 public:
  // The multi handle must exist before the thread starts, because Run uses it at once.
  Network() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
  }
  // The flag is set before the wake-up so that the thread sees it on its next pass, and the join
  // comes before the cleanup because Run uses the multi handle until it returns.
  ~Network() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Submit(std::unique_ptr<Transfer> transfer) {
    // Counted before the thread can see the transfer; otherwise a quick Finish could lower the
    // unsigned count below zero and wrap it.
    ++g_inFlight;
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(transfer));
    }
    // Works from any thread. If the network thread is not polling right now, its next poll returns
    // at once, so the new transfer does not wait out the poll time.
    curl_multi_wakeup(multi_);
  }
  void Wake() { curl_multi_wakeup(multi_); }

 private:
  void Run() {
    // Used by this thread alone and so needs no lock.
    std::vector<std::unique_ptr<Transfer>> active;
    while (true) {
      std::vector<std::unique_ptr<Transfer>> fresh;
      bool stopping = false;
      {
        std::lock_guard lock(mutex_);
        // Taking the whole list in one swap keeps the lock short: curl work and Finish run outside
        // it, and Submit does not wait for them.
        fresh.swap(incoming_);
        stopping = stopping_;
      }
      for (auto& transfer : fresh) {
        if (Start(*transfer)) {
          active.push_back(std::move(transfer));
        } else {
          Finish(std::move(transfer), CURLE_FAILED_INIT);
        }
      }
      // Checked after the fresh transfers are started, so they are in the active list and get
      // counted down below.
      if (stopping) break;

      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = std::find_if(active.begin(), active.end(),
                                     [&](const auto& t) { return t->easy == message->easy_handle; });
        if (it == active.end()) continue;
        std::unique_ptr<Transfer> done = std::move(*it);
        active.erase(it);
        curl_multi_remove_handle(multi_, done->easy);
        Finish(std::move(done), message->data.result);
      }
      // Cancelled transfers stop here; their tasks were ended on the main thread.
      for (auto it = active.begin(); it != active.end();) {
        // Also catches a transfer cancelled before it was started. It must leave the multi handle
        // before erase destroys it and its easy handle.
        if ((*it)->canceled->load()) {
          curl_multi_remove_handle(multi_, (*it)->easy);
          it = active.erase(it);
          --g_inFlight;
        } else {
          ++it;
        }
      }
      // Sleeps until a socket is ready, a wake-up comes, or at most 1000 ms have passed.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Shutting down: nothing is waiting for these any more.
    for (auto& transfer : active) {
      curl_multi_remove_handle(multi_, transfer->easy);
      --g_inFlight;
    }
  }

  // On false, Run passes the transfer to Finish with CURLE_FAILED_INIT, and the caller gets a
  // ConnectionError.
  bool Start(Transfer& transfer) {
    const WebRequest& request = transfer.request;
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr) return false;
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.Url().c_str());
    // Keeps curl from using signals for its time-outs, which does not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // curl speaks many other protocols, file among them; this refuses such addresses.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may raise http to https, never lower https to http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(request.Url()) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    // With 0 the option stays unset, and curl then sets no limit on the transfer.
    if (request.TimeoutSeconds() > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds()));
    if (!request.TrustedCertificate().empty()) {
      curl_blob roots{const_cast<char*>(request.TrustedCertificate().data()), request.TrustedCertificate().size(),
                      CURL_BLOB_COPY};
      curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &roots);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);

    const std::string& method = request.Method();
    // Setting the post fields turns the request into a POST, and the custom verb then replaces the
    // name alone. A DELETE without a body goes out as DELETE with a body of size 0; a GET takes
    // this way too when it has a body. The explicit size lets a body hold zero bytes.
    if (method == "HEAD") {
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method != "GET" || !request.Body().empty()) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body().size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body().data());
      if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    for (const auto& [name, value] : request.Headers()) {
      // "Name;" is curl's way of sending a header with an empty value.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");  // no 100-continue round trip
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    return curl_multi_add_handle(multi_, easy) == CURLM_OK;
  }

  // Runs on the network thread. The easy handle is null when curl could not create one, and then
  // there is nothing to ask for a status, so the response is built here.
  void Finish(std::unique_ptr<Transfer> transfer, CURLcode code) {
    WebResponse response = transfer->easy != nullptr ? ResponseOf(*transfer, code) : WebResponse{};
    if (transfer->easy == nullptr) {
      response.result = WebResult::ConnectionError;
      response.error = ConnectionText(code);
    }
    transfer->queue->Post([source = transfer->source, canceled = transfer->canceled,
                           response = std::move(response)]() mutable {
      // Looked at again on the main queue, because the token may be cancelled between the post and
      // this call. The Try forms matter since the cancel callback may already have ended the task.
      if (canceled->load()) {
        source.TrySetCanceled();
      } else {
        source.TrySetResult(std::move(response));
      }
    });
    // Lowered after the post, so once the count reaches 0 every finished answer is already in its
    // queue.
    --g_inFlight;
  }

  // Guards incoming_ and stopping_, which other threads write and Run reads.
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  bool stopping_ = false;
  CURLM* multi_ = nullptr;
  std::thread thread_;
};

// Built on the first call, so no network thread exists until something is sent.
Network& TheNetwork() {
  static Network network;
  return network;
}

// A coroutine taking its parameters by value, since they must outlive the call. The registration
// lives in its frame and so lasts until the wait ends. The queue is held weakly, so a registered
// callback does not keep it alive.
Task<WebResponse> AwaitOrCancel(CompletionSource<WebResponse> source, CancellationToken token,
                                std::shared_ptr<std::atomic<bool>> canceled, std::weak_ptr<MainQueue> queue) {
  const CancellationRegistration registration = token.Register([source, canceled, queue] {
    // The flag is set before the wake-up; the other way round, the thread could look, find nothing
    // and go back to sleep with the transfer still running.
    canceled->store(true);
    TheNetwork().Wake();
    if (auto live = queue.lock()) live->Post([source]() mutable { source.TrySetCanceled(); });
  });
  co_return co_await source.task();
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {
  if (!IsToken(method_)) throw std::invalid_argument("Not an HTTP method: '" + method_ + "'");
}

WebRequest WebRequest::Get(std::string url) { return WebRequest(std::move(url), "GET"); }

WebRequest WebRequest::Post(std::string url, std::string body, std::string_view contentType) {
  WebRequest request(std::move(url), "POST");
  request.SetBody(std::move(body));
  // With no type given, curl adds its own default for a POST, application/x-www-form-urlencoded.
  if (!contentType.empty()) request.SetRequestHeader("Content-Type", contentType);
  return request;
}

WebRequest& WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  if (!IsToken(name)) throw std::invalid_argument("Not an HTTP header name: '" + std::string(name) + "'");
  // A line break would begin another header, and a zero byte would cut the line short, as curl
  // takes it as a C string.
  if (value.find_first_of("\r\n") != std::string_view::npos || value.find('\0') != std::string_view::npos) {
    throw std::invalid_argument("The value of header '" + std::string(name) + "' holds a line break");
  }
  // Leaves at most one header per name: setting "content-type" drops an earlier "Content-Type" and
  // adds the new one at the end.
  std::erase_if(headers_, [&](const Header& header) { return SameName(header.first, name); });
  headers_.emplace_back(std::string(name), std::string(value));
  return *this;
}

WebRequest& WebRequest::SetTrustedCertificate(std::string pem) {
  trustedCertificate_ = std::move(pem);
  return *this;
}

WebRequest& WebRequest::SetBody(std::string body) {
  body_ = std::move(body);
  return *this;
}

WebRequest& WebRequest::SetTimeout(int seconds) {
  // A negative number counts as 0, no time-out.
  timeoutSeconds_ = std::max(0, seconds);
  return *this;
}

// Both early failures come back as failed tasks rather than exceptions thrown here, and nothing
// reaches the network thread. Call it where MainQueue::Current() gives the queue that is to
// complete the task.
Task<WebResponse> WebRequest::Send(CancellationToken token) const {
  std::shared_ptr<MainQueue> queue = MainQueue::Current();
  if (queue == nullptr) {
    return FromException<WebResponse>(std::make_exception_ptr(std::logic_error("WebRequest::Send needs a running engine")));
  }
  if (token.IsCancellationRequested()) {
    return FromException<WebResponse>(std::make_exception_ptr(OperationCanceledException()));
  }
  CompletionSource<WebResponse> source;
  auto canceled = std::make_shared<std::atomic<bool>>(false);
  TheNetwork().Submit(std::make_unique<Transfer>(*this, queue, source, canceled));
  // A token that can never be cancelled needs no registration, so the plain task is enough.
  if (!token.CanBeCanceled()) return source.task();
  return AwaitOrCancel(source, std::move(token), std::move(canceled), queue);
}

std::size_t WebRequest::InFlight() { return g_inFlight.load(); }

bool WebRequest::WaitUntilIdle(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The count is read before the clock, so an idle network gives true even with a limit of 0. True
  // means the answers are posted, not that their awaiters have run.
  while (g_inFlight.load() > 0) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

bool WebRequest::IsSecureOrLoopback(std::string_view url) {
  if (url.starts_with("https://")) return true;
  constexpr std::string_view http = "http://";
  if (!url.starts_with(http)) return false;
  const std::string_view rest = url.substr(http.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // "http://127.0.0.1@host/" goes to host.
  if (authority.find('@') != std::string_view::npos) return false;
  // For "[::1" without its closing bracket, npos + 1 wraps to 0, so the host is empty and is
  // refused.
  const std::size_t end = authority.starts_with("[") ? authority.find(']') + 1 : authority.find(':');
  const std::string_view host = authority.substr(0, end);
  if (host == "localhost" || host == "[::1]") return true;
  // The digits-and-dots test turns away names such as "127.example.com", which could resolve to
  // any host.
  return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace engine
