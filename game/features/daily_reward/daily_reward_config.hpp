#pragma once
// DailyRewardConfig: the daily login reward's settings, loaded by the asset
// key "DailyRewardConfig" and overwritten from the remote key
// "daily_reward_config".

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::DailyReward {

class DailyRewardConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<DailyRewardConfig> {
 public:
  int FreeRewardCooldownMinutes = 60;
};
VELMORA_FIELDS(DailyRewardConfig, FreeRewardCooldownMinutes)

}  // namespace Velmora::Features::DailyReward
