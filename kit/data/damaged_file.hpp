#pragma once
// Keeping a damaged saved file aside, so that the next save of its record
// cannot overwrite what may still be recovered by hand.

#include <filesystem>
#include <string>

namespace ZIDeroRor::Data {

struct KeptAside {
  std::filesystem::path path;  // where the file went; empty on failure
  std::string error;           // why it could not be moved; empty on success
};

// Renames `file` to "<file>.damaged-<n>" with the smallest free n >= 1.
KeptAside KeepDamagedFileAside(const std::filesystem::path& file);

}  // namespace ZIDeroRor::Data
