// The loopback file host of the program's script tests (the level list and
// its levels, the time service; built with the tests only):
//   cloud_file_server serve FOLDER   serves FOLDER's files on a free port of
//                                    127.0.0.1 (404 for anything else), prints
//                                    "port N" and runs until killed, at most
//                                    ten minutes so a forgotten one goes too;
//   cloud_file_server address URL    prints URL enciphered as the remote level
//                                    list and its remote value carry it (the
//                                    kit's file cipher, Base64).

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/crypto/crypto.hpp"
#include "kit/data/const.hpp"
#include "kit/data/qd_file_security.hpp"

namespace {

constexpr auto kLifetime = std::chrono::minutes(10);

int Serve(const std::string& folder) {
  httplib::Server server;
  if (!server.set_mount_point("/", folder)) {
    std::fprintf(stderr, "cloud_file_server: %s is not a folder\n", folder.c_str());
    return 1;
  }
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    std::fprintf(stderr, "cloud_file_server: no free port on 127.0.0.1\n");
    return 1;
  }
  std::printf("port %d\n", port);
  std::fflush(stdout);
  std::mutex mutex;
  std::condition_variable stopped;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    if (!stopped.wait_for(lock, kLifetime, [&] { return done; })) server.stop();
  });
  server.listen_after_bind();
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  stopped.notify_all();
  watchdog.join();
  return 0;
}

int Address(std::string_view url) {
  using ZIDeroRor::Data::CONST;
  const auto cipher = CONST::GetFileCipher();
  std::printf("%s\n", engine::crypto::Base64Encode(ZIDeroRor::Data::AES::QDFileSecurity::Encrypt(url, cipher.key, cipher.iv)).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string verb = argc == 3 ? argv[1] : "";
  try {
    if (verb == "serve") return Serve(argv[2]);
    if (verb == "address") return Address(argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cloud_file_server: %s\n", error.what());
    return 1;
  }
  std::fprintf(stderr, "usage: cloud_file_server serve FOLDER | address URL\n");
  return 2;
}
