#pragma once
// What both lane blockers share: a gate on a wall cell that, while closed,
// closes the up and down edges of the cells beside it along its row (Left or
// Right, BlockRange cells; Up and Down close nothing), with a turning arm and
// a tiled bar. LaneBlockerConfig holds the look's geometry and timing. The
// arm and the bar are children of the gate's object, built by its template.

#include <string>
#include <vector>

#include "engine/core/sprite_renderer.hpp"
#include "engine/tween/ease.hpp"
#include "game/gameplay/movement_blockable.hpp"
#include "game/mechanics/mechanic.hpp"

namespace Velmora::Gameplay {

struct LaneBlockerConfig {
  float oneUnitX = 2.26f;
  float oneUnitWidth = 7.1f;
  float deltaX = 1.97f;
  float deltaWidth = 3.8f;
  std::string ZeroBreakCountBarSprite = "lane_bar_open";
  std::string MultipleBreakCountBarSprite = "lane_bar_count";
  float blockerMoveTime = 1;
  engine::Ease blockEase = engine::Ease::OutBack;

  const std::string& GetBarImage(int breakCount) const {
    return breakCount < 1 ? ZeroBreakCountBarSprite : MultipleBreakCountBarSprite;
  }
};

// A longer gate than any board is wide is a content error; it closes this many cells.
inline constexpr int kMaxBlockRange = 64;

// The edges a closed gate on `wall` pointing `direction` with `range` closes:
// for each blocked cell c (beside the wall, outwards), c-(c.X, c.Y + 1) then
// c-(c.X, c.Y - 1).
std::vector<PathFinding::BlockedMovement> LaneBlockerEdges(CellPosition wall, ContentDirection direction, int range);

template <class T>
class LaneBlockerOf : public MechanicOf<T>, public PathFinding::IMovementBlockable {
 public:
  const LaneBlockerConfig* laneBlockerConfig = nullptr;  // process-wide, set by the template
  engine::GameObject* rotate = nullptr;
  engine::SpriteRenderer* barSpriteView = nullptr;

  LaneBlockerState BlockerState() const { return blockerState_; }
  ContentDirection Direction() const { return direction_; }
  int BlockRange() const { return range_; }
  float TargetZRotation() const { return targetZRotation_; }
  const std::vector<PathFinding::BlockedMovement>* BlockedMovements() const override { return &blockedMovements_; }
  bool IsBlocking() const override { return blockerState_ == LaneBlockerState::Close; }
  void OnCarMoved() override {}
  void OnNeighborMoved() override {}
  bool IsDone() const override { return false; }

 protected:
  const LaneBlockerConfig& Config() const;
  // Bar, place, arm and edges from the content; `flattenBar` puts the bar
  // on the gate's own line (the basic gate does, the break gate keeps its height).
  void SetUpGate(ContentDirection direction, LaneBlockerState state, int range, bool flattenBar);
  // Sets the state and turns the arm to it; raises the switch event.
  void SwitchState(LaneBlockerState state);
  void StopArm();

 private:
  LaneBlockerState blockerState_ = LaneBlockerState::Close;
  ContentDirection direction_ = ContentDirection::Down;
  int range_ = 0;
  float targetZRotation_ = 90;
  std::vector<PathFinding::BlockedMovement> blockedMovements_;
};

}  // namespace Velmora::Gameplay
