// The app as start-up builds it: every manager the real scenes create reads
// its shipped configuration, and it is the one instance the remote values
// overwrote, so a remote value for each key reaches its manager.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>

#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
#include "game/app/boot_test_support.hpp"
#include "game/app/event_flow_manager.hpp"
#include "game/app/native_rating.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/leaderboard/global_leader_board_manager.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/offers/offer_controller.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/gameplay/gameplay_manager.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/qd_cloud_data_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"
#include "kit/services/shop_manager.hpp"

namespace Velmora::App::Testing {
namespace {

// Checks HasInstance before asking for the instance, so a manager that start-up did not create
// comes back as null, which a test can report.
template <typename T>
T* Manager() {
  return T::HasInstance() ? T::Instance() : nullptr;
}

// Feeds the app remote values from a file named by an environment variable. A test calls
// UseRemoteValues first and StartSession second, because the configurations are overwritten during
// start-up.
class AppConfigurationTest : public AppSessionFixture {
 protected:
  // The session ends while its settings still stand. The variable is process-wide, so it is then
  // removed and the settings reloaded, or the next test would start with this test's remote file.
  void TearDown() override {
    EndSession();
    unsetenv("VELMORA_REMOTE_CONFIG_FILE");
    engine::Settings::Reload();
  }
  // Writes the JSON into the fixture's data folder and points the settings at it. A failed write
  // records a fatal failure and returns before the variable is set, but the assertion leaves only
  // this helper, not the calling test.
  void UseRemoteValues(std::string_view json) {
    const std::filesystem::path file = dataFolder.path() / "remote.json";
    ASSERT_TRUE(engine::WriteFileAtomic(file, json).Ok());
    // setenv copies the string, so the local path may go out of scope afterwards. The last
    // argument replaces a value that is already set.
    setenv("VELMORA_REMOTE_CONFIG_FILE", file.c_str(), 1);
    // Reloading comes after setenv, so that the settings are read with the variable in place.
    engine::Settings::Reload();
  }
};

// Gives each key a value that can be told from the shipped one, then reads it back through the
// manager that uses it. HeartNumber, for example, ships as 5 and is sent as 6, so reading 6 proves
// that the remote value arrived.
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
  // These compare the pointers, not the contents: gameplay, parking and rating must share the game
  // manager's one instance. Separate copies with equal values would fail here, since an overwrite
  // of one would not reach the others.
  EXPECT_EQ(scene->gameplay->gamePlayConfig, game->gamePlayConfig);
  EXPECT_EQ(scene->parking->gameplayConfig, game->gamePlayConfig);
  EXPECT_EQ(Manager<ZIDeroRor::NativeRating::NativeRating>()->GamePlayConfig, game->gamePlayConfig);
  // The gameplay manager holds the two level configurations itself, so level_config and
  // cloud_level_config are checked through it.
  EXPECT_EQ(scene->gameplay->levelConfig->maxThreshold, 33);
  EXPECT_EQ(scene->gameplay->levelCloudConfig->LevelConfigFileChecksum, "remote-checksum");

  EXPECT_EQ(Manager<EventFlow::EventFlowManager>()->GameConfig().LevelShowClaimX2WinPopup, 9);

  auto* hearts = Manager<Features::Hearts::HeartManager>();
  // MaxHeart is a member of the manager, not of the configuration. Reading 6 here shows that the
  // manager took its number after the remote value had been written.
  EXPECT_EQ(hearts->MaxHeart, 6);
  EXPECT_EQ(hearts->heartConfig->TimeRefreshInMinutes, 20);
  // The JSON above has no chapter value, so the check is only that the manager was given a
  // configuration. The same goes for the shop below.
  EXPECT_NE(Manager<Features::Chapters::ChapterManager>()->config, nullptr);
  EXPECT_EQ(Manager<Features::Leagues::LeaguesManager>()->config->DurationInWeeks, 3);
  EXPECT_FALSE(Manager<Features::GlobalLeaderBoard::GlobalLeaderBoardManager>()->config->CanShowUI);
  EXPECT_NE(Manager<::ShopManager>()->shopPackageRemoteConfig, nullptr);

