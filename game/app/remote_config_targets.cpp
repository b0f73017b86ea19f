#include "game/app/remote_config_targets.hpp"

#include <memory>

#include "game/app/game_config.hpp"
#include "game/features/chapters/chapter_config.hpp"
#include "game/features/daily_quest/daily_quest_config.hpp"
#include "game/features/daily_reward/daily_reward_config.hpp"
#include "game/features/good_delivery/goods_delivery_config.hpp"
#include "game/features/hearts/heart_config.hpp"
#include "game/features/leagues/league_player_profile_config.hpp"
#include "game/features/leagues/leagues_config.hpp"
#include "game/features/lucky_spin/lucky_spin_config.hpp"
#include "game/features/master_pass/master_pass_config.hpp"
#include "game/features/piggy_bank/piggy_bank_config.hpp"
#include "game/features/road_race/road_race_config.hpp"
#include "game/level/gameplay_config.hpp"
#include "game/level/level_config.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/ads_config.hpp"
#include "kit/services/global_leader_board_config.hpp"
#include "kit/services/offer_remote_config_packs.hpp"
#include "kit/services/qd_cloud_level_config.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"
#include "kit/services/shop_free_pack.hpp"
#include "kit/services/shop_package_remote_config.hpp"

namespace Velmora::App {

namespace {

template <class T>
void ByKey(QDRemoteConfig& loader, std::string_view remoteKey, const std::string& assetKey) {
  loader.SetTargetByKey<T>(remoteKey, [assetKey] { return ShippedConfigByKey<T>(assetKey); });
}

}  // namespace

void SetRemoteConfigTargets(QDRemoteConfig& loader) {
  namespace Key = RemoteConfigKey;
  using ZIDeroRor::Data::CONST;
  // "ad_config" overwrites the pacing inside the ads configuration.
  const std::shared_ptr<ZIDeroRor::AdsConfig> ads = ShippedConfig<ZIDeroRor::AdsConfig>();
  loader.SetTarget(Key::ad_config, std::shared_ptr<ZIDeroRor::InterstitialAdConfig>(ads, &ads->InterstitialAdConfig));
  loader.SetTarget(Key::game_config, ShippedConfig<Tutorial::GameConfig>());
  loader.SetTarget(Key::gameplay_config, ShippedConfig<Gameplay::GamePlayConfig>());
  loader.SetTarget(Key::package_config, ShippedConfig<ShopPackageRemoteConfig>());
  loader.SetTarget(Key::shop_free_pack_config, ShippedConfig<ShopFreePack>());
  loader.SetTarget(Key::offer_config, ShippedConfig<ZIDeroRor::Offers::OfferRemoteConfigPacks>());
  loader.SetTarget(Key::cloud_level_config, ShippedConfig<QDCloudLevelConfig>());
  loader.SetTarget(Key::level_config, ShippedConfig<Gameplay::LevelConfig>());
  loader.SetTarget(Key::road_race, ShippedConfig<Features::RoadRace::RoadRaceConfig>());
  loader.SetTarget(Key::good_delivery, ShippedConfig<Features::GoodDelivery::GoodsDeliveryConfig>());
  loader.SetTarget(Key::leagues, ShippedConfig<Features::Leagues::LeaguesConfig>());
  const std::string_view bots[] = {Key::leagues_bot_1, Key::leagues_bot_2, Key::leagues_bot_3, Key::leagues_bot_4,
                                   Key::leagues_bot_5};
  for (int number = 1; number <= 5; ++number) {
    using Features::Leagues::LeaguePlayerProfileConfig;
    loader.SetTarget(bots[number - 1], engine::LoadSharedConfig<LeaguePlayerProfileConfig>(
                                           LeaguePlayerProfileConfig::ResourcePath(number), "LeaguePlayerProfileConfig"));
  }
  loader.SetTarget(Key::global_leader_board_config, ShippedConfig<GlobalLeaderBoardConfig>());

  // Loaded when the loader starts, in this order, and held until start-up
  // releases the handles.
  ByKey<Features::Hearts::HeartConfig>(loader, Key::lives_config, CONST::HEART_CONFIG_PATH);
  ByKey<Features::PiggyBank::PiggyBankConfig>(loader, Key::piggy_bank_config, CONST::PIGGY_BANK_CONFIG_PATH);
  ByKey<Features::DailyReward::DailyRewardConfig>(loader, Key::daily_reward_config, CONST::DAILY_REWARD_CONFIG_PATH);
  ByKey<Features::DailyQuest::DailyQuestConfig>(loader, Key::daily_quest_config, CONST::DAILY_QUEST_CONFIG_PATH);
  ByKey<Features::LuckySpin::LuckySpinConfig>(loader, Key::lucky_spin_config, CONST::LUCKY_SPIN_CONFIG_PATH);
  ByKey<Features::Chapters::ChapterConfig>(loader, Key::chapter_config, CONST::CHAPTER_CONFIG_PATH);
  ByKey<Features::MasterPass::MasterPassConfig>(loader, Key::master_pass, CONST::MASTER_PASS_CONFIG_PATH);
}

}  // namespace Velmora::App
