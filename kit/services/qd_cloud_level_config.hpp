#pragma once
// QDCloudLevelConfig: where downloaded levels and the remote level list live
// (folders relative to the persistent data folder), the preference keys of the
// download, and the list's enciphered address and checksum, which the remote
// configuration delivers under "cloud_level_config". The shipped values are
// the resource "Config/QDCloudLevelConfig" over the code defaults.
// A remote value may name the folders, so they are taken only while they stay
// below the data folder: LevelFolder and ListFolder give nothing for an
// absolute name, one with "..", or an empty one.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_config_asset.hpp"

class QDCloudLevelConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<QDCloudLevelConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/QDCloudLevelConfig";

  std::string LevelDataPath = "Levels/Individual";
  std::string LevelConfigPath = "Levels";
  std::string LevelConfigKey = "LevelConfigKey";
  std::string DebugLevelConfigKey = "OverrideCloudLevelConfigDebug";
  std::string DebugLevelConfigURL = "DebugCloudLevelConfigURL";
  std::string LevelConfigFileURL;
  std::string LevelConfigFileChecksum;

  void Reset() {
    LevelConfigFileURL.clear();
    LevelConfigFileChecksum.clear();
  }

  // <data folder>/LevelDataPath, or nothing when the name would leave it.
  std::optional<std::filesystem::path> LevelFolder() const;
  // <data folder>/LevelConfigPath, or nothing when the name would leave it.
  std::optional<std::filesystem::path> ListFolder() const;
};
VELMORA_FIELDS(QDCloudLevelConfig, LevelDataPath, LevelConfigPath, LevelConfigKey, DebugLevelConfigKey,
               DebugLevelConfigURL, LevelConfigFileURL, LevelConfigFileChecksum)
// Folder names and preference keys are short; the address is a few thousand
// characters of cipher text at most; the checksum is an MD5 in hex.
VELMORA_RANGES(QDCloudLevelConfig, (LevelDataPath, 0, 256), (LevelConfigPath, 0, 256), (LevelConfigKey, 0, 64),
               (DebugLevelConfigKey, 0, 64), (DebugLevelConfigURL, 0, 64), (LevelConfigFileURL, 0, 8192),
               (LevelConfigFileChecksum, 0, 32))
