/*
 * Tells the remote config loader which object to fill for each key. The targets are the shared
 * shipped configurations, so code that reads those same objects sees the loaded values. Features
 * add their own targets last.
 */
#include "game/app/remote_config_targets.hpp"

#include <memory>

#include "game/app/feature_list.hpp"
#include "game/level/game_config.hpp"
#include "game/level/gameplay_config.hpp"
#include "game/level/level_config.hpp"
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

void SetRemoteConfigTargets(QDRemoteConfig& loader) {
  namespace Key = RemoteConfigKey;
  // "ad_config" overwrites the pacing inside the ads configuration.
  const std::shared_ptr<ZIDeroRor::AdsConfig> ads = ShippedConfig<ZIDeroRor::AdsConfig>();
  // The pointer aims at the member but shares ownership of the whole AdsConfig, so the
  // configuration lives as long as the loader keeps this target. The rest of it is not part of the
  // target.
  loader.SetTarget(Key::ad_config, std::shared_ptr<ZIDeroRor::InterstitialAdConfig>(ads, &ads->InterstitialAdConfig));
  loader.SetTarget(Key::game_config, ShippedConfig<Tutorial::GameConfig>());
  loader.SetTarget(Key::gameplay_config, ShippedConfig<Gameplay::GamePlayConfig>());
  loader.SetTarget(Key::package_config, ShippedConfig<ShopPackageRemoteConfig>());
  loader.SetTarget(Key::shop_free_pack_config, ShippedConfig<ShopFreePack>());
  loader.SetTarget(Key::offer_config, ShippedConfig<ZIDeroRor::Offers::OfferRemoteConfigPacks>());
  loader.SetTarget(Key::cloud_level_config, ShippedConfig<QDCloudLevelConfig>());
  loader.SetTarget(Key::level_config, ShippedConfig<Gameplay::LevelConfig>());
  loader.SetTarget(Key::global_leader_board_config, ShippedConfig<GlobalLeaderBoardConfig>());
  // Features are asked whether they are on or off, so their values can load either way.
  for (Features::Feature* feature : FeatureList()) feature->RegisterRemoteTargets(loader);
}

}  // namespace Velmora::App
