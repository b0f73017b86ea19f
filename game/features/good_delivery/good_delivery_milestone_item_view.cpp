/*
 * Draws one milestone into a list row. Setup writes both the on and the off state of each picture,
 * because a row may have shown another milestone before, and it skips widgets that are not wired.
 * It also keeps a copy of the milestone, which OnClickRow reads later.
 */
#include "game/features/good_delivery/good_delivery_milestone_item_view.hpp"

#include "engine/core/game_object.hpp"

namespace Velmora::Features::GoodDelivery {

namespace {

std::string ItemTypeName(ZIDeroRor::Data::ItemType type) {
  using ZIDeroRor::Data::ItemType;
  switch (type) {
    case ItemType::Coin: return "Coin";
    case ItemType::Shuffle: return "Shuffle";
    case ItemType::Magnet: return "Magnet";
    case ItemType::ExtraSlot: return "ExtraSlot";
    case ItemType::InfiniteHeart: return "InfiniteHeart";
    // A type without a name here appears as its number, so its amount still has something in front
    // of it.
    default: return std::to_string(static_cast<int>(type));
  }
}

}  // namespace

std::string RewardsText(const RewardMilestone& milestone) {
  // Empty text marks the first item, so spaces stand only between entries; a milestone without
  // rewards gives an empty string.
  std::string text;
  for (const ZIDeroRor::Data::Item& item : milestone.MilestoneRewardItems)
    text += (text.empty() ? "" : " ") + ItemTypeName(item.Type) + " x" + std::to_string(item.Amount);
  return text;
}

void GoodDeliveryMilestoneItemView::Setup(const GoodDeliveryMilestoneData& milestone,
                                          std::function<void(GoodDeliveryMilestoneItemView&)> onClaim) {
  _cachedGoodDeliveryMilestoneData = milestone;
  _onClaim = std::move(onClaim);
  // Indexes start at 0 and the shown numbers at 1: index 1 gives the label "2" and the object name
  // "Milestone2".
  const std::string number = std::to_string(milestone.MilestoneIdx + 1);
  gameObject().SetName("Milestone" + number);
  if (btn != nullptr) btn->gameObject().SetName("Milestone" + number + "Button");
  if (txtSummary != nullptr) {
    // Claimed is tested first, so it wins when a milestone is both claimed and reached.
    const char* state = milestone.IsClaimed ? "claimed" : milestone.IsReached ? "reached" : "locked";
    txtSummary->text = number + " " + state + " " + RewardsText(milestone.Milestone);
  }
  if (milestoneImg != nullptr) milestoneImg->sprite = milestone.IsClaimed ? claimedMilestoneIcon : unclaimedMilestoneIcon;
  if (iconImage != nullptr) iconImage->gameObject().SetActive(!milestone.IsClaimed);
  if (iconClaimedCheckMarkImg != nullptr) iconClaimedCheckMarkImg->gameObject().SetActive(milestone.IsClaimed);
  if (txtMilestoneIdx != nullptr) txtMilestoneIdx->text = number;
  if (progressBarHolder != nullptr) progressBarHolder->SetActive(!milestone.IsLastMilestone);
  // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. A
  // target of 0 shows an empty bar instead of dividing by zero.
  if (progressBar != nullptr)
    progressBar->SetValue(milestone.NextMilestoneValue != 0
                              ? static_cast<float>(milestone.CurValue) / static_cast<float>(milestone.NextMilestoneValue)
                              : 0.f);
  if (sideBubblePreview != nullptr && itemSOConfig != nullptr)
    sideBubblePreview->Setup(milestone.Milestone.MilestoneRewardItems, *itemSOConfig, true);
  if (objLock != nullptr) objLock->SetActive(!milestone.IsReached);
}

void GoodDeliveryMilestoneItemView::OnClickRow() {
  // Tests the copy from the last Setup, so a new claim counts here only once the row has been set
  // up again.
  if (_cachedGoodDeliveryMilestoneData.IsClaimed || sideBubblePreview == nullptr) return;
  sideBubblePreview->ShowBubble();
}

}  // namespace Velmora::Features::GoodDelivery
