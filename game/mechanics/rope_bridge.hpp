#pragma once
// RopeBridge: the plain variant of the chain bridge, the same rope drawn as
// one line instead of link sprites. When it starts it takes the line renderer
// of its object (adding one when there is none) and hangs its segments from
// the start anchor; every fixed step moves the rope, every frame copies the
// segments into the line at the rope's width. The anchors are not owned; one
// that is missing leaves its end free (the start then hangs from the bridge's
// own place).

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/mechanics/verlet_rope.hpp"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace Velmora::Gameplay {

class RopeBridge : public engine::Component {
 public:
  engine::GameObject* StartPoint = nullptr;
  engine::GameObject* EndPoint = nullptr;
  float ropeSegLen = 0.25f;
  int segmentLength = 35;  // the number of rope segments
  float gravityStrength = 1;
  int constraintIterations = 50;
  float dampingFactor = 0.99f;
  float lineWidth = 0.1f;

  // Starts again: the rope hangs anew from the start anchor.
  void ResetRope() { StartRope(); }
  // One fixed step: the Verlet integration, then the constraint passes.
  void SimulatePhysics(float dt);

  const std::vector<RopeSegment>& Segments() const { return ropeSegments; }
  const engine::LineRenderer* Line() const { return lineRenderer; }

 protected:
  void Start() override { StartRope(); }
  void FixedUpdate() override;
  void Update() override { DrawRope(); }

 private:
  void StartRope();
  void DrawRope();

  engine::LineRenderer* lineRenderer = nullptr;
  std::vector<RopeSegment> ropeSegments;
  std::vector<engine::Vector3> ropePositions;
};

}  // namespace Velmora::Gameplay
