#pragma once
// GoodDeliveryMilestoneItemView: one row of the milestone list: its number,
// its state (the claimed or unclaimed picture, the reward icon or the check
// mark, the lock until it is reached), the bar of its progress (none for the
// last milestone) and a tap that shows its rewards while unclaimed. The row's
// own text sums it up for the text view ("2 reached Coin x100").

#include <functional>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/slider.hpp"
#include "game/features/good_delivery/milestone_progress_provider.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/bubble_preview.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryMilestoneItemView : public engine::RecyclingCellView {
 public:
  engine::Image* iconImage = nullptr;
  engine::Image* iconClaimedCheckMarkImg = nullptr;
  engine::Text* txtMilestoneIdx = nullptr;
  engine::GameObject* progressBarHolder = nullptr;
  engine::Slider* progressBar = nullptr;  // the fill, 0 .. 1
  std::string unclaimedMilestoneIcon = "milestone_unclaimed";
  std::string claimedMilestoneIcon = "milestone_claimed";
  engine::Image* milestoneImg = nullptr;
  engine::GameObject* objLock = nullptr;
  engine::Button* btn = nullptr;
  const ZIDeroRor::Data::ItemSO* itemSOConfig = nullptr;
  ZIDeroRor::UI::SideBubblePreview* sideBubblePreview = nullptr;
  engine::Text* txtSummary = nullptr;

  void Setup(const GoodDeliveryMilestoneData& milestone, std::function<void(GoodDeliveryMilestoneItemView&)> onClaim);
  const GoodDeliveryMilestoneData& CachedGoodDeliveryMilestoneData() const { return _cachedGoodDeliveryMilestoneData; }
  void OnClickRow();

 private:
  GoodDeliveryMilestoneData _cachedGoodDeliveryMilestoneData;
  std::function<void(GoodDeliveryMilestoneItemView&)> _onClaim;
};

// The rewards of a milestone as a player reads them: "Coin x100 Shuffle x1".
std::string RewardsText(const RewardMilestone& milestone);

}  // namespace Velmora::Features::GoodDelivery
