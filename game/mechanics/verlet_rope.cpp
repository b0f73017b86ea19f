/*
 * Simulates a rope of points whose speed is implied by the gap between current and previous
 * position. SimulateRope moves the points first, then repeats constraint passes that pull
 * neighbours back towards the rest length; more passes give a stiffer rope.
 */
#include "game/mechanics/verlet_rope.hpp"

#include "engine/core/game_object.hpp"

namespace Velmora::Gameplay {

namespace {

constexpr float kMinConstraintDistance = 0.0001f;

void EnforceDistanceConstraint(std::vector<RopeSegment>& rope, std::size_t a, std::size_t b, float rest) {
  RopeSegment& first = rope[a];
  RopeSegment& second = rope[b];
  const engine::Vector2 d = first.posNow - second.posNow;
  const float dist = d.magnitude();
  // Points this close give no usable direction, and a zero distance would be divided by below.
  if (dist < kMinConstraintDistance) return;
  // Half the error for each: with rest 0.25 and distance 0.35 both points move 0.05 and the gap is
  // right. Beside the fixed first point only the second moves, leaving 0.30 for later passes.
  const engine::Vector2 change = d / dist * ((dist - rest) * 0.5f);
  if (a != 0) first.posNow = first.posNow - change;  // the first segment is anchored
  second.posNow = second.posNow + change;            // the last is pinned again by the next pass
}

void ApplyConstraintIteration(std::vector<RopeSegment>& rope, float rest, std::optional<engine::Vector2> start,
                              std::optional<engine::Vector2> end) {
  if (start) rope.front().posNow = *start;
  if (end) rope.back().posNow = *end;
  for (std::size_t a = 0; a + 1 < rope.size(); ++a) EnforceDistanceConstraint(rope, a, a + 1, rest);
}

}  // namespace

std::optional<engine::Vector2> RopeAnchor(const engine::GameObject* anchor) {
  if (anchor == nullptr) return std::nullopt;
  const engine::Vector3 p = anchor->transform().position();
  return engine::Vector2{p.x, p.y};
}

std::vector<RopeSegment> HangRope(engine::Vector2 start, int count, float rest) {
  std::vector<RopeSegment> rope;
  for (int i = 0; i < count; ++i) {
    rope.emplace_back(start);
    start.y -= rest;
  }
  return rope;
}

void SimulateRope(std::vector<RopeSegment>& rope, const RopeSettings& settings, float dt,
                  std::optional<engine::Vector2> start, std::optional<engine::Vector2> end) {
  if (rope.empty()) return;
  const engine::Vector2 gravity{0, -settings.gravityStrength * dt * dt};
  // Starts at 1: segment 0 has no motion of its own and moves only when an anchor places it.
  for (std::size_t i = 1; i < rope.size(); ++i) {
    RopeSegment& segment = rope[i];
    const engine::Vector2 velocity = (segment.posNow - segment.posOld) * settings.dampingFactor;
    // Saved after the velocity is taken and before the move; any earlier and the velocity would be
    // zero.
    segment.posOld = segment.posNow;
    segment.posNow = segment.posNow + velocity + gravity;
  }
  for (int pass = 0; pass < settings.constraintIterations; ++pass)
    ApplyConstraintIteration(rope, settings.segmentRest, start, end);
}

}  // namespace Velmora::Gameplay
