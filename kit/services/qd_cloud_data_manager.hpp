#pragma once
// QDCloudDataManager: the manager of downloaded levels. The level source
// awaits its Init and then DownloadLevelConfigFromRemote, which waits for the
// remote configuration's fetch (QDRemoteConfig) when it has not ended yet.
// Fetching the remote level list and its level files into
// `cloudConfig->LevelDataPath` is not built yet: the download then ends with
// nothing new. Main thread.

#include "engine/tasks/task.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/services/qd_cloud_level_config.hpp"

class QDCloudDataManager : public SingletonComponent<QDCloudDataManager> {
 public:
  // The config shared with the level source and the remote configuration;
  // the owner keeps it alive.
  QDCloudLevelConfig* cloudConfig = nullptr;

  engine::Task<void> DownloadLevelConfigFromRemote();
};
