// Lane blockers: the edges a gate closes, the path search honouring them
// while closed, the basic gate's swap on every merge, its permanent opening,
// and the break-count gate's count-down.

#include <gtest/gtest.h>

#include "game/gameplay/pathfinding.hpp"
#include "game/mechanics/mechanics_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

using PathFinding::BlockedMovement;

// One gate and the exact edges it should close. Each pair starts with the cell in the gate's lane
// and ends with the neighbour above or below it.
struct EdgeCase {
  const char* name;
  CellPosition wall;
  ContentDirection direction;
  int range;
  std::vector<std::pair<CellPosition, CellPosition>> edges;
};

class LaneBlockerEdgesTest : public ::testing::TestWithParam<EdgeCase> {};

// Whole vectors are compared, so the order of the edges, and of the two cells in each edge, is
// part of what is checked.
TEST_P(LaneBlockerEdgesTest, ClosesTheUpAndDownEdgesOfTheCellsBesideIt) {
  const EdgeCase& c = GetParam();
  std::vector<std::pair<CellPosition, CellPosition>> edges;
  for (const BlockedMovement& edge : LaneBlockerEdges(c.wall, c.direction, c.range))
    edges.emplace_back(edge.Position1, edge.Position2);
  EXPECT_EQ(edges, c.edges);
}

// A wall at (0,3) facing right with range 2 covers (1,3) and (2,3), nearest first, each giving its
// upper edge and then its lower one. Facing left from (5,3), X falls to 4 instead.
INSTANTIATE_TEST_SUITE_P(
    Gates, LaneBlockerEdgesTest,
    ::testing::Values(
        EdgeCase{"RightRangeTwo", {0, 3}, ContentDirection::Right, 2,
                 {{{1, 3}, {1, 4}}, {{1, 3}, {1, 2}}, {{2, 3}, {2, 4}}, {{2, 3}, {2, 2}}}},
        EdgeCase{"LeftRangeOne", {5, 3}, ContentDirection::Left, 1, {{{4, 3}, {4, 4}}, {{4, 3}, {4, 2}}}},
        EdgeCase{"UpClosesNothing", {2, 2}, ContentDirection::Up, 3, {}},
        EdgeCase{"DownClosesNothing", {2, 2}, ContentDirection::Down, 3, {}},
        EdgeCase{"RangeZeroClosesNothing", {0, 1}, ContentDirection::Right, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class LaneBlockerTest : public MechanicBoardFixture {
 protected:
  // The pathfinding grid is built anew on each call, so the answer reflects the gates as they
  // stand after the latest merge.
  bool HasPath(int x, int y) {
    std::vector<CellPosition> path;
    return PathFinding::Pathfinding::TryGetPath(grid().CreatePathfindingGrid(), {x, y}, path);
  }
  // The car list is left empty; the break gate ignores it and counts the call alone.
  void Merge() { grid().OnMergeCars({}); }
};

// Rows are written top first, so the red cars stand at y = 2 and the gate's lane is y = 1. The
// gate starts closed, and two merges take it to open and back to closed.
TEST_F(LaneBlockerTest, AClosedGateStopsCarsCrossingItsLaneAndAnOpenOneDoesNot) {
  EventLines events;
  // The gate on (0,1) closes (1,1) to (3,1) to the rows above and below.
  BuildWithMechanics({". R R .", "#>3x . . .", ". . . ."});
  EXPECT_FALSE(HasPath(1, 2));
  EXPECT_FALSE(HasPath(2, 2));
  Merge();
  EXPECT_TRUE(HasPath(1, 2));
  // Read before the second merge, which would add a line of its own.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"gate (0,1) open"}));
  Merge();
  EXPECT_FALSE(HasPath(1, 2)) << "a basic gate swaps on every merge";
  EXPECT_EQ(Rows()[1], "#>3x .    .    .");
}

TEST_F(LaneBlockerTest, AGateOpenedForGoodIgnoresLaterMerges) {
  BuildWithMechanics({". R .", "#>1x . .", ". . ."});
  auto* gate = MechanicAt<LaneBlockerBasic>(0, 1, MechanicType::LaneBlockerBasic);
  // No merge has happened yet, so it is this call that opens the closed gate.
  grid().OpenPermanentLaneBlockers();
  EXPECT_EQ(gate->BlockerState(), LaneBlockerState::Open);
  Merge();
  Merge();
  EXPECT_EQ(gate->BlockerState(), LaneBlockerState::Open);
  EXPECT_TRUE(HasPath(1, 2));
}

// The count of 2 falls to 1 on the merge and to 0 on the strike, which opens the gate. The later
// merge finds 0 and returns early, so the event list ends with the opening.
TEST_F(LaneBlockerTest, ABreakCountGateOpensForGoodAtZero) {
  EventLines events;
  BuildWithMechanics({". R .", "#>1x:2 . .", ". . ."});
  auto* gate = MechanicAt<LaneBlockerBreak>(0, 1, MechanicType::LaneBlockerBreak);
  Merge();
  EXPECT_EQ(gate->BlockerState(), LaneBlockerState::Close);
  EXPECT_TRUE(gate->CanBeTriggered());
  // Null will do because the break gate does not read which mechanic struck it.
  gate->OnTriggered(nullptr);  // a propeller strike counts like a merge
  EXPECT_EQ(gate->BlockerState(), LaneBlockerState::Open);
  EXPECT_FALSE(gate->CanBeTriggered());
  Merge();
  EXPECT_EQ(gate->BlockerState(), LaneBlockerState::Open);
  EXPECT_EQ(gate->BreakCount(), 0);
  EXPECT_TRUE(HasPath(1, 2));
  EXPECT_EQ(events.lines, (std::vector<std::string>{"count (0,1) 1", "count (0,1) 0", "gate (0,1) open"}));
  EXPECT_EQ(Rows()[1], "#>1o:0 .      .");
}

TEST_F(LaneBlockerTest, AGateWithAnAbsurdRangeClosesABoundedStretch) {
  auto level = MechanicLevelFromRows({". .", "# .", ". ."});
  auto& wall = static_cast<WallContent&>(*level->Cells[2]->Content);
  // The gate's record is placed on the wall by hand, before GenerateLevel builds the mechanics
  // from it. Index 2 is the first cell of the middle row, as each row has two cells.
  wall.Mechanics = std::make_shared<MechanicList>(
      MechanicList{std::make_shared<LaneBlockerBasicContent>(ContentDirection::Right, 1 << 30, LaneBlockerState::Close)});
  grid().GenerateLevel(level);
  auto* gate = MechanicAt<LaneBlockerBasic>(0, 1, MechanicType::LaneBlockerBasic);
  ASSERT_NE(gate, nullptr);
  // Each covered cell closes two edges, hence twice the cap. Without a cap this range would ask
  // for 2^31 edges.
  EXPECT_EQ(gate->BlockedMovements()->size(), static_cast<std::size_t>(2 * kMaxBlockRange));
  EXPECT_TRUE(log.ContainsPart("has a range of"));
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
