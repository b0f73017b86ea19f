#pragma once
// ChainBridge: the chain hanging between two chained cars. A rope of point
// segments between two anchors moves with a Verlet step on every fixed step
// of the engine; every frame its link sprites are placed along the rope at
// even distances, turned along it. The chain manager makes one per car pair
// from ChainConfig's template and sets the anchors, which it owns (the
// bridge only reads them); the links are the bridge's children, and links a
// rebuild removes wait in a pool the bridge destroys with itself.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "game/mechanics/verlet_rope.hpp"

namespace engine {
class SpriteRenderer;
}

namespace Velmora::Gameplay {

enum class ChainLinkPattern { Alternate = 0, AFirst = 1, BFirst = 2, OnlyA = 3, OnlyB = 4, Random = 5 };
enum class ChainLinkDepth {
  AlternateAOnTop = 0,
  AlternateBOnTop = 1,
  IndexBasedFrontToBack = 2,
  IndexBasedBackToFront = 3,
  AllSameOrder = 4,
  ZigZagDepth = 5,
};

class ChainBridge : public engine::Component {
 public:
  engine::GameObject* StartPoint = nullptr;
  engine::GameObject* EndPoint = nullptr;
  // One link; carries a sprite renderer.
  engine::Template<engine::GameObject> ChainLinkTemplate;
  std::string ChainLinkSpriteA;
  std::string ChainLinkSpriteB;
  ChainLinkPattern linkPattern = ChainLinkPattern::Alternate;
  float chainSegLen = 0.25f;
  int segmentLength = 35;  // the number of rope segments
  float gravityStrength = 1;
  int constraintIterations = 50;
  float dampingFactor = 0.99f;
  float linkScale = 1;
  bool rotateLinksToDirection = true;
  float rotationOffset = 0;
  int linkSkipCount = 1;
  int baseSortingOrder = 0;
  ChainLinkDepth linkDepthPriority = ChainLinkDepth::AlternateAOnTop;
  int sortingOrderOffset = 1;
  float firstLinkOffset = 0;
  float lastLinkOffset = 0;
  bool useChainDistanceOffset = true;
  bool useObjectPooling = true;

  void SetStartPoint(engine::GameObject* start) { StartPoint = start; }
  void SetEndPoint(engine::GameObject* end) { EndPoint = end; }
  void ResetChain() { InitializeChain(); }
  void RebuildChain() { InitializeChainLinks(); }
  void AddChainLink();
  void RemoveChainLink();
  // None outside the list.
  engine::GameObject* GetChainLink(int index) const;
  float GetChainLength() const { return chainSegLen * static_cast<float>(segmentLength); }

  const std::vector<RopeSegment>& Segments() const { return chainSegments; }
  std::vector<RopeSegment>& MutableSegments() { return chainSegments; }
  int LinkCount() const { return static_cast<int>(chainLinks.size()); }
  int PooledLinkCount() const { return static_cast<int>(pooledChainLinks.size()); }

  // One fixed step: the Verlet integration, then the constraint passes.
  void SimulatePhysics(float dt);

 protected:
  void Start() override { InitializeChain(); }
  void FixedUpdate() override;
  void Update() override { UpdateChainVisuals(); }
  void OnDestroy() override;

 private:
  void InitializeChain();
  void InitializeChainLinks();
  void ClearChainLinks();
  void DiscardLink(engine::GameObject* link);
  void CreateChainLink(int linkIndex);
  int PlannedLinkCount() const;
  const std::string& GetSpriteForIndex(int linkIndex) const;
  int GetSortingOrderForLink(int linkIndex, const std::string& sprite) const;
  void UpdateChainVisuals();
  float CalculateChainLength() const;
  float CalculateTargetDistanceForLink(int index, int count, float length) const;
  engine::Vector2 GetPositionAtDistance(float distance) const;
  engine::Vector2 GetDirectionAtDistance(float distance) const;
  // Where offsets do not move along the rope, the first link goes forward and
  // the last back along their own direction.
  engine::Vector2 ApplyEndLinkOffset(int index, int count, engine::Vector2 position, engine::Vector2 direction) const;

  std::vector<RopeSegment> chainSegments;
  std::vector<engine::GameObject*> chainLinks;
  std::vector<engine::Handle<engine::GameObject>> pooledChainLinks;
  engine::GameObject* chainLinksParent = nullptr;
};

// Which bridge the chain manager makes for each pair of chained cars.
struct ChainConfig {
  engine::Template<ChainBridge> ChainBridgeTemplate;
};

}  // namespace Velmora::Gameplay