  // The loading screen has ended: the configs held by key are released by
  // the loader and kept by their managers.
  QDRemoteConfig* loader = Manager<QDRemoteConfig>();
  ASSERT_NE(loader, nullptr);
  // The count guards the loop below, which would pass without checking anything if the list were
  // empty. A configuration added to or taken from the keys held this way changes this number.
  ASSERT_EQ(loader->KeysHeldByKey().size(), 7u);
  for (const std::string& key : loader->KeysHeldByKey()) EXPECT_FALSE(loader->Holds(key)) << key;
  // The contrast to the loop: gameplay_config is not one of the keys released when loading ends,
  // and the loader still holds it.
  EXPECT_TRUE(loader->Holds(RemoteConfigKey::gameplay_config));
}

// One hostile value in each field the measurements broke: every one is
// logged with its key and field, keeps the shipped value, and the boot ends
// at home with every feature on.
TEST_F(AppConfigurationTest, HostileRemoteValuesKeepTheShippedOnesAndTheBootEndsAtHome) {
  // Mixes the kinds of bad value: numbers outside their range, the text "soon" where a number
  // belongs, and null in place of a list. Some sit at the top of a configuration and some inside
  // list entries, where the field path carries an index.
  UseRemoteValues(R"({
    "gameplay_config": {"coinsRewardsWinLevel_Normal": 2147483647, "coinsToPlayContinue": -900},
    "lives_config": {"HeartNumber": 0, "CoinsPerHeart": -15, "TimeRefreshInMinutes": "soon"},
    "leagues": {"DurationInWeeks": 2000000000, "LeagueRankConfigs": [{"MaxUser": 1000000, "InitUserRandomCount": {"x": -1}}]},
    "road_race_config": {"MaxParticipants": 3000000, "EventTimes": [{"IsEveryWeek": true, "dayOfWeek": 9,
                         "Hours": 2147483647, "WeekOrder": 400000000}]},
    "piggy_bank_config": {"MaxCoin": 0, "CoinPerLevel": -15, "Rewards": null}
  })");
  StartSession();
  RunUntilOpened();
  ASSERT_TRUE(boot->IsBootCompleted());
  // The remote -900 is refused and the shipped 900 stays; the sign is not simply dropped.
  // CoinsPerHeart below goes the same way, from -15 to the shipped 15.
  EXPECT_EQ(Manager<Gameplay::GameManager>()->gamePlayConfig->coinsToPlayContinue, 900);
  auto* hearts = Manager<Features::Hearts::HeartManager>();
  // HeartNumber 0 is below the lower limit of 1, so the shipped 5 stays and the manager takes its
  // maximum from that.
  EXPECT_EQ(hearts->MaxHeart, 5);
  EXPECT_EQ(hearts->heartConfig->CoinsPerHeart, 15);
  // A value of the wrong type is treated like one out of range: "soon" leaves the shipped 30
  // minutes.
  EXPECT_EQ(hearts->heartConfig->TimeRefreshInMinutes, 30);
  const auto& leagues = *Manager<Features::Leagues::LeaguesManager>()->config;
  EXPECT_EQ(leagues.DurationInWeeks, 6);
  // The size is asserted because the next lines index the list. The remote list has one entry and
  // replaces the shipped list as a whole; inside that entry, MaxUser 1000000 falls back to 30 and
  // x -1 to 8.
  ASSERT_EQ(leagues.LeagueRankConfigs.size(), 1u) << "the list is the remote one, its bad fields the shipped first tier's";
  EXPECT_EQ(leagues.LeagueRankConfigs[0].MaxUser, 30);
  EXPECT_EQ(leagues.LeagueRankConfigs[0].InitUserRandomCount.x, 8);
  const auto& race = *Manager<Features::RoadRace::RoadRaceManager>()->eventConfig;
  EXPECT_EQ(race.MaxParticipants, 100);
  ASSERT_EQ(race.EventTimes.size(), 1u);
  // Day 9 is outside 0 to 6, so the kept value is 1, which is Monday. The entry itself survives
  // with its refused fields replaced: Hours becomes 0 and WeekOrder becomes 1.
  EXPECT_EQ(race.EventTimes[0].dayOfWeek, engine::DayOfWeek::Monday);
  EXPECT_EQ(race.EventTimes[0].Hours, 0);
  EXPECT_EQ(race.EventTimes[0].WeekOrder, 1);
  // Each line gives the key, the path of the field inside it, the refused value, the permitted
  // range and the value kept. List entries appear by index, as in /EventTimes/0/dayOfWeek.
  // Changing a range or a shipped value means changing the text here too.
  for (const char* logged : {"[Config] lives_config /HeartNumber: 0 is outside 1 to 100; kept 5",
                             "[Config] leagues /DurationInWeeks: 2000000000 is outside 1 to 60; kept 6",
                             "[Config] road_race_config /EventTimes/0/dayOfWeek: 9 is outside 0 to 6; kept 1",
                             "[Config] piggy_bank_config /MaxCoin: 0 is outside 1 to 100000000; kept 700"})
    EXPECT_TRUE(log.Contains(logged)) << logged;
  EXPECT_FALSE(log.ContainsPart("did not start")) << "every feature started";
}

