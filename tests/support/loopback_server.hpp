#pragma once
// A real HTTP server on 127.0.0.1, on a port the system picks, for tests of
// code that talks to a peer. Add routes before Start(); handlers run on the
// server's threads. Stops when it goes. TlsLoopbackServer
// (tls_loopback_server.hpp) is the same over HTTPS.

#include <httplib.h>

#include <stdexcept>
#include <string>
#include <thread>

// Starts `server` listening on 127.0.0.1 on its own thread; the port it got.
inline int StartOnLoopback(httplib::Server& server, std::thread& thread) {
  // One request per connection, so stopping never waits for an idle client.
  server.set_keep_alive_max_count(1);
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("The loopback server cannot bind a port");
  thread = std::thread([&server] { server.listen_after_bind(); });
  // stop() does nothing to a server that has not begun to listen.
  while (!server.is_running()) std::this_thread::yield();
  return port;
}

inline void StopOnLoopback(httplib::Server& server, std::thread& thread) {
  server.stop();
  if (thread.joinable()) thread.join();
}

class LoopbackServer {
 public:
  LoopbackServer() = default;
  ~LoopbackServer() { StopOnLoopback(server_, thread_); }

  httplib::Server& server() { return server_; }

  void Start() { port_ = StartOnLoopback(server_, thread_); }

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};
