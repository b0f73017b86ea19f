#pragma once
// Assets: content loaded by key, with a handle that is released. Every file
// under <assets folder>/addressables is one asset; its key is its path there
// without the last extension ("Level12.bytes" is "Level12", "Tutorial/Hand.json"
// is "Tutorial/Hand"). Files whose names start with "." are not assets. Two
// files giving one key are an error (logged; the first in name order is kept).
// Labels come from "<assets folder>/labels.json": {"Level": ["Level*"], ...},
// each label listing keys, where a trailing "*" matches every key it begins.
// The index is built on first use and again after Refresh or a new folder.
//
// LoadAsync reads the file on the background writer's thread and completes
// in a later Step; an unknown key fails the task at once with AssetError.
// Ownership: copies of an AssetHandle share one load. The content lives until
// Release() on any copy, or until the last copy goes (the task keeps a copy of
// its result while it is held). Main thread only.
// Leaves out: dependencies, remote catalogues, typed objects (callers parse).

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/files.hpp"
#include "engine/tasks/task.hpp"

namespace engine {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
struct AssetLoad;
}

class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<detail::AssetLoad> load) : load_(std::move(load)) {}

  // Loaded and not released.
  bool IsValid() const;
  const std::string& Key() const;
  // The content; throws std::logic_error on an empty or released handle. The
  // reference is good until the load is released.
  const Bytes& GetBytes() const;
  std::string Text() const;
  void Release();

 private:
  std::shared_ptr<detail::AssetLoad> load_;
};

struct AssetLocation {
  std::string key;
  std::filesystem::path file;
};

class Assets {
 public:
  static Task<AssetHandle> LoadAsync(std::string key);
  static bool Contains(std::string_view key);
  // The assets carrying `label`, in key order.
  static std::vector<AssetLocation> Locations(std::string_view label);
  // Loads whose content is still held.
  static std::size_t LiveLoads();
  // Builds the index again on next use (files added or removed).
  static void Refresh();
};

}  // namespace engine
