#pragma once
// The rope the chain bridges hang: a row of point segments that one Verlet
// step moves under gravity with damping, then constraint passes pin to the
// two anchors and hold at their rest length from each other. The first
// segment is anchored: it is never integrated nor moved by a constraint; the
// last is pinned again at the start of each pass.

#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace Velmora::Gameplay {

struct RopeSegment {
  engine::Vector2 posNow;
  engine::Vector2 posOld;
  // At rest: both positions equal.
  explicit RopeSegment(engine::Vector2 pos) : posNow(pos), posOld(pos) {}
};

struct RopeSettings {
  float segmentRest = 0.25f;  // rest length between neighbours
  float gravityStrength = 1;
  int constraintIterations = 50;
  float dampingFactor = 0.99f;
};

// Where an anchor object stands (x, y); none for no object.
std::optional<engine::Vector2> RopeAnchor(const engine::GameObject* anchor);

// `count` segments at rest, the first at `start`, each `rest` lower than the
// one before.
std::vector<RopeSegment> HangRope(engine::Vector2 start, int count, float rest);

// One physics step of dt seconds. An anchor that is none leaves its end where
// the step puts it.
void SimulateRope(std::vector<RopeSegment>& rope, const RopeSettings& settings, float dt,
                  std::optional<engine::Vector2> start, std::optional<engine::Vector2> end);

}  // namespace Velmora::Gameplay
