#pragma once
// The assets folder: the read-only content the game ships with (settings,
// resources by path, assets by key). Where it is, first match wins:
//   1. the environment variable VELMORA_ASSETS, when set and not empty;
//   2. the folder "assets" in the working directory, when it exists;
//   3. "../share/velmora/assets" beside the running program (an install).
// When none exists the rule-2 path is used, and every load from it fails
// clearly. Tests point it elsewhere with SetPath.
// Leaves out: writing, watching for changes, archives.

#include <filesystem>

namespace engine {

class AssetsFolder {
 public:
  static std::filesystem::path Path();
  // An empty path goes back to the rule above.
  static void SetPath(std::filesystem::path path);
  static std::filesystem::path DefaultPath();
};

}  // namespace engine
