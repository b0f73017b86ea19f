/*
 * Both folder getters share one helper that checks the name before joining it, because operator/
 * on std::filesystem paths drops the left side when the right side is absolute.
 */
#include "kit/services/qd_cloud_level_config.hpp"

#include "engine/io/data_folder.hpp"
#include "engine/io/relative_path.hpp"

namespace {

std::optional<std::filesystem::path> BelowDataFolder(const std::string& folder) {
  if (!engine::IsSafeRelativePath(folder)) return std::nullopt;
  return engine::DataFolder::Path() / folder;
}

}  // namespace

std::optional<std::filesystem::path> QDCloudLevelConfig::LevelFolder() const { return BelowDataFolder(LevelDataPath); }

std::optional<std::filesystem::path> QDCloudLevelConfig::ListFolder() const { return BelowDataFolder(LevelConfigPath); }
