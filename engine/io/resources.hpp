#pragma once
// Resources: configuration texts loaded by resource path, such as
// "Config/VersionControlConfig", from the file
// <assets folder>/resources/<path>.json. Loading is synchronous.
// A path that leaves the folder (see relative_path.hpp: absolute, "..", a
// backslash …) is refused; a refused or missing path is logged as an error
// and gives none.
// Leaves out: caching, other file kinds, unloading (the caller owns the text).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view path);
  // The file a path names; empty for a refused path.
  static std::filesystem::path FileOf(std::string_view path);
};

}  // namespace engine
