#include "kit/services/qd_remote_config.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <tuple>

#include "engine/io/background_writer.hpp"
#include "engine/io/files.hpp"
#include "engine/json/json.hpp"
#include "engine/sdk/remote_config.hpp"
#include "kit/services/qd_cloud_data_manager.hpp"
#include "kit/services/qd_cloud_level_config.hpp"
#include "kit/services/remote_config_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class RemoteConfigServicesTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::sdk::RemoteConfig::Reset();
    QDRemoteConfig::OnCompleteFetchData.Clear();
  }
  void TearDown() override {
    engine::sdk::RemoteConfig::Reset();
    QDRemoteConfig::OnCompleteFetchData.Clear();
  }
  static void SetRemote(const char* json) { engine::sdk::RemoteConfig::SetValues(engine::json::Parse(json)); }
};

TEST_F(RemoteConfigServicesTest, APassOverwritesTheNamedFieldsAndSkipsAFailingKey) {
  QDCloudLevelConfig cloud;
  QDCloudLevelConfig other;
  other.LevelDataPath = "Authored";
  SetRemote(R"({"cloud_level_config":"{\"LevelDataPath\":\"Remote/Levels\"}","level_config":"{\"x\":"})");
  auto* remote = engine::GameObject::Create("Remote")->AddComponent<QDRemoteConfig>();
  remote->SetTarget("level_config", &other);  // malformed value: logged, left alone
  remote->SetTarget("cloud_level_config", &cloud);
  remote->GetValues();
  EXPECT_EQ(cloud.LevelDataPath, "Remote/Levels");
  EXPECT_EQ(cloud.LevelConfigPath, "Levels");
  EXPECT_EQ(cloud.DebugLevelConfigKey, "OverrideCloudLevelConfigDebug");
  EXPECT_EQ(other.LevelDataPath, "Authored");
  EXPECT_TRUE(log.ContainsPart("Error Remote config for key level_config: "));
}

TEST_F(RemoteConfigServicesTest, InitFetchesAppliesAndRaisesOnceThenTheTimeOutEndsPasses) {
  QDCloudLevelConfig cloud;
  auto* remote = engine::GameObject::Create("Remote")->AddComponent<QDRemoteConfig>();
  remote->SetTarget("cloud_level_config", &cloud);
  int raised = 0;
  QDRemoteConfig::OnCompleteFetchData.Add(std::function<void()>([&] { ++raised; }));
  // No values file is set: the fetch completes without values.
  auto init = remote->Init();
  RunFrames(2);
  EXPECT_TRUE(init.IsCompleted());
  EXPECT_TRUE(remote->IsInitialized);
  EXPECT_EQ(raised, 1);

  engine.RunFor(1.1);
  EXPECT_TRUE(remote->IsTimeOut);
  SetRemote(R"({"cloud_level_config":"{\"LevelDataPath\":\"Late\"}"})");
  remote->GetValues();
  EXPECT_EQ(cloud.LevelDataPath, "Levels/Individual");
}

// The fetch's outcome is logged as it is: success only when values arrived.
TEST_F(RemoteConfigServicesTest, TheFetchLogsSuccessOnlyOnSuccess) {
  const std::filesystem::path values = dataFolder.path() / "remote.json";
  ASSERT_TRUE(engine::WriteFileAtomic(values, R"({"level_config":"{}"})").Ok());
  const std::filesystem::path unreadable = dataFolder.path() / "remote-missing.json";
  const std::filesystem::path damaged = dataFolder.path() / "remote-damaged.json";
  ASSERT_TRUE(engine::WriteFileAtomic(damaged, "{\"level").Ok());
  for (const auto& [file, expected, unexpected] : {
           std::tuple{values, "Fetch completed successfully!", "Fetch failed!"},
           std::tuple{unreadable, "Fetch failed!", "Fetch completed successfully!"},
           std::tuple{damaged, "Fetch failed!", "Fetch completed successfully!"},
       }) {
    SCOPED_TRACE(file.string());
    engine::sdk::RemoteConfig::Reset();
    log.Clear();
    ::setenv("VELMORA_REMOTE_CONFIG_FILE", file.c_str(), 1);
    auto* remote = engine::GameObject::Create("Remote")->AddComponent<QDRemoteConfig>();
    auto init = remote->Init();
    engine::BackgroundWriter::Shared().Drain();
    RunFrames(3);
    ::unsetenv("VELMORA_REMOTE_CONFIG_FILE");
    EXPECT_TRUE(remote->IsInitialized);
    EXPECT_TRUE(log.Contains(expected));
    EXPECT_FALSE(log.Contains(unexpected));
    engine::DestroyImmediate(&remote->gameObject());
  }
}

TEST_F(RemoteConfigServicesTest, TheManagerGivesDefaultsUntilInitialisedThenReadsOverTheDefault) {
  SetRemote(R"({"cloud_level_config":{"LevelConfigPath":"Lists"},"bad":"[1]","empty":""})");
  auto* manager = engine::GameObject::Create("Manager")->AddComponent<RemoteConfigManager>();
  QDCloudLevelConfig authored;
  authored.LevelDataPath = "Mine";
  EXPECT_EQ(manager->Get<QDCloudLevelConfig>("cloud_level_config", authored)->LevelConfigPath, "Levels");

  auto init = manager->Init();
  RunFrames(2);
  ASSERT_TRUE(init.IsCompleted());
  const auto read = manager->Get<QDCloudLevelConfig>("cloud_level_config", authored);
  EXPECT_EQ(read->LevelConfigPath, "Lists");
  EXPECT_EQ(read->LevelDataPath, "Mine");
  EXPECT_EQ(manager->Get<QDCloudLevelConfig>("bad", authored)->LevelDataPath, "Mine");
  EXPECT_EQ(manager->Get<QDCloudLevelConfig>("empty"), std::nullopt);
  EXPECT_EQ(manager->Get<QDCloudLevelConfig>(""), std::nullopt);
  EXPECT_EQ(manager->GetString("empty", "fallback"), "fallback");
}

TEST_F(RemoteConfigServicesTest, TheLevelDownloadWaitsForTheRemoteFetch) {
  auto* remote = engine::GameObject::Create("Remote")->AddComponent<QDRemoteConfig>();
  auto* cloud = engine::GameObject::Create("Cloud")->AddComponent<QDCloudDataManager>();
  auto download = cloud->DownloadLevelConfigFromRemote();
  RunFrames(3);
  EXPECT_FALSE(download.IsCompleted());
  remote->Init().Forget();
  RunFrames(3);
  EXPECT_TRUE(download.IsCompleted());
  EXPECT_TRUE(cloud->DownloadLevelConfigFromRemote().IsCompleted());  // fetched already: no wait
}

}  // namespace
