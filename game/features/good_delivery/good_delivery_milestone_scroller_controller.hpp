#pragma once
// GoodDeliveryMilestoneScrollerController: the data source of the popup's
// milestone list: one row per milestone, the last milestone on top, rebuilt
// from the provider on every load; a load may jump to the next milestone's
// row. The list and its rows belong to the popup's template.

#include <vector>

#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/good_delivery/good_delivery_milestone_item_view.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryMilestoneScrollerController : public engine::Component, public engine::RecyclingListSource {
 public:
  engine::RecyclingList* mileStoneScroller = nullptr;
  engine::Template<GoodDeliveryMilestoneItemView> goodDeliveryMilestoneItemViewTemplate;
  float rowHeight = 100;

  // Runs on in the background: the jump waits a frame for the rows.
  void LoadData(bool isJumpToCurrentMilestone);
  void OnClaimReward(GoodDeliveryMilestoneItemView&) {}

  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingList& list, int dataIndex) override;

 protected:
  void OnDestroy() override;

 private:
  engine::Task<void> JumpToNextMilestone();

  std::vector<GoodDeliveryMilestoneData> _cellData;
  engine::Handle<engine::RecyclingList> bound_;  // the list it is the source of
};

}  // namespace Velmora::Features::GoodDelivery
