/*
 * Feeds the milestone list from a snapshot, in reverse order. LoadData takes the snapshot, makes
 * this component the list's source and reloads; the list's calls for count, height and rows are
 * then answered from the snapshot until the next load.
 */
#include "game/features/good_delivery/good_delivery_milestone_scroller_controller.hpp"

#include "engine/tasks/awaitables.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"

namespace Velmora::Features::GoodDelivery {

void GoodDeliveryMilestoneScrollerController::LoadData(bool isJumpToCurrentMilestone) {
  if (!GoodDeliveryManager::HasInstance() || mileStoneScroller == nullptr) return;
  _cellData = GoodDeliveryManager::Instance()->Milestones().BuildMilestoneData();
  mileStoneScroller->dataSource = this;
  bound_ = mileStoneScroller;
  mileStoneScroller->ReloadData();
  if (isJumpToCurrentMilestone) JumpToNextMilestone().Forget();
}

engine::Task<void> GoodDeliveryMilestoneScrollerController::JumpToNextMilestone() {
  // The component may be destroyed during the awaited frame, so members are reached through this
  // handle and everything is checked again afterwards.
  engine::Handle<GoodDeliveryMilestoneScrollerController> self(this);
  co_await engine::NextFrame();
  if (!self || self->mileStoneScroller == nullptr || !GoodDeliveryManager::HasInstance()) co_return;
  const std::optional<GoodDeliveryMilestoneData> next = GoodDeliveryManager::Instance()->Milestones().GetNextMilestone();
  // Mirrors the reversal in GetCellView: with 10 milestones, index 3 lies at row 10 - 1 - 3 = 6.
  if (next)
    self->mileStoneScroller->JumpToDataIndex(static_cast<int>(self->_cellData.size()) - 1 - next->MilestoneIdx);
}

int GoodDeliveryMilestoneScrollerController::GetNumberOfCells(engine::RecyclingList&) {
  return static_cast<int>(_cellData.size());
}

float GoodDeliveryMilestoneScrollerController::GetCellViewSize(engine::RecyclingList&, int) { return rowHeight; }

engine::RecyclingCellView* GoodDeliveryMilestoneScrollerController::GetCellView(engine::RecyclingList& list, int dataIndex) {
  auto* row = list.GetCellView(goodDeliveryMilestoneItemViewTemplate);
  const int count = static_cast<int>(_cellData.size());
  if (row == nullptr || dataIndex < 0 || dataIndex >= count) return row;
  engine::Handle<GoodDeliveryMilestoneScrollerController> self(this);
  // Row 0 of 10 takes entry 9, the last milestone. The callback holds a handle rather than this,
  // since the row may keep it after the controller is gone.
  row->Setup(_cellData[static_cast<std::size_t>(count - 1 - dataIndex)], [self](GoodDeliveryMilestoneItemView& claimed) {
    if (self) self->OnClaimReward(claimed);
  });
  return row;
}

void GoodDeliveryMilestoneScrollerController::OnDestroy() {
  // The handle gives null if the list was destroyed first. A list that has since been given
  // another source is left alone.
  if (engine::RecyclingList* list = bound_.get(); list != nullptr && list->dataSource == this) list->dataSource = nullptr;
}

}  // namespace Velmora::Features::GoodDelivery
