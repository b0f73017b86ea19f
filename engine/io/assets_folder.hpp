#pragma once
// The assets folder: the read-only content the game ships with (settings,
// resources by path, assets by key). Where it is, first match wins:
//   1. the environment variable VELMORA_ASSETS, when set and not empty;
//   2. the folder "assets" in the working directory, when it holds settings.json;
//   3. "../share/velmora/assets" beside the running program (an install);
//   4. "assets" in a folder above the running program that holds settings.json
//      (a program run from its build folder inside the project).
// When none exists the rule-2 path is used, every load from it fails, and
// Describe() says where it looked. Tests point it elsewhere with SetPath.
// Leaves out: writing, watching for changes, archives.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class AssetsFolder {
 public:
  static std::filesystem::path Path();
  // An empty path goes back to the rule above.
  static void SetPath(std::filesystem::path path);
  static std::filesystem::path DefaultPath();
  // "assets folder PATH", or "no assets folder (looked in A, B, …; set VELMORA_ASSETS)".
  static std::string Describe();

 private:
  // Rules 2 to 4, in order.
  static std::vector<std::filesystem::path> Candidates();
};

}  // namespace engine
