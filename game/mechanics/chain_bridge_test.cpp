/*
 * Builds bridges from the default config's template between two anchor objects and checks their
 * physics, link looks, link pooling and end offsets; the last test covers the rope drawn as a
 * line. A bridge is initialised by its first frame, so its settings go in before that frame and
 * the tests read or overwrite its segments after it. Some tests then call SimulatePhysics directly
 * for exact numbers, while others advance whole frames so that the links or the line follow the
 * segments.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/line_renderer.hpp"
#include "engine/core/sprite_renderer.hpp"
#include "game/mechanics/chain_bridge.hpp"
#include "game/mechanics/mechanic_templates.hpp"
#include "game/mechanics/rope_bridge.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Gameplay {
namespace {

class ChainBridgeTest : public EngineFixture {
 protected:
  engine::GameObject* start = engine::GameObject::Create("Start");
  engine::GameObject* end = engine::GameObject::Create("End");

  // The callback runs after the anchors are set and before the first frame, so the segment count,
  // pattern and offsets it writes are the ones the bridge is built with.
  ChainBridge* MakeBridge(const std::function<void(ChainBridge&)>& author = {}) {
    ChainBridge* bridge = engine::Instantiate(DefaultChainConfig().ChainBridgeTemplate);
    bridge->StartPoint = start;
    bridge->EndPoint = end;
    if (author) author(*bridge);
    Step();  // its first frame initialises it
    return bridge;
  }
  // The link index must be below LinkCount() and the link must carry a sprite renderer, as neither
  // result is tested for null; the tests assert the count before they loop over links.
  static int OrderOf(const ChainBridge& bridge, int link) {
    return bridge.GetChainLink(link)->GetComponent<engine::SpriteRenderer>()->sortingOrder;
  }
  static const std::string& SpriteOf(const ChainBridge& bridge, int link) {
    return bridge.GetChainLink(link)->GetComponent<engine::SpriteRenderer>()->sprite;
  }
};

TEST_F(ChainBridgeTest, TheDefaultBridgeHangsThirtyFiveLinksFromStartToEnd) {
  start->transform().SetPosition({0, 0, 0});
  end->transform().SetPosition({2, 0, 0});
  ChainBridge* bridge = MakeBridge();
  EXPECT_EQ(bridge->Segments().size(), 35u);
  ASSERT_EQ(bridge->LinkCount(), 35);
  // A new rope hangs straight down from the start anchor, so it needs time to swing over to the
  // end anchor and settle into its sag.
  engine.RunFor(2);
  const engine::Vector3 first = bridge->GetChainLink(0)->transform().position();
  const engine::Vector3 last = bridge->GetChainLink(34)->transform().position();
  EXPECT_NEAR(first.x, 0, 1e-3);
  EXPECT_NEAR(last.x, 2, 1e-3);
  EXPECT_NEAR(last.y, 0, 1e-3);
  // Anchors 2 apart and a natural span of 8.5: the rope sags between them.
  EXPECT_LT(bridge->GetChainLink(17)->transform().position().y, -1.0f);
  // The length counts every segment, 35 * 0.25 = 8.75, while the span from first to last has only
  // 34 gaps, 34 * 0.25 = 8.5.
  EXPECT_FLOAT_EQ(bridge->GetChainLength(), 8.75f);
}

TEST_F(ChainBridgeTest, OneStepOfASmallRopeMatchesTheHandComputation) {
  // Three segments 0.25 apart hanging from (0,0); the end anchor at (0.5,0).
  end->transform().SetPosition({0.5f, 0, 0});
  ChainBridge* bridge = MakeBridge([](ChainBridge& b) {
    // segmentLength is a number of segments, not a distance: 3 gives three points, still 0.25
    // apart.
    b.segmentLength = 3;
    b.constraintIterations = 1;
    b.gravityStrength = 10;
  });
  std::vector<RopeSegment>& rope = bridge->MutableSegments();
  // A segment stores no velocity; it is posNow - posOld, here -0.25 - (-0.15) = -0.1 in y.
  rope[1].posOld = {0, -0.15f};  // moving down by 0.1 a step
  bridge->SimulatePhysics(0.1f);
  // Verlet: segment 1: (0,-0.25) + (0,-0.1)*0.99 + (0,-10*0.01) = (0,-0.449);
  // segment 2: (0,-0.5) + (0,-0.1) = (0,-0.6). One pass: 0 pinned at (0,0),
  // 2 pinned at (0.5,0); pair (0,1): dist 0.449, 1 moves 0.199/2 up:
  // (0,-0.3495); pair (1,2): d = (-0.5,-0.3495), dist 0.610047..., change =
  // d/dist * (dist-0.25)/2: segment 1 moves by -change, segment 2 by +change.
  const float dist = std::sqrt(0.25f + 0.3495f * 0.3495f);
  // Half the excess length as a share of the distance, so k times the difference vector is what
  // each of the two segments moves. With k about 0.295, segment 1 ends near (0.148, -0.246) and
  // segment 2 near (0.352, -0.103): the last segment leaves its anchor because the pair is
  // corrected after the pinning.
  const float k = (dist - 0.25f) * 0.5f / dist;
  EXPECT_NEAR(rope[0].posNow.x, 0, 1e-6);
  EXPECT_NEAR(rope[0].posNow.y, 0, 1e-6);
  EXPECT_NEAR(rope[1].posNow.x, 0 + 0.5f * k, 1e-5);
  EXPECT_NEAR(rope[1].posNow.y, -0.3495f + 0.3495f * k, 1e-5);
  EXPECT_NEAR(rope[2].posNow.x, 0.5f - 0.5f * k, 1e-5);
  EXPECT_NEAR(rope[2].posNow.y, 0 - 0.3495f * k, 1e-5);
  EXPECT_NEAR(rope[1].posOld.y, -0.25f, 1e-6) << "the old position is where it stood";
  EXPECT_NEAR(rope[0].posOld.y, 0, 1e-6) << "the anchored segment is not integrated";
}

// With two segments, segment 1 is the last one and is pinned to the end anchor, 0.00005 from the
// start. Were this pair corrected like others, each would be pushed about (0.25 - 0.00005) / 2, or
// 0.125, along a direction taken from a nearly zero vector.
TEST_F(ChainBridgeTest, SegmentsCloserThanATenThousandthAreLeftAlone) {
  ChainBridge* bridge = MakeBridge([](ChainBridge& b) {
    b.segmentLength = 2;
    b.constraintIterations = 1;
    b.gravityStrength = 0;
  });
  end->transform().SetPosition({0.00005f, 0, 0});
  std::vector<RopeSegment>& rope = bridge->MutableSegments();
  rope[1] = RopeSegment({0.00005f, 0});
  bridge->SimulatePhysics(0.02f);
  EXPECT_FLOAT_EQ(rope[1].posNow.x, 0.00005f);
}

struct LookCase {
  const char* name;
  ChainLinkPattern pattern;
  ChainLinkDepth depth;
  int skip;
  // Links stand on every skip-th segment: 35 segments with a skip of 2 use 0, 2, ... 34, which
  // makes 18.
  int links;
  std::vector<std::pair<int, std::pair<char, int>>> expected;  // link -> sprite letter, order
};

class ChainBridgeLookTest : public ChainBridgeTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ChainBridgeLookTest, LinksTakeTheirSpriteAndDrawOrder) {
  const LookCase& look = GetParam();
  ChainBridge* bridge = MakeBridge([&](ChainBridge& b) {
    b.linkPattern = look.pattern;
    b.linkDepthPriority = look.depth;
    b.linkSkipCount = look.skip;
  });
  // An assertion rather than an expectation, because the loop below would index links that do not
  // exist if the count were wrong.
  ASSERT_EQ(bridge->LinkCount(), look.links);
  for (const auto& [link, want] : look.expected) {
    EXPECT_EQ(SpriteOf(*bridge, link), want.first == 'A' ? "chain_link_a" : "chain_link_b") << link;
    EXPECT_EQ(OrderOf(*bridge, link), want.second) << link;
  }
}

// Back to front gives order 34 - index over 35 links, so link 0 draws at 34 and link 34 at 0. The
// alternating and zigzag depths use just 0 and 1 in the links sampled here. The last argument
// turns each case's name into the test's name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Looks, ChainBridgeLookTest,
    ::testing::Values(
        LookCase{"AlternateAOnTop", ChainLinkPattern::Alternate, ChainLinkDepth::AlternateAOnTop, 1, 35,
                 {{0, {'A', 1}}, {1, {'B', 0}}, {2, {'A', 1}}, {34, {'A', 1}}}},
        LookCase{"AFirstBackToFront", ChainLinkPattern::AFirst, ChainLinkDepth::IndexBasedBackToFront, 1, 35,
                 {{0, {'A', 34}}, {1, {'A', 33}}, {2, {'B', 32}}, {34, {'B', 0}}}},
        LookCase{"EveryOtherSegment", ChainLinkPattern::BFirst, ChainLinkDepth::ZigZagDepth, 2, 18,
                 {{0, {'B', 1}}, {2, {'A', 1}}, {17, {'B', 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Removing a link parks it in the pool (4 links become 3 plus 1 pooled) and adding one drains the
// pool before anything new is needed.
TEST_F(ChainBridgeTest, ALinkRemovedByARebuildIsReusedAndAMissingTemplateBuildsNothing) {
  ChainBridge* bridge = MakeBridge([](ChainBridge& b) { b.segmentLength = 4; });
  bridge->RemoveChainLink();
  EXPECT_EQ(bridge->LinkCount(), 3);
  EXPECT_EQ(bridge->PooledLinkCount(), 1);
  bridge->AddChainLink();
  EXPECT_EQ(bridge->LinkCount(), 4);
  EXPECT_EQ(bridge->PooledLinkCount(), 0) << "taken back from the pool";

  // One empty sprite name is enough to stop the build: no links and no segments, just a log entry
  // naming what is required.
  ChainBridge* bare = MakeBridge([](ChainBridge& b) { b.ChainLinkSpriteB.clear(); });
  EXPECT_EQ(bare->LinkCount(), 0);
  EXPECT_TRUE(bare->Segments().empty());
  EXPECT_TRUE(log.ContainsPart("ChainLinkTemplate, ChainLinkSpriteA and ChainLinkSpriteB"));
}

// Positive offsets pull both end links inwards: on a rope from 0 to 1, a last offset of 0.2 puts
// the last link at 0.8, not 1.2.
struct EndOffsetCase {
  const char* name;
  bool alongRope;
  float first, last;
  float firstX, lastX;
};

class ChainBridgeEndOffsetTest : public ChainBridgeTest, public ::testing::WithParamInterface<EndOffsetCase> {};

// A straight, weightless rope from (0,0) to (1,0): along the rope an offset
// stays on it, along the link's own direction it may leave the rope's ends.
TEST_P(ChainBridgeEndOffsetTest, TheEndLinksMoveByTheirOffsets) {
  const EndOffsetCase& c = GetParam();
  end->transform().SetPosition({1, 0, 0});
  ChainBridge* bridge = MakeBridge([&](ChainBridge& b) {
    b.segmentLength = 5;
    b.gravityStrength = 0;
    b.useChainDistanceOffset = c.alongRope;
    b.firstLinkOffset = c.first;
    b.lastLinkOffset = c.last;
  });
  std::vector<RopeSegment>& rope = bridge->MutableSegments();
  // Five points 0.25 apart fill the distance of 1 exactly, so with no gravity the constraints have
  // nothing to correct and the step leaves the rope straight. Any shift seen in the links then
  // comes from the offsets alone.
  for (int k = 0; k < 5; ++k) rope[static_cast<std::size_t>(k)] = RopeSegment({0.25f * static_cast<float>(k), 0});
  Step();
  EXPECT_NEAR(bridge->GetChainLink(0)->transform().position().x, c.firstX, 1e-4);
  EXPECT_NEAR(bridge->GetChainLink(4)->transform().position().x, c.lastX, 1e-4);
  EXPECT_NEAR(bridge->GetChainLink(2)->transform().position().x, 0.5f, 1e-4) << "the links between keep their place";
}

// The negative offsets tell the two modes apart: with -0.5 at the end, the mode along the rope
// stops at 1, while the other carries the link on to 1 + 0.5 = 1.5.
INSTANTIATE_TEST_SUITE_P(Offsets, ChainBridgeEndOffsetTest,
                         ::testing::Values(EndOffsetCase{"AlongTheRope", true, 0.1f, 0.2f, 0.1f, 0.8f},
                                           EndOffsetCase{"AlongTheRopeHeldWithinIt", true, -0.3f, -0.5f, 0, 1},
                                           EndOffsetCase{"AlongTheirDirection", false, 0.1f, 0.2f, 0.1f, 0.8f},
                                           EndOffsetCase{"AlongTheirDirectionPastTheEnds", false, -0.3f, -0.5f, -0.3f,
                                                         1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainBridgeTest, TheRopeBridgeDrawsTheSameRopeAsALineAndHangsAnewOnReset) {
  start->transform().SetPosition({0, 0, 0});
  end->transform().SetPosition({2, 0, 0});
  engine::GameObject* object = engine::GameObject::Create("RopeBridge");
  auto* rope = object->AddComponent<RopeBridge>();
  // The anchors are set before the first frame runs, as for the chain bridge.
  rope->StartPoint = start;
  rope->EndPoint = end;
  engine.RunFor(2);
  const engine::LineRenderer* line = object->GetComponent<engine::LineRenderer>();
  ASSERT_NE(line, nullptr) << "it adds its line renderer";
  EXPECT_EQ(rope->Line(), line);
  ASSERT_EQ(line->positionCount(), 35);
  EXPECT_FLOAT_EQ(line->startWidth, 0.1f);
  EXPECT_FLOAT_EQ(line->endWidth, 0.1f);
  EXPECT_NEAR(line->GetPosition(0).x, 0, 1e-3);
  EXPECT_NEAR(line->GetPosition(34).x, 2, 1e-3);
  EXPECT_NEAR(line->GetPosition(34).y, 0, 1e-3);
  EXPECT_LT(line->GetPosition(17).y, -1.0f) << "anchors 2 apart under a span of 8.5: it sags";

  start->transform().SetPosition({5, 1, 0});
  // The reset drops the settled shape and hangs the rope from where the start anchor is now:
  // segment k at (5, 1 - 0.25k), the last one at y = 1 - 8.5 = -7.5.
  rope->ResetRope();
  ASSERT_EQ(rope->Segments().size(), 35u);
  for (std::size_t k = 0; k < rope->Segments().size(); ++k) {
    EXPECT_FLOAT_EQ(rope->Segments()[k].posNow.x, 5);
    EXPECT_NEAR(rope->Segments()[k].posNow.y, 1 - 0.25f * static_cast<float>(k), 1e-4);
  }
  EXPECT_EQ(object->GetComponents<engine::LineRenderer>().size(), 1u) << "the line it has is kept";
}

}  // namespace
}  // namespace Velmora::Gameplay
