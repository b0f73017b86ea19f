/*
 * Hangs a rope of points between two anchors and lays link sprites along it. Start builds the rope
 * and then the links; after that FixedUpdate moves chainSegments and Update reads them to place
 * chainLinks, so drawing leaves the rope as physics left it. The number of links is derived from
 * segmentLength and linkSkipCount, which is why AddChainLink and RemoveChainLink change points,
 * segmentLength and links together. Links dropped while pooling is on wait inactive, and
 * CreateChainLink takes them before it builds new ones.
 */
#include "game/mechanics/chain_bridge.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/sprite_renderer.hpp"
#include "engine/core/world.hpp"
#include "engine/time/time.hpp"

namespace Velmora::Gameplay {

namespace {

constexpr float kMinDirectionLength = 0.00001f;
constexpr float kDegreesPerRadian = 57.29578f;

// Lengths up to 0.00001 give a zero vector, so points that coincide don't cause a division by
// zero.
engine::Vector2 Normalized(engine::Vector2 v) {
  const float length = v.magnitude();
  return length > kMinDirectionLength ? v / length : engine::Vector2{};
}

}  // namespace

// Rounds up, since segment 0 brings a link too: 35 segments with a skip of 2 give (35 + 1) / 2 =
// 18 links, for segments 0, 2 and so on up to 34.
int ChainBridge::PlannedLinkCount() const {
  const int skip = std::max(1, linkSkipCount);
  return (std::max(0, segmentLength) + skip - 1) / skip;
}

void ChainBridge::InitializeChain() {
  // Leaves before anything is changed, so a reset with missing parts keeps the old rope and links.
  if (!ChainLinkTemplate || ChainLinkSpriteA.empty() || ChainLinkSpriteB.empty()) {
    engine::Log::Error("ChainBridge: assign ChainLinkTemplate, ChainLinkSpriteA and ChainLinkSpriteB");
    return;
  }
  if (chainLinksParent == nullptr) chainLinksParent = engine::GameObject::Create("ChainLinks", &gameObject());
  const engine::Vector3 own = transform().position();
  chainSegments = HangRope(RopeAnchor(StartPoint).value_or(engine::Vector2{own.x, own.y}), segmentLength, chainSegLen);
  InitializeChainLinks();
}

void ChainBridge::InitializeChainLinks() {
  ClearChainLinks();
  const int count = PlannedLinkCount();
  for (int i = 0; i < count; ++i) CreateChainLink(i);
}

// Doesn't touch chainLinks; the caller must drop the pointer, which without pooling is dangling on
// return.
void ChainBridge::DiscardLink(engine::GameObject* link) {
  if (useObjectPooling) {
    link->SetActive(false);
    pooledChainLinks.emplace_back(link);
  } else {
    engine::DestroyImmediate(link);
  }
}

void ChainBridge::ClearChainLinks() {
  for (engine::GameObject* link : chainLinks) DiscardLink(link);
  chainLinks.clear();
}

void ChainBridge::CreateChainLink(int linkIndex) {
  engine::GameObject* link = nullptr;
  // Takes the oldest pooled link first and passes over handles that no longer give an object.
  while (useObjectPooling && link == nullptr && !pooledChainLinks.empty()) {
    link = pooledChainLinks.front().get();
    pooledChainLinks.erase(pooledChainLinks.begin());
  }
  if (link != nullptr) {
    link->SetActive(true);
  } else {
    link = ChainLinkTemplate.build(chainLinksParent);
    if (link == nullptr) return;
    link->SetName(ChainLinkTemplate.name + "(Clone)");
  }
  // Set on reused links too, as their index and the settings may differ from last time.
  link->transform().localScale = {linkScale, linkScale, linkScale};
  if (auto* renderer = link->GetComponent<engine::SpriteRenderer>()) {
    // Must stay a reference to the member string, because GetSortingOrderForLink compares
    // addresses. Random also draws just once here, so sprite and order agree.
    const std::string& sprite = GetSpriteForIndex(linkIndex);
    renderer->sprite = sprite;
    renderer->sortingOrder = GetSortingOrderForLink(linkIndex, sprite);
  } else {
    engine::Log::Warning("ChainBridge: the chain link template has no SpriteRenderer");
  }
  chainLinks.push_back(link);
}

const std::string& ChainBridge::GetSpriteForIndex(int i) const {
  switch (linkPattern) {
    case ChainLinkPattern::Alternate: return i % 2 == 0 ? ChainLinkSpriteA : ChainLinkSpriteB;
    // Works in pairs: links 0 to 3 get A, A, B, B.
    case ChainLinkPattern::AFirst: return (i / 2) % 2 == 0 ? ChainLinkSpriteA : ChainLinkSpriteB;
    case ChainLinkPattern::BFirst: return (i / 2) % 2 == 0 ? ChainLinkSpriteB : ChainLinkSpriteA;
    case ChainLinkPattern::OnlyA: return ChainLinkSpriteA;
    case ChainLinkPattern::OnlyB: return ChainLinkSpriteB;
    case ChainLinkPattern::Random: return engine::Random::Range(0, 2) == 1 ? ChainLinkSpriteB : ChainLinkSpriteA;
  }
  return ChainLinkSpriteA;
}

int ChainBridge::GetSortingOrderForLink(int i, const std::string& sprite) const {
  const int base = baseSortingOrder;
  const int step = sortingOrderOffset;
  const bool isA = &sprite == &ChainLinkSpriteA;
  switch (linkDepthPriority) {
    case ChainLinkDepth::AlternateAOnTop: return isA ? base + step : base;
    case ChainLinkDepth::AlternateBOnTop: return isA ? base : base + step;
    case ChainLinkDepth::IndexBasedFrontToBack: return base + i * step;
    // With 35 links and a step of 1, link 0 gets base + 34 and the last gets base.
    case ChainLinkDepth::IndexBasedBackToFront: return base + (PlannedLinkCount() - 1 - i) * step;
    case ChainLinkDepth::AllSameOrder: return base;
    case ChainLinkDepth::ZigZagDepth: return i % 2 == 0 ? base + step : base;
  }
  return base;
}

void ChainBridge::AddChainLink() {
  const engine::Vector3 own = transform().position();
  engine::Vector2 point =
      chainSegments.empty() ? RopeAnchor(StartPoint).value_or(engine::Vector2{own.x, own.y}) : chainSegments.back().posNow;
  if (!chainSegments.empty()) point.y -= chainSegLen;
  chainSegments.emplace_back(point);
  ++segmentLength;
  // Same rule as PlannedLinkCount: with a skip of 2, segment 35 brings no link and segment 36
  // does.
  if (static_cast<int>(chainSegments.size() - 1) % std::max(1, linkSkipCount) == 0)
    CreateChainLink(static_cast<int>(chainLinks.size()));
}

// The mirror of AddChainLink: the link that segment's index brought goes too.
void ChainBridge::RemoveChainLink() {
  // Keeps at least two points, the fewest that give the rope a direction.
  if (chainSegments.size() < 3) return;
  const int removedIndex = static_cast<int>(chainSegments.size()) - 1;
  chainSegments.pop_back();
  --segmentLength;
  if (removedIndex % std::max(1, linkSkipCount) == 0 && !chainLinks.empty()) {
    DiscardLink(chainLinks.back());
    chainLinks.pop_back();
  }
}

engine::GameObject* ChainBridge::GetChainLink(int index) const {
  if (index < 0 || index >= static_cast<int>(chainLinks.size())) return nullptr;
  return chainLinks[static_cast<std::size_t>(index)];
}

void ChainBridge::FixedUpdate() { SimulatePhysics(engine::Time::fixedDeltaTime()); }

void ChainBridge::SimulatePhysics(float dt) {
  // The anchors are looked up on each step, so the ends follow objects that move.
  SimulateRope(chainSegments, {chainSegLen, gravityStrength, constraintIterations, dampingFactor}, dt,
               RopeAnchor(StartPoint), RopeAnchor(EndPoint));
}

// Measured from the points as they hang now, unlike GetChainLength, which by default gives 0.25 *
// 35 = 8.75.
float ChainBridge::CalculateChainLength() const {
  float length = 0;
  for (std::size_t k = 1; k < chainSegments.size(); ++k)
    length += (chainSegments[k].posNow - chainSegments[k - 1].posNow).magnitude();
  return length;
}

// Spreads links evenly from end to end: 5 links over a length of 8 land at 0, 2, 4, 6 and 8, and a
// first offset of 0.5 moves link 0 to 0.5. A lone link sits at 0, which also avoids dividing by n
// - 1 = 0.
float ChainBridge::CalculateTargetDistanceForLink(int i, int n, float length) const {
  if (n <= 1) return 0;
  float t = static_cast<float>(i) / static_cast<float>(n - 1) * length;
  if (!useChainDistanceOffset) return t;
  bool changed = false;
  if (i == 0 && firstLinkOffset != 0) {
    t += firstLinkOffset;
    changed = true;
  }
  if (i == n - 1 && lastLinkOffset != 0) {
    t -= lastLinkOffset;
    changed = true;
  }
  return changed ? std::clamp(t, 0.0f, length) : t;
}

// Needs at least one point, which UpdateChainVisuals checks. With points 1 apart, t = 2.5 lies in
// the third pair at fraction 0.5. A t past the summed length, as rounding can give, returns the
// last point.
engine::Vector2 ChainBridge::GetPositionAtDistance(float t) const {
  if (t <= 0) return chainSegments.front().posNow;
  float sum = 0;
  for (std::size_t k = 1; k < chainSegments.size(); ++k) {
    const engine::Vector2 from = chainSegments[k - 1].posNow;
    const engine::Vector2 to = chainSegments[k].posNow;
    const float pair = (to - from).magnitude();
    if (t <= sum + pair) {
      const float fraction = pair > 0 ? std::clamp((t - sum) / pair, 0.0f, 1.0f) : 0.0f;
      return from + (to - from) * fraction;
    }
    sum += pair;
  }
  return chainSegments.back().posNow;
}

engine::Vector2 ChainBridge::GetDirectionAtDistance(float t) const {
  if (chainSegments.size() < 2) return {1, 0};
  auto directionOf = [&](std::size_t k) {
    const engine::Vector2 d = chainSegments[k].posNow - chainSegments[k - 1].posNow;
    // Coinciding points count as facing right, so the link still gets a defined angle.
    return d.magnitude() > 0 ? Normalized(d) : engine::Vector2{1, 0};
  };
  if (t <= 0) return Normalized(chainSegments[1].posNow - chainSegments[0].posNow);
  float sum = 0;
  for (std::size_t k = 1; k < chainSegments.size(); ++k) {
    sum += (chainSegments[k].posNow - chainSegments[k - 1].posNow).magnitude();
    if (t <= sum) return directionOf(k);
  }
  return directionOf(chainSegments.size() - 1);
}

engine::Vector2 ChainBridge::ApplyEndLinkOffset(int i, int n, engine::Vector2 position, engine::Vector2 direction) const {
  // The offset was already applied along the rope; adding it here would count it twice.
  if (useChainDistanceOffset) return position;
  const engine::Vector2 unit = Normalized(direction);
  if (i == 0 && firstLinkOffset != 0) position = position + unit * firstLinkOffset;
  if (i == n - 1 && lastLinkOffset != 0) position = position - unit * lastLinkOffset;
  return position;
}

void ChainBridge::UpdateChainVisuals() {
  if (chainLinks.empty() || chainSegments.empty()) return;
  const float length = CalculateChainLength();
  const int n = static_cast<int>(chainLinks.size());
  for (int i = 0; i < n; ++i) {
    const float t = CalculateTargetDistanceForLink(i, n, length);
    const engine::Vector2 direction = GetDirectionAtDistance(t);
    const engine::Vector2 position = ApplyEndLinkOffset(i, n, GetPositionAtDistance(t), direction);
    engine::Transform& link = chainLinks[static_cast<std::size_t>(i)]->transform();
    link.SetPosition({position.x, position.y, 0});
    if (rotateLinksToDirection) link.SetRotationZ(std::atan2(direction.y, direction.x) * kDegreesPerRadian + rotationOffset);
  }
}

// Covers the pooled links alone; get() can give null for one already destroyed.
void ChainBridge::OnDestroy() {
  for (const auto& pooled : pooledChainLinks)
    if (engine::GameObject* link = pooled.get()) engine::DestroyImmediate(link);
  pooledChainLinks.clear();
}

}  // namespace Velmora::Gameplay
