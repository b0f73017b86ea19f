/*
 * Builds a gate's blocked edges and bar from its content and turns its arm when the state changes.
 * SetUpGate computes the edges once and they stay the same in both states; IsBlocking, which reads
 * the state, tells whether they count.
 */
#include "game/mechanics/lane_blocker.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/mechanics/mechanic_events.hpp"

namespace Velmora::Gameplay {

// A wall at (2, 5) pointing Right with range 2 gives (3,5)-(3,6), (3,5)-(3,4), (4,5)-(4,6) and
// (4,5)-(4,4). Cells are not checked against the board's size, and a range of zero or less gives
// no edges.
std::vector<PathFinding::BlockedMovement> LaneBlockerEdges(CellPosition wall, ContentDirection direction, int range) {
  std::vector<PathFinding::BlockedMovement> edges;
  if (direction != ContentDirection::Left && direction != ContentDirection::Right) return edges;
  const int step = direction == ContentDirection::Left ? -1 : 1;
  for (int i = 0; i < range; ++i) {
    const CellPosition cell{wall.X + step * (1 + i), wall.Y};
    edges.emplace_back(cell, CellPosition{cell.X, cell.Y + 1});
    edges.emplace_back(cell, CellPosition{cell.X, cell.Y - 1});
  }
  return edges;
}

template <class T>
const LaneBlockerConfig& LaneBlockerOf<T>::Config() const {
  static const LaneBlockerConfig defaults;
  return laneBlockerConfig != nullptr ? *laneBlockerConfig : defaults;
}

template <class T>
void LaneBlockerOf<T>::SetUpGate(ContentDirection direction, LaneBlockerState state, int range, bool flattenBar) {
  if (range > kMaxBlockRange) {
    engine::Log::Warning("Lane blocker " + this->CellPosition().ToString() + " has a range of " +
                         std::to_string(range) + "; it closes " + std::to_string(kMaxBlockRange) + " cells");
    range = kMaxBlockRange;
  }
  direction_ = direction;
  range_ = std::max(0, range);
  const LaneBlockerConfig& config = Config();
  // Units beyond the first: with the default config, range 3 gives a width of 7.1 + 3.8 * 2 = 14.7
  // and an x of 2.26 + 1.97 * 2 = 6.2, negated for Left. Range 0 keeps the one-unit bar but closes
  // nothing.
  const float extra = static_cast<float>(std::max(0, range_ - 1));
  if (barSpriteView != nullptr) {
    barSpriteView->size.x = config.oneUnitWidth + config.deltaWidth * extra;
    engine::Vector3& bar = barSpriteView->transform().localPosition;
    bar.x = (config.oneUnitX + config.deltaX * extra) * (direction == ContentDirection::Left ? -1.0f : 1.0f);
    if (flattenBar) bar.y = bar.z = 0;
  }
  this->transform().localPosition = {0, 0.1f, 0};
  targetZRotation_ = direction == ContentDirection::Left ? -90.0f : 90.0f;
  blockerState_ = state;
  // A turn still running would overwrite the angle set next.
  StopArm();
  if (rotate != nullptr) rotate->transform().localRotationZ = state == LaneBlockerState::Open ? targetZRotation_ : 0;
  blockedMovements_ = LaneBlockerEdges(this->CellPosition(), direction, range_);
}

template <class T>
void LaneBlockerOf<T>::SwitchState(LaneBlockerState state) {
  // Takes effect at once, while the arm is still turning; the event is raised even without an arm.
  blockerState_ = state;
  MechanicEvents::OnLaneBlockerSwitched.Invoke(this->CellPosition(), state);
  if (rotate == nullptr) return;
  StopArm();
  const LaneBlockerConfig& config = Config();
  engine::Tweens::LocalRotateZ(rotate->transform(), state == LaneBlockerState::Open ? targetZRotation_ : 0.0f,
                               config.blockerMoveTime)
      .SetEase(config.blockEase)
      .SetId(engine::TweenId(rotate));
}

template <class T>
void LaneBlockerOf<T>::StopArm() {
  if (rotate != nullptr) engine::Tweens::Kill(engine::TweenId(rotate));
}

// The member bodies live in this source, so another content type needs its own line here to link.
template class LaneBlockerOf<LaneBlockerBasicContent>;
template class LaneBlockerOf<LaneBlockerBreakContent>;

}  // namespace Velmora::Gameplay
