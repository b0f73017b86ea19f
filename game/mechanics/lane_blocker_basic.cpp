/*
 * Flips the gate between open and closed on each car merge until ForceHardOpen pins it open. The
 * subscription to the static merge event lasts from Init to release or destruction.
 */
#include "game/mechanics/lane_blocker_basic.hpp"

#include "game/gameplay/grid_manager.hpp"

namespace Velmora::Gameplay {

void LaneBlockerBasic::Init(const std::shared_ptr<LaneBlockerBasicContent>& content) {
  // Guards a repeated Init: a second subscription could flip the gate twice per merge and leave it
  // unchanged.
  if (!subscribed_) {
    GridManager::OnMergeCarCallback.Add(Listener(this, &LaneBlockerBasic::OnMergeCar));
    subscribed_ = true;
  }
  const LaneBlockerBasicContent record = content ? *content : LaneBlockerBasicContent();
  SetUpGate(record.ContentDirection, record.BlockerState, record.BlockRange, true);
  isOpenPermanent_ = false;
}

void LaneBlockerBasic::OnMergeCar(const std::vector<Velmora::Gameplay::Car*>& mergedCars) {
  if (isOpenPermanent_) return;
  SwitchState(BlockerState() == LaneBlockerState::Close ? LaneBlockerState::Open : LaneBlockerState::Close);
  // Runs after the switch, so the check sees the gate's new state.
  if (GridManager::HasInstance()) GridManager::Instance()->CheckLaneBlockerDeadlock(mergedCars);
}

void LaneBlockerBasic::ForceHardOpen() {
  // Stays set until the next Init; merges are ignored meanwhile.
  isOpenPermanent_ = true;
  if (BlockerState() == LaneBlockerState::Close) SwitchState(LaneBlockerState::Open);
}

void LaneBlockerBasic::Unsubscribe() {
  if (!subscribed_) return;
  GridManager::OnMergeCarCallback.Remove(Listener(this, &LaneBlockerBasic::OnMergeCar));
  subscribed_ = false;
}

void LaneBlockerBasic::OnReleaseToPool() {
  // The arm stops first, or its turn would carry on after the angle is reset.
  StopArm();
  Unsubscribe();
  if (rotate != nullptr) rotate->transform().localRotationZ = 0;
  LaneBlockerOf<LaneBlockerBasicContent>::OnReleaseToPool();
}

void LaneBlockerBasic::OnDestroy() {
  StopArm();
  Unsubscribe();
}

}  // namespace Velmora::Gameplay
