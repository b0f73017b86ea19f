/*
 * Runs a Verlet rope and shows it as a line: StartRope builds the segments, each fixed step passes
 * them with the current anchors to SimulateRope, and each frame DrawRope copies their positions to
 * the renderer.
 */
#include "game/mechanics/rope_bridge.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/line_renderer.hpp"
#include "engine/time/time.hpp"

namespace Velmora::Gameplay {

void RopeBridge::StartRope() {
  lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
  if (lineRenderer == nullptr) lineRenderer = gameObject().AddComponent<engine::LineRenderer>();
  // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  ropePositions.assign(static_cast<std::size_t>(std::max(0, segmentLength)), engine::Vector3{});
  const engine::Vector3 own = transform().position();
  ropeSegments = HangRope(RopeAnchor(StartPoint).value_or(engine::Vector2{own.x, own.y}), segmentLength, ropeSegLen);
}

void RopeBridge::FixedUpdate() { SimulatePhysics(engine::Time::fixedDeltaTime()); }

void RopeBridge::SimulatePhysics(float dt) {
  // Anchors are read again each step, so moving one drags its end of the rope.
  SimulateRope(ropeSegments, {ropeSegLen, gravityStrength, constraintIterations, dampingFactor}, dt,
               RopeAnchor(StartPoint), RopeAnchor(EndPoint));
}

void RopeBridge::DrawRope() {
  if (lineRenderer == nullptr) return;
  lineRenderer->startWidth = lineWidth;
  lineRenderer->endWidth = lineWidth;
  ropePositions.resize(ropeSegments.size());
  for (std::size_t i = 0; i < ropeSegments.size(); ++i)
    ropePositions[i] = {ropeSegments[i].posNow.x, ropeSegments[i].posNow.y, 0};
  lineRenderer->SetPositions(ropePositions);
}

}  // namespace Velmora::Gameplay
