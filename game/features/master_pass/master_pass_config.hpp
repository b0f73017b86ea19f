#pragma once
// MasterPassConfig: the season pass's numbers, loaded by the asset key
// "MasterPassConfig" and overwritten from the remote key "master_pass".

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::MasterPass {

class MasterPassConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<MasterPassConfig> {
 public:
  int PointsPerLevel = 1;
  int CoinRewardPerLevel = 10;
  int MaximumCoinsBonusConfig = 10000;
};
VELMORA_FIELDS(MasterPassConfig, PointsPerLevel, CoinRewardPerLevel, MaximumCoinsBonusConfig)

}  // namespace Velmora::Features::MasterPass
