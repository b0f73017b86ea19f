#pragma once
// LuckySpinConfig: the lucky wheel's settings, loaded by the asset key
// "LuckySpinConfig" and overwritten from the remote key "lucky_spin_config":
// the event's common settings, then the eight prizes in slot order, with their draw weights, and the spins'
// prices.

#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/features/events/event_config.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::LuckySpin {

struct WeightedReward {
  int Weight = 0;
  ZIDeroRor::Data::Item Reward;
};
VELMORA_FIELDS(WeightedReward, Weight, Reward)
VELMORA_RANGES(WeightedReward, (Weight, 0, 1000000))

// One prize: its slot (0 to 7, also its identity in the record).
struct LuckySpinItem {
  int OrderUI = 0;
  bool CanClaimOnce = false;
  WeightedReward Data;
  // The contents when the prize is a gift box.
  std::vector<ZIDeroRor::Data::Item> GiftBoxChildItems;
};
VELMORA_FIELDS(LuckySpinItem, OrderUI, CanClaimOnce, Data, GiftBoxChildItems)
VELMORA_RANGES(LuckySpinItem, (OrderUI, 0, 100), (GiftBoxChildItems, 0, 100))

class LuckySpinConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<LuckySpinConfig>, public Events::EventConfig {
 public:
  LuckySpinConfig() { Type = Events::GameEventType::LuckySpin; }

  bool IsActive = true;
  int SpinCoinCost = 300;
  int WatchAdsCost = 3;
  int LevelsCompletionIncrement = 5;  // carried; nothing reads it
  int MaxLevelsCompletion = 20;       // carried; nothing reads it
  std::vector<LuckySpinItem> LuckySpinRewards;

  // Every prize's reward, in list order.
  std::vector<ZIDeroRor::Data::Item> GetLuckySpinRewards() const {
    std::vector<ZIDeroRor::Data::Item> rewards;
    for (const LuckySpinItem& prize : LuckySpinRewards) rewards.push_back(prize.Data.Reward);
    return rewards;
  }
};
VELMORA_FIELDS_WITH_BASE(LuckySpinConfig, Events::EventConfig, IsActive, SpinCoinCost, WatchAdsCost, LevelsCompletionIncrement,
               MaxLevelsCompletion, LuckySpinRewards)
VELMORA_RANGES_WITH_BASE(LuckySpinConfig, Events::EventConfig, (SpinCoinCost, 0, 1000000), (WatchAdsCost, 0, 100),
                         (LuckySpinRewards, 0, 100))

}  // namespace Velmora::Features::LuckySpin
