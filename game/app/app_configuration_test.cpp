// The app as start-up builds it: every manager the real scenes create reads
// its shipped configuration, and it is the one instance the remote values
// overwrote, so a remote value for each key reaches its manager.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
#include "game/app/boot_test_support.hpp"
#include "game/app/event_flow_manager.hpp"
#include "game/app/native_rating.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/leaderboard/global_leader_board_manager.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/gameplay/gameplay_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"
#include "kit/services/shop_manager.hpp"

namespace Velmora::App::Testing {
namespace {

template <typename T>
T* Manager() {
  return T::HasInstance() ? T::Instance() : nullptr;
}

class AppConfigurationTest : public AppSessionFixture {
 protected:
  void TearDown() override {
    EndSession();
    unsetenv("VELMORA_REMOTE_CONFIG_FILE");
    engine::Settings::Reload();
  }
  void UseRemoteValues(std::string_view json) {
    const std::filesystem::path file = dataFolder.path() / "remote.json";
    ASSERT_TRUE(engine::WriteFileAtomic(file, json).Ok());
    setenv("VELMORA_REMOTE_CONFIG_FILE", file.c_str(), 1);
    engine::Settings::Reload();
  }
};

TEST_F(AppConfigurationTest, NoManagerTheStartUpCreatesIsLeftWithoutItsConfiguration) {
  UseRemoteValues(R"({
    "ad_config": {"interstitialTimeInterval": 99},
    "game_config": {"LevelShowClaimX2WinPopup": 9},
    "gameplay_config": {"coinsRewardsWinLevel_Normal": 777},
    "level_config": {"maxThreshold": 33},
    "cloud_level_config": {"LevelConfigFileChecksum": "remote-checksum"},
    "lives_config": {"HeartNumber": 6, "TimeRefreshInMinutes": 20},
    "leagues": {"DurationInWeeks": 3},
    "global_leader_board_config": {"CanShowUI": false}
  })");
  StartSession();
  RunUntilOpened();
  ASSERT_TRUE(boot->IsBootCompleted());

  auto* ads = Manager<ZIDeroRor::AdsManager>();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->adsConfig->InterstitialAdConfig.interstitialTimeInterval, 99);
  EXPECT_EQ(ads->adsConfig->InterstitialAdConfig.ad_start_at_level, 5);  // the shipped value the remote leaves

  auto* game = Manager<Gameplay::GameManager>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->gamePlayConfig->coinsRewardsWinLevel_Normal, 777);
  EXPECT_EQ(game->gamePlayConfig->toolConfigs.size(), 3u);  // shipped
  const Gameplay::GameplayScene* scene = LoadedGameplayScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->gameplay->gamePlayConfig, game->gamePlayConfig);
  EXPECT_EQ(scene->parking->gameplayConfig, game->gamePlayConfig);
  EXPECT_EQ(Manager<ZIDeroRor::NativeRating::NativeRating>()->GamePlayConfig, game->gamePlayConfig);
  EXPECT_EQ(scene->gameplay->levelConfig->maxThreshold, 33);
  EXPECT_EQ(scene->gameplay->levelCloudConfig->LevelConfigFileChecksum, "remote-checksum");

  EXPECT_EQ(Manager<EventFlow::EventFlowManager>()->GameConfig().LevelShowClaimX2WinPopup, 9);

  auto* hearts = Manager<Features::Hearts::HeartManager>();
  EXPECT_EQ(hearts->MaxHeart, 6);
  EXPECT_EQ(hearts->heartConfig->TimeRefreshInMinutes, 20);
  EXPECT_NE(Manager<Features::Chapters::ChapterManager>()->chapterConfig, nullptr);
  EXPECT_EQ(Manager<Features::Leagues::LeaguesManager>()->config->DurationInWeeks, 3);
  EXPECT_FALSE(Manager<Features::LeaderBoard::GlobalLeaderBoardManager>()->config->CanShowUI);
  EXPECT_NE(Manager<::ShopManager>()->shopPackageRemoteConfig, nullptr);

  // The loading screen has ended: the configs held by key are released by
  // the loader and kept by their managers.
  QDRemoteConfig* loader = Manager<QDRemoteConfig>();
  ASSERT_NE(loader, nullptr);
  ASSERT_EQ(loader->KeysHeldByKey().size(), 7u);
  for (const std::string& key : loader->KeysHeldByKey()) EXPECT_FALSE(loader->Holds(key)) << key;
  EXPECT_TRUE(loader->Holds(RemoteConfigKey::gameplay_config));
}

}  // namespace
}  // namespace Velmora::App::Testing
