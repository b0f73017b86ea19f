// The loopback leaderboard server of the program's script tests (built with
// the tests only):
//   leaderboard_server serve KEY [RIVALS]
//     plays the server's side of the four exchanges under the shared KEY on a
//     free port of 127.0.0.1, prints "port N" and runs until killed, at most
//     ten minutes so a forgotten one goes too. RIVALS other players
//     ("Rival1", ...) start on the board, at levels RIVALS down to 1, each
//     reached before any player's.

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include "tests/support/leaderboard_server.hpp"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || std::string(argv[1]) != "serve") {
    std::fprintf(stderr, "usage: leaderboard_server serve KEY [RIVALS]\n");
    return 2;
  }
  try {
    const int rivals = argc == 4 ? std::stoi(argv[3]) : 0;
    LeaderboardServer server(argv[2], LeaderboardServer::Mode::Players);
    for (int i = 0; i < rivals; ++i)
      server.SetRow({"rival-" + std::to_string(i + 1), "android", "com.velmora", "US", "Rival" + std::to_string(i + 1),
                     rivals - i, i});
    const std::string base = server.BaseUrl();
    std::printf("port %s\n", base.substr(base.rfind(':') + 1).c_str());
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::minutes(10));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "leaderboard_server: %s\n", error.what());
    return 1;
  }
  return 0;
}
