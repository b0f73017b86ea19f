/*
 * Works out the data folder and, on the first use of a path, creates it, drains the background
 * writer and finishes an interrupted commit before that call returns. g_mutex guards the two paths
 * but is not held while the default is worked out or during the drain and recovery.
 */
#include "engine/io/data_folder.hpp"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/commit.hpp"
#include "engine/io/settings.hpp"

namespace engine {
namespace {

std::mutex g_mutex;
std::filesystem::path g_path;
std::filesystem::path g_created;  // the path last created, so it is created once

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
  if (std::string dir = Settings::TextOr("data_dir", {}); !dir.empty()) return dir;
  // A relative XDG_DATA_HOME is passed over, as the XDG rules ask.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "velmora";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "velmora";
  }
  return std::filesystem::temp_directory_path() / "velmora";
}

std::filesystem::path DataFolder::Path() {
  std::filesystem::path path;
  {
    std::lock_guard lock(g_mutex);
    path = g_path;
  }
  if (path.empty()) path = DefaultPath();
  bool opened = false;
  {
    std::lock_guard lock(g_mutex);
    if (g_created != path) {
      std::error_code ec;
      std::filesystem::create_directories(path, ec);
      if (ec) {
        Log::Error("Cannot create the data folder " + path.string() + ": " + ec.message());
      } else {
        // Set only on success, so a failed creation is tried again at the next call.
        g_created = path;
        opened = true;
      }
    }
  }
  if (opened) {
    // Writes still queued (into another folder, or this one) are not strays.
    BackgroundWriter::Shared().Drain();
    FinishInterruptedCommit(path);
  }
  return path;
}

void DataFolder::SetPath(std::filesystem::path path) {
  std::lock_guard lock(g_mutex);
  g_path = std::move(path);
  // Makes the next Path() create and recover again, even for the same path.
  g_created.clear();
}

}  // namespace engine
