#pragma once
// A real HTTP server on 127.0.0.1, on a port the system picks, for tests of
// code that talks to a peer. Add routes before Start(); handlers run on the
// server's threads. Stops when it goes.

#include <httplib.h>

#include <stdexcept>
#include <string>
#include <thread>

class LoopbackServer {
 public:
  LoopbackServer() = default;
  ~LoopbackServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server& server() { return server_; }

  void Start() {
    // One request per connection, so stopping never waits for an idle client.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("The loopback server cannot bind a port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing to a server that has not begun to listen.
    while (!server_.is_running()) std::this_thread::yield();
  }

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};
