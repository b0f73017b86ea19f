#include "kit/services/qd_cloud_data_manager.hpp"

#include "engine/tasks/completion_source.hpp"
#include "kit/services/qd_remote_config.hpp"

engine::Task<void> QDCloudDataManager::DownloadLevelConfigFromRemote() {
  if (QDRemoteConfig::HasInstance() && !QDRemoteConfig::Instance()->IsInitialized) {
    engine::CompletionSource<void> fetched;
    const auto id = QDRemoteConfig::OnCompleteFetchData.Add(std::function<void()>([fetched] {
      auto source = fetched;
      source.TrySetResult();
    }));
    co_await fetched.task();
    QDRemoteConfig::OnCompleteFetchData.Remove(id);
  }
}
