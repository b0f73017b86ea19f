#pragma once
// GoodsDeliveryMainChest: the event popup's next chest. It pulses while a
// chest lies ahead and a tap shows a bubble of its rewards; at the last
// milestone it stands still and ignores taps. It keeps the milestone it was
// last set up with; the popup owns it and its widgets.

#include <optional>

#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/good_delivery/milestone_progress_provider.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/bubble_preview.hpp"
#include "kit/ui/pulse_scale_animator.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodsDeliveryMainChest : public engine::Component {
 public:
  engine::Button* mainChestBtn = nullptr;
  ZIDeroRor::UI::SideBubblePreview* sideBubblePreview = nullptr;
  ZIDeroRor::UI::PulseScaleAnimator* pulseScaleAnimator = nullptr;
  const ZIDeroRor::Data::ItemSO* itemSo = nullptr;
  // The chest's label: which chest it is ("Chest 3").
  engine::Text* txtChest = nullptr;

  void Setup(const std::optional<GoodDeliveryMilestoneData>& milestone);
  void OnClickChest();
  // The popup hides: the pulse stops.
  void StopPulse();
  bool IsPulsing() const { return pulsing_; }

 private:
  std::optional<GoodDeliveryMilestoneData> _cachedData;
  bool pulsing_ = false;
};

}  // namespace Velmora::Features::GoodDelivery
