#pragma once
// GoodsDeliveryConfig: the good delivery's numbers (the resource
// "Config/GoodsDeliveryConfig"), overwritten from the remote key
// "good_delivery_config": when it opens (its schedule windows, from its unlock
// level), the boxes a win delivers along a streak of wins (code values only,
// never read from JSON) and the milestones with their chests.

#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/features/events/time_based_event.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::GoodDelivery {

// The progress at which the next milestone is reached, and this one's chest.
struct RewardMilestone {
  int NextMilestoneRequirementVal = 0;
  std::vector<ZIDeroRor::Data::Item> MilestoneRewardItems;
};
VELMORA_FIELDS(RewardMilestone, NextMilestoneRequirementVal, MilestoneRewardItems)
VELMORA_RANGES(RewardMilestone, (NextMilestoneRequirementVal, 0, engine::json::kAnyAmount), (MilestoneRewardItems, 0, 100))

class GoodsDeliveryConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<GoodsDeliveryConfig>,
                            public Events::TimeBasedEventConfigSO {
 public:
  static constexpr std::string_view kResourcePath = "Config/GoodsDeliveryConfig";

  GoodsDeliveryConfig() { Type = Events::GameEventType::GoodDelivery; }

  std::vector<int> MultiplierSteps{1, 5, 10, 25, 100};
  std::vector<RewardMilestone> RewardMilestones;

  // The step after `cur`; `cur` at the last step; 1 for a value no step has.
  int GetNextMultiplier(int cur) const;
  // The step before `cur`; `cur` at the first step; 1 for a value no step has.
  int GetPrevMultiplier(int cur) const;
};
VELMORA_FIELDS_WITH_BASE(GoodsDeliveryConfig, Events::TimeBasedEventConfigSO, RewardMilestones)
VELMORA_RANGES_WITH_BASE(GoodsDeliveryConfig, Events::TimeBasedEventConfigSO, (RewardMilestones, 0, 1000))

}  // namespace Velmora::Features::GoodDelivery
