#pragma once
// The persistent data folder: where the game keeps what must survive a
// restart (preferences, saved records, downloads). Its path, first match wins:
//   1. the path given to SetPath;
//   2. the setting "data_dir" (so the environment variable VELMORA_DATA_DIR);
//   3. "velmora" under $XDG_DATA_HOME, else under ~/.local/share.
// Path() creates the folder when first asked for it (a failure is logged and
// the path still returned, so the writes that follow report it too), and
// finishes there a commit a kill interrupted (commit.hpp), so nothing is read
// from the folder before that.
// Leaves out: quotas, migration, clearing. Thread-safe.

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  static std::filesystem::path Path();
  // An empty path goes back to the default rule. Nothing is moved.
  static void SetPath(std::filesystem::path path);
  static std::filesystem::path DefaultPath();
};

}  // namespace engine
