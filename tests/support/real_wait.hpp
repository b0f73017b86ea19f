#pragma once
// Helpers for tests whose peer is a real server: stepping the loop while real
// time passes (a round trip is not game time), bounded so that a broken test
// fails instead of hanging, and a port nothing listens on. Never used to
// assert on time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/engine.hpp"

// Steps `engine` until `done()` holds or the budget of real time is spent.
template <typename Predicate>
bool StepUntil(engine::Engine& engine, Predicate done, std::chrono::seconds budget = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + budget;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine.Step(engine::Engine::kFrame60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Bound (so the system picks a free one), never listened on.
inline int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  const int port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}
