/*
 * Decides which folder holds the assets. A path stored by SetPath wins; otherwise Path works the
 * answer out anew at each call, so a change in the environment, working folder or disk is picked
 * up. The mutex guards only the stored path and is not held while the disk is searched.
 */
#include "engine/io/assets_folder.hpp"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

std::mutex g_mutex;
std::filesystem::path g_path;

// Deep enough for build/<type>/<module>/program.
constexpr int kFoldersAboveProgram = 6;

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // An empty result makes Candidates stop after the working folder.
  return ec ? std::filesystem::path{} : self.parent_path();
}

bool HoldsSettings(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "settings.json", ec);
}

std::filesystem::path WorkingFolderAssets() {
  std::error_code ec;
  return std::filesystem::current_path(ec) / "assets";
}

const char* Override() {
  const char* env = std::getenv("VELMORA_ASSETS");
  return env != nullptr && *env != '\0' ? env : nullptr;
}

}  // namespace

std::vector<std::filesystem::path> AssetsFolder::Candidates() {
  std::vector<std::filesystem::path> candidates{WorkingFolderAssets()};
  const std::filesystem::path program = ProgramFolder();
  if (program.empty()) return candidates;
  candidates.push_back((program / ".." / "share" / "velmora" / "assets").lexically_normal());
  std::filesystem::path folder = program;
  // Starts at the program's own folder and stops before the root, which has no relative path. For
  // /p/build/debug/io/prog the fourth try is /p/assets.
  for (int i = 0; i < kFoldersAboveProgram && folder.has_relative_path(); ++i, folder = folder.parent_path())
    candidates.push_back(folder / "assets");
  return candidates;
}

std::filesystem::path AssetsFolder::DefaultPath() {
  if (const char* env = Override()) return env;
  for (const std::filesystem::path& candidate : Candidates())
    if (HoldsSettings(candidate)) return candidate;
  return WorkingFolderAssets();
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

std::string AssetsFolder::Describe() {
  const std::filesystem::path path = Path();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "assets folder " + path.string();
  std::string looked;
  bool chosen = false;
  {
    // Path() locks this same non-recursive mutex, so it has to be called before this block, not
    // inside it.
    std::lock_guard lock(g_mutex);
    chosen = !g_path.empty();
  }
  if (chosen) {
    looked = path.string();
  } else if (Override() != nullptr) {
    looked = path.string() + " (VELMORA_ASSETS)";
  } else {
    // Here the default rule failed, so the whole search list is named.
    for (const std::filesystem::path& candidate : Candidates())
      looked += (looked.empty() ? "" : ", ") + candidate.string();
    looked += "; set VELMORA_ASSETS";
  }
  return "no assets folder (looked in " + looked + ")";
}

}  // namespace engine