// Each key the loader overwrites at start-up, beside the instance its manager
// reads and the live instance of that configuration; a remote value for the
// key shows through the manager where the configuration has fields.
struct RegisteredTarget {
  std::string_view key;
  // Untyped, so that configurations of unrelated types fit in one table; only the addresses are
  // compared.
  const void* managerReads;
  const void* registered;
  // Set to true outright in rows that have no remote value to look for; the other rows put their
  // comparison here.
  bool remoteValueArrived;
};

// The address of the one live instance of a configuration that is found by its type. The bare
// pointer keeps nothing alive and serves only for comparison.
template <typename T>
const void* Shared() {
  return ShippedConfig<T>().get();
}
// The same for configurations looked up by asset path, as the hearts, piggy bank and chapter ones
// are. The path must be the one the manager's configuration was loaded under, or the addresses
// differ.
template <typename T>
const void* ByKey(const std::string& assetKey) {
  return ShippedConfigByKey<T>(assetKey).get();
}

// Proves identity rather than values: if a manager read a second copy of its configuration, the
// remote loader would overwrite an instance nobody looks at.
TEST_F(AppConfigurationTest, EachRemoteTargetIsTheInstanceItsManagerReads) {
  // Three keys carry a value that the table looks for again: LevelUnlock 4 for the offers,
  // TotalLevels 7 for the road race and CoinPerLevel 21 for the piggy bank.
  UseRemoteValues(R"({
    "offer_config": {"Offers": [{"$type": "OfferConfig", "Type": 1, "PackageId": "RemoveAdsBundle", "LevelUnlock": 4,
                                 "Rewards": [{"Type": 5, "Amount": 1}]}]},
    "road_race_config": {"TotalLevels": 7},
    "piggy_bank_config": {"CoinPerLevel": 21}
  })");
  StartSession();
  RunUntilOpened();
  ASSERT_TRUE(boot->IsBootCompleted());
  using ZIDeroRor::Data::CONST;
  namespace Key = RemoteConfigKey;

  auto* ads = Manager<ZIDeroRor::AdsManager>();
  auto* game = Manager<Gameplay::GameManager>();
  const Gameplay::GameplayScene* scene = LoadedGameplayScene();
  auto* flows = Manager<EventFlow::EventFlowManager>();
  auto* offers = Manager<Features::Offers::OfferController>();
  auto* cloud = Manager<QDCloudDataManager>();
  auto* race = Manager<Features::RoadRace::RoadRaceManager>();
  auto* delivery = Manager<Features::GoodDelivery::GoodDeliveryManager>();
  auto* leagues = Manager<Features::Leagues::LeaguesManager>();
  auto* leaderBoard = Manager<Features::GlobalLeaderBoard::GlobalLeaderBoardManager>();
  auto* hearts = Manager<Features::Hearts::HeartManager>();
  // The piggy bank's manager waits for its event to start: the event holds the config.
  auto* piggy = Manager<Features::Events::EventController>()->GetEvent<Features::PiggyBank::EventPiggyBank>(
      Features::Events::GameEventType::PiggyBank);
  auto* chapters = Manager<Features::Chapters::ChapterManager>();
  // All the pointers are checked before the table is built, because its rows dereference them. The
  // list of untyped pointers lets one loop cover managers of different types.
  for (const void* manager : std::initializer_list<const void*>{ads, game, scene, flows, offers, cloud, race, delivery,
                                                                leagues, leaderBoard, hearts, piggy, chapters})
    ASSERT_NE(manager, nullptr);

  // One row for each reader rather than for each key: cloud_level_config appears twice, since the
  // cloud data manager and the gameplay manager both hold it. In the offer row the shared pack
  // must be empty by now, with its offer standing first in the controller's own OfferConfigs. A
  // new remote target needs a row here.
  const RegisteredTarget targets[] = {
      {Key::ad_config, ads->adsConfig.get(), Shared<ZIDeroRor::AdsConfig>(), true},
      {Key::game_config, flows->gameConfig.get(), Shared<Tutorial::GameConfig>(), true},
      {Key::gameplay_config, game->gamePlayConfig.get(), Shared<Gameplay::GamePlayConfig>(), true},
      {Key::offer_config, offers->RemoteOfferConfigs.get(), Shared<ZIDeroRor::Offers::OfferRemoteConfigPacks>(),
       offers->RemoteOfferConfigs->Offers.empty() && offers->OfferConfigs[0]->LevelUnlock == 4},
      {Key::cloud_level_config, cloud->cloudConfig.get(), Shared<QDCloudLevelConfig>(), true},
      {Key::cloud_level_config, scene->gameplay->levelCloudConfig.get(), Shared<QDCloudLevelConfig>(), true},
      {Key::level_config, scene->gameplay->levelConfig.get(), Shared<Gameplay::LevelConfig>(), true},
      {Key::road_race, race->eventConfig.get(), Shared<Features::RoadRace::RoadRaceConfig>(), race->eventConfig->TotalLevels == 7},
      {Key::good_delivery, delivery->goodsDeliveryConfig.get(), Shared<Features::GoodDelivery::GoodsDeliveryConfig>(), true},
      {Key::leagues, leagues->config.get(), Shared<Features::Leagues::LeaguesConfig>(), true},
      {Key::global_leader_board_config, leaderBoard->config.get(), Shared<GlobalLeaderBoardConfig>(), true},
      {Key::lives_config, hearts->heartConfig.get(), ByKey<Features::Hearts::HeartConfig>(CONST::HEART_CONFIG_PATH),
       true},
      {Key::piggy_bank_config, piggy->config.get(),
       ByKey<Features::PiggyBank::PiggyBankConfig>(CONST::PIGGY_BANK_CONFIG_PATH), piggy->config->CoinPerLevel == 21},
      {Key::chapter_config, chapters->config.get(),
       ByKey<Features::Chapters::ChapterConfig>(CONST::CHAPTER_CONFIG_PATH), true},
  };
  // Expectations rather than assertions, so that one wrong row does not hide the rest; the key
  // printed with a failure tells which row it was.
  for (const RegisteredTarget& target : targets) {
    EXPECT_EQ(target.managerReads, target.registered) << target.key;
    EXPECT_TRUE(target.remoteValueArrived) << target.key;
  }
}

}  // namespace
}  // namespace Velmora::App::Testing
