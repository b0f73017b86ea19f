/*
 * Counts a gate down until it opens. Init adds the merge listener and sets the gate from the level
 * record; after that merges and strikes both go through Trigger, which lowers the count in that
 * record, refreshes the label, reports the count and, at 0, opens the gate. Pool release and
 * destruction both drop the listener and stop the label's tween.
 */
#include "game/mechanics/lane_blocker_break.hpp"

#include <algorithm>

#include "engine/tween/tweens.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/mechanics/mechanic_events.hpp"

namespace Velmora::Gameplay {

void LaneBlockerBreak::Init(const std::shared_ptr<LaneBlockerBreakContent>& content) {
  // The flag keeps a repeated Init from adding a second listener before Unsubscribe has run.
  if (!subscribed_) {
    GridManager::OnMergeCarCallback.Add(Listener(this, &LaneBlockerBreak::OnMergeCars));
    subscribed_ = true;
  }
  const LaneBlockerBreakContent record = content ? *content : LaneBlockerBreakContent();
  SetUpGate(record.ContentDirection, record.BlockerState, record.BlockRange, false);
  ShowCount();
}

void LaneBlockerBreak::ShowCount() {
  breakCountText = std::to_string(BreakCount());
  if (barSpriteView != nullptr) barSpriteView->sprite = Config().GetBarImage(BreakCount());
}

void LaneBlockerBreak::OnMergeCars(const std::vector<Velmora::Gameplay::Car*>&) {
  if (BreakCount() > 0) Trigger(1);
}

void LaneBlockerBreak::OnTriggered(Mechanic*) {
  if (BreakCount() > 0) Trigger(1);
}

void LaneBlockerBreak::Trigger(int count) {
  if (!mechanicContent) return;
  // Clamped at 0: with 1 left, a count of 3 gives 0, not -2.
  mechanicContent->BreakCount = std::max(0, mechanicContent->BreakCount - count);
  ShowCount();
  if (breakCount != nullptr) {
    // A punch cut short can leave the label off scale, so the scale is reset before the next one.
    engine::Tweens::Kill(engine::TweenId(breakCount));
    breakCount->transform().localScale = {1, 1, 1};
    engine::Tweens::PunchScale(breakCount->transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1)
        .SetId(engine::TweenId(breakCount));
  }
  // Sent before the gate switches, so at 0 listeners hear the count first and the opening second.
  MechanicEvents::OnLaneBlockerCountedDown.Invoke(CellPosition(), BreakCount());
  if (BreakCount() > 0) return;
  // Open for good; the edges it closed are free for the next path search.
  const bool wasClosed = BlockerState() == LaneBlockerState::Close;
  // A gate its record already starts open has nothing to switch.
  if (wasClosed)
    SwitchState(LaneBlockerState::Open);
  if (GridManager::HasInstance()) GridManager::Instance()->UpdateAllCarCanMoveVisual();
}

void LaneBlockerBreak::Unsubscribe() {
  if (!subscribed_) return;
  GridManager::OnMergeCarCallback.Remove(Listener(this, &LaneBlockerBreak::OnMergeCars));
  subscribed_ = false;
}

void LaneBlockerBreak::OnReleaseToPool() {
  LaneBlockerOf<LaneBlockerBreakContent>::OnReleaseToPool();
  Unsubscribe();
  StopArm();
  if (breakCount != nullptr) engine::Tweens::Kill(engine::TweenId(breakCount));
}

void LaneBlockerBreak::OnDestroy() {
  Unsubscribe();
  StopArm();
  if (breakCount != nullptr) engine::Tweens::Kill(engine::TweenId(breakCount));
}

}  // namespace Velmora::Gameplay
