#include "engine/io/assets_folder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

std::mutex g_mutex;
std::filesystem::path g_path;

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : self.parent_path();
}

}  // namespace

std::filesystem::path AssetsFolder::DefaultPath() {
  if (const char* env = std::getenv("VELMORA_ASSETS"); env != nullptr && *env != '\0') return env;
  std::error_code ec;
  const std::filesystem::path local = std::filesystem::current_path(ec) / "assets";
  if (std::filesystem::is_directory(local, ec)) return local;
  const std::filesystem::path program = ProgramFolder();
  if (!program.empty()) {
    const std::filesystem::path installed = (program / ".." / "share" / "velmora" / "assets").lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
  return local;
}

std::filesystem::path AssetsFolder::Path() {
  {
    std::lock_guard lock(g_mutex);
    if (!g_path.empty()) return g_path;
  }
  return DefaultPath();
}

void AssetsFolder::SetPath(std::filesystem::path path) {
  std::lock_guard lock(g_mutex);
  g_path = std::move(path);
}

}  // namespace engine
