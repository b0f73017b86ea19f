#pragma once
// QDCloudLevelConfig: where downloaded levels and the remote level list live
// (folders relative to the persistent data folder), the preference keys of the
// download, and the list's enciphered address and checksum, which the remote
// configuration delivers under "cloud_level_config".

#include <string>
#include <string_view>

#include "engine/json/fields.hpp"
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
};
VELMORA_FIELDS(QDCloudLevelConfig, LevelDataPath, LevelConfigPath, LevelConfigKey, DebugLevelConfigKey,
               DebugLevelConfigURL, LevelConfigFileURL, LevelConfigFileChecksum)
