#pragma once
// QDCloudDataManager: the manager of downloaded levels. The level source
// awaits its Init and then DownloadLevelConfigFromRemote, which waits for the
// remote configuration's fetch (QDRemoteConfig) when it has not ended yet,
// then fetches the remote level list (or the developer's debug list) into
// `LevelConfigPath` and the level files it names into `LevelDataPath`, both
// under the persistent data folder.
// Safety: the folders must stay below the data folder and a row names its
// file by a bare file name only, so nothing is written outside them (a
// refused name is logged and nothing is fetched); the list and every file are
// checked against their MD5 before they replace the old copy, and a list that
// does not arrive checked is not read; at most six files download at once,
// each with bounded retries; the list's checksum is stored (marking it
// processed) only when every file it needs has arrived.
// Main thread; the config is shared with the level source and the remote
// configuration.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tasks/task.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/services/qd_cloud_level_config.hpp"
#include "kit/services/qd_file_downloader.hpp"

class QDCloudDataManager : public SingletonComponent<QDCloudDataManager> {
 public:
  static constexpr std::size_t kDownloadsAtOnce = 6;
  static constexpr std::string_view kListFileName = "XYZ.csv";
  static constexpr std::string_view kDebugListFileName = "Debug.XYZ.csv";
  static constexpr std::string_view kFetchDebugLevelConfigStatus = "FetchDebugLevelConfigStatus";

  // The config shared with the level source and the remote configuration.
  std::shared_ptr<QDCloudLevelConfig> cloudConfig;
  std::unique_ptr<QDFileDownloader> fileDownloader;

  engine::Task<void> DownloadLevelConfigFromRemote();
  // DownloadLevelConfigFromRemote has started and not ended.
  bool IsDownloading() const { return downloading_; }
  engine::Task<void> TryDownloadLevelConfigData();
  engine::Task<void> OpenLevelConfigAndDownloadIndividualLevel(std::filesystem::path containerFilePath);
  engine::Task<void> TryDownloadDebugLevelConfigData();
  engine::Task<void> OpenDebugLevelConfigAndDownloadIndividualLevel(std::filesystem::path containerFilePath);

  void SaveStoredLevelConfigChecksum() const;
  void ClearStoredLevelConfigChecksum() const;
  // Base64, then the kit's file cipher; throws when the text does not decipher.
  static std::string DecodeURL(std::string_view url);
  void SetOverrideDebugLevelConfig(std::string_view url) const;
  void TurnOffOverrideDebugLevelConfig() const;

 protected:
  engine::Task<void> OnInited() override;

 private:
  // Both folders of the config, or false (logged) when one would leave the
  // data folder.
  bool FoldersAreSafe() const;
  // The folders; a refused one throws.
  std::filesystem::path LevelFolder() const;
  std::filesystem::path ListFolder() const;

  bool downloading_ = false;
};
