#pragma once
// MilestoneProgressProvider: the milestones as the event shows and claims
// them, rebuilt from the configuration and the saved record. Milestone 0
// starts at progress 0, milestone i at the requirement of milestone i - 1; a
// milestone is reached (its chest claimable) once the progress has come to
// its start, so the last requirement pays no chest.

#include <memory>
#include <optional>
#include <vector>

#include "game/features/good_delivery/goods_delivery_config.hpp"
#include "game/features/good_delivery/user_good_delivery_data.hpp"

namespace Velmora::Features::GoodDelivery {

struct GoodDeliveryMilestoneData {
  int MilestoneIdx = 0;
  int CurValue = 0;  // progress past the start (negative before it); the requirement once met
  int StartMilestoneValue = 0;
  int NextMilestoneValue = 0;
  bool IsReached = false;
  bool IsClaimed = false;
  RewardMilestone Milestone;
  bool IsLastMilestone = false;
};

class MilestoneProgressProvider {
 public:
  MilestoneProgressProvider(std::shared_ptr<UserGoodDeliveryData> eventData, std::shared_ptr<GoodsDeliveryConfig> eventConfig)
      : eventData_(std::move(eventData)), eventConfig_(std::move(eventConfig)) {}

  // A fresh list, one entry per configured milestone; it becomes the cache.
  const std::vector<GoodDeliveryMilestoneData>& BuildMilestoneData();
  const std::vector<GoodDeliveryMilestoneData>& MilestoneDataCache() const { return cache_; }
  // Drops claimed indexes the configuration no longer has (logged), and
  // repeats, keeping the first claim of each; saves when something went.
  void VerifyData();
  const RewardMilestone& GetRewardMilestone(int idx) const;
  // The last claimed milestone, else milestone 0; none without milestones.
  std::optional<GoodDeliveryMilestoneData> GetCurrentMilestone() const;
  // The one after the current, or the current when it is the last.
  std::optional<GoodDeliveryMilestoneData> GetNextMilestone() const;

 private:
  std::shared_ptr<UserGoodDeliveryData> eventData_;
  std::shared_ptr<GoodsDeliveryConfig> eventConfig_;
  std::vector<GoodDeliveryMilestoneData> cache_;
};

}  // namespace Velmora::Features::GoodDelivery
