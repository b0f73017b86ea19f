/*
 * Switches the chest between pulsing and standing still, and lets the milestone kept by Setup
 * decide whether a tap opens the bubble.
 */
#include "game/features/good_delivery/goods_delivery_main_chest.hpp"

#include <string>

namespace Velmora::Features::GoodDelivery {

void GoodsDeliveryMainChest::Setup(const std::optional<GoodDeliveryMilestoneData>& milestone) {
  // Kept before the early return, so that later taps follow the new milestone and not the previous
  // chest.
  _cachedData = milestone;
  if (!milestone || milestone->IsLastMilestone) {
    StopPulse();
    return;
  }
  if (txtChest != nullptr) txtChest->text = "Chest " + std::to_string(milestone->MilestoneIdx + 1);
  if (pulseScaleAnimator != nullptr) pulseScaleAnimator->ToggleAnim(true);
  pulsing_ = true;
  // Filled here already; a tap only shows it.
  if (sideBubblePreview != nullptr && itemSo != nullptr)
    sideBubblePreview->Setup(milestone->Milestone.MilestoneRewardItems, *itemSo, true);
}

void GoodsDeliveryMainChest::OnClickChest() {
  if (!_cachedData || _cachedData->IsLastMilestone || sideBubblePreview == nullptr) return;
  sideBubblePreview->ShowBubble();
}

void GoodsDeliveryMainChest::StopPulse() {
  if (pulseScaleAnimator != nullptr) pulseScaleAnimator->ToggleAnim(false);
  pulsing_ = false;
}

}  // namespace Velmora::Features::GoodDelivery
