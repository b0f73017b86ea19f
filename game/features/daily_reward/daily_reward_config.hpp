#pragma once
// DailyRewardConfig: the daily login reward's settings, loaded by the asset
// key "DailyRewardConfig" and overwritten from the remote key
// "daily_reward_config": the event's common settings, then its own. Row k of
// DailyRewards is what the (k+1)-th claim of the week pays.

#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/features/events/event_config.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::DailyReward {

struct DailyRewardItem {
  std::vector<ZIDeroRor::Data::Item> rewards;
};
VELMORA_FIELDS(DailyRewardItem, rewards)
VELMORA_RANGES(DailyRewardItem, (rewards, 0, 100))

class DailyRewardConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<DailyRewardConfig>,
                          public Events::EventConfig {
 public:
  DailyRewardConfig() { Type = Events::GameEventType::DailyReward; }

  bool IsActive = true;
  // True: start on the device's clock without waiting for the web time.
  bool UseLocalTime = true;
  int FreeRewardCooldownMinutes = 60;  // carried; nothing reads it
  std::vector<DailyRewardItem> DailyRewards;
};
VELMORA_FIELDS_WITH_BASE(DailyRewardConfig, Events::EventConfig, IsActive, UseLocalTime, FreeRewardCooldownMinutes, DailyRewards)
VELMORA_RANGES_WITH_BASE(DailyRewardConfig, Events::EventConfig, (FreeRewardCooldownMinutes, 0, 527040), (DailyRewards, 0, 100))

}  // namespace Velmora::Features::DailyReward
