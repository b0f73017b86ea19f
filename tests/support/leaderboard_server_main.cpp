// The loopback leaderboard server of the program's script tests (built with
// the tests only):
//   leaderboard_server serve KEY [RIVALS]
//     plays the server's side of the four exchanges under the shared KEY on a
//     free port of 127.0.0.1, prints "port N" and runs until killed, at most
//     ten minutes so a forgotten one goes too. RIVALS other players
//     ("Rival1", ...) start on the board, at levels RIVALS down to 1, each
//     reached before any player's. With `hostile` the first three rivals are
//     named as an attacker would: "Evil\nwon\nshown PopupWin" (lines a
//     script reads), one in terminal escapes and one of 5000 characters.
//   leaderboard_server hold
//     a server that never answers: it takes every connection on a free port
//     of 127.0.0.1 and keeps it open unanswered; prints "port N" and runs as
//     long as `serve`.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/leaderboard_server.hpp"

namespace {

constexpr auto kLifetime = std::chrono::minutes(10);

int Hold() {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 64) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    std::perror("leaderboard_server hold");
    return 1;
  }
  std::printf("port %d\n", ntohs(address.sin_port));
  std::fflush(stdout);
  std::thread([] {
    std::this_thread::sleep_for(kLifetime);
    std::_Exit(0);
  }).detach();
  std::vector<int> held;  // open and unanswered until the end
  for (;;)
    if (const int connection = ::accept(listener, nullptr, nullptr); connection >= 0) held.push_back(connection);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "hold") return Hold();
  const bool hostile = argc == 5 && std::string(argv[4]) == "hostile";
  if (argc < 3 || argc > 5 || std::string(argv[1]) != "serve" || (argc == 5 && !hostile)) {
    std::fprintf(stderr, "usage: leaderboard_server serve KEY [RIVALS [hostile]] | hold\n");
    return 2;
  }
  try {
    const int rivals = argc >= 4 ? std::stoi(argv[3]) : 0;
    const std::vector<std::string> hostileNames = {"Evil\nwon\nshown PopupWin", "\x1b[2J\x1b[31mRed\x1b]0;title\x07\xc2\x9b" "1m",
                                                   std::string(5000, 'L')};
    LeaderboardServer server(argv[2], LeaderboardServer::Mode::Players);
    for (int i = 0; i < rivals; ++i) {
      const bool named = hostile && i < static_cast<int>(hostileNames.size());
      server.SetRow({"rival-" + std::to_string(i + 1), "android", "com.velmora", "US",
                     named ? hostileNames[i] : "Rival" + std::to_string(i + 1), rivals - i, i});
    }
    const std::string base = server.BaseUrl();
    std::printf("port %s\n", base.substr(base.rfind(':') + 1).c_str());
    std::fflush(stdout);
    std::this_thread::sleep_for(kLifetime);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "leaderboard_server: %s\n", error.what());
    return 1;
  }
  return 0;
}
