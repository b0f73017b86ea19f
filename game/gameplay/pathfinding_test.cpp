/*
 * Checks the route search, the grid it reads and the packed edge ids on small boards drawn as
 * text. Rows are drawn top first, so the last string is y 0, the exit row. Most tests build a grid
 * straight from level records, with a plain edge list where a locked area is needed. The last one
 * goes through a generated board, so that a live mechanic supplies the closed edge.
 */
#include <gtest/gtest.h>

#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/pathfinding.hpp"
#include "game/gameplay/wall_cell.hpp"

namespace Velmora::Gameplay::PathFinding {
namespace {

using Testing::LevelFromRows;

// An empty path becomes "no path", so one string comparison covers both the route and its absence.
std::string Text(const std::vector<CellPosition>& path) {
  std::string text;
  for (const auto& p : path) text += (text.empty() ? "" : " ") + p.ToString();
  return text.empty() ? "no path" : text;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The two strings are the routes of the normal search and of the one that passes
// parked cars.
struct SearchCase {
  const char* name;
  std::vector<std::string> rows;
  CellPosition start;
  std::string expected;
  std::string ignoringWalkability;
};

class PathSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PathSearch, FindsTheShortestRouteToTheExitRow) {
  const SearchCase& c = GetParam();
  const auto level = LevelFromRows(c.rows);
  const PathfindingGrid grid(level->Cells, nullptr, nullptr);
  // The stale entry shows whether a failed search clears its output: if it did not, the text would
  // be "(9,9)" instead of "no path".
  std::vector<CellPosition> path{{9, 9}};
  Pathfinding::TryGetPath(grid, c.start, path);
  EXPECT_EQ(Text(path), c.expected);
  Pathfinding::TryGetPathIgnoringWalkability(grid, c.start, path);
  EXPECT_EQ(Text(path), c.ignoringWalkability);
}

// Reaching y 0 ends a route, so a start already there is its own route even off the grid, as (5,0)
// is on a one-cell board. At equal length the order of directions decides: from (1,1) with a wall
// below, left and right both take three cells and left is expected.
INSTANTIATE_TEST_SUITE_P(
    Boards, PathSearch,
    ::testing::Values(
        SearchCase{"StartOnExitRowWithoutData", {"R"}, {5, 0}, "(5,0)", "(5,0)"},
        SearchCase{"StartWithoutData", {". .", ". ."}, {5, 1}, "no path", "no path"},
        SearchCase{"StraightDown", {". R .", ". . .", ". . ."}, {1, 2}, "(1,2) (1,1) (1,0)", "(1,2) (1,1) (1,0)"},
        SearchCase{"LeftBeatsRightAtEqualLength", {". R .", ". # ."}, {1, 1}, "(1,1) (0,1) (0,0)",
                   "(1,1) (0,1) (0,0)"},
        SearchCase{"RightWhenLeftIsWalled", {"# R .", ". # ."}, {1, 1}, "(1,1) (2,1) (2,0)", "(1,1) (2,1) (2,0)"},
        SearchCase{"UpAndAround", {". . .", ". # R", ". # #"}, {2, 1}, "(2,1) (2,2) (1,2) (0,2) (0,1) (0,0)",
                   "(2,1) (2,2) (1,2) (0,2) (0,1) (0,0)"},
        SearchCase{"ParkedCarsBlockOnlyTheNormalSearch", {"# R #", "# G #"}, {1, 1}, "no path", "(1,1) (1,0)"},
        SearchCase{"CurtainBelowBlocksBoth", {"# R #", "# ~rB #"}, {1, 1}, "no path", "no path"},
        SearchCase{"TunnelBelowBlocksBoth", {"# R #", "# v #"}, {1, 1}, "no path", "no path"},
        SearchCase{"MissingCellsAreNotWalkable", {"? R ?", "? ? ?"}, {1, 1}, "no path", "no path"},
        SearchCase{"ShortestOfSeveral", {". . . . R", ". # # # .", ". . . . ."}, {4, 2}, "(4,2) (4,1) (4,0)",
                   "(4,2) (4,1) (4,0)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathfindingGrid, AnEmptyListGivesOneCellWithoutData) {
  const PathfindingGrid grid({}, nullptr, nullptr);
  EXPECT_EQ(grid.MaxX(), 0);
  EXPECT_EQ(grid.MaxY(), 0);
  EXPECT_EQ(grid.GetCellAt(0, 0), PathCell::None);
  std::vector<CellPosition> path;
  // The start is off the one-cell grid and not on the exit row, so it has neither data nor a
  // trivial route.
  EXPECT_FALSE(Pathfinding::TryGetPath(grid, {0, 1}, path));
  EXPECT_TRUE(path.empty());
}

TEST(PathfindingGrid, LaterDataAtAPositionWinsAndOffGridIsNull) {
  const auto level = LevelFromRows({". ."});
  // A second record for (1,0), placed after the road that the row already gave it; the list order
  // decides which one stays.
  level->Cells.push_back(std::make_shared<CellData>(1, 0, std::make_shared<WallContent>()));
  const PathfindingGrid grid(level->Cells, nullptr, nullptr);
  EXPECT_EQ(grid.GetCellAt(1, 0), PathCell::Blocked);
  EXPECT_EQ(grid.GetCellAt(0, 0), PathCell::Road);
  EXPECT_EQ(grid.GetCellAt(-1, 0), PathCell::None);
  EXPECT_EQ(grid.GetCellAt(2, 0), PathCell::None);
  // With MaxY 0, the flat index of (0,1) would be 0 * 1 + 1 = 1, the wall at (1,0). The bounds
  // test has to come first to give None here.
  EXPECT_EQ(grid.GetCellAt(0, 1), PathCell::None);
}

TEST(BlockedMovement, PacksBothCellsWhateverTheOrder) {
  // From the high end the fields are x, y of the first cell and x, y of the second, each plus
  // 0x8000. Only the last coordinate is 1, hence the final 8001.
  EXPECT_EQ(static_cast<std::uint64_t>(BlockedMovement::GenerateMovementId({0, 0}, {0, 1})), 0x8000800080008001ull);
  EXPECT_EQ(BlockedMovement::GenerateMovementId({2, 5}, {1, 5}), BlockedMovement::GenerateMovementId({1, 5}, {2, 5}));
  EXPECT_EQ(static_cast<std::uint64_t>(BlockedMovement::GenerateMovementId({-1, 3}, {0, 3})), 0x7FFF800380008003ull);
  // The ends of the 16-bit range: -32768 packs to 0000 and 32767 to FFFF, without spilling into
  // the next field.
  EXPECT_EQ(static_cast<std::uint64_t>(BlockedMovement::GenerateMovementId({-32768, 32767}, {32767, -32768})),
            0x0000FFFFFFFF0000ull);
  const BlockedMovement edge({0, 1}, {0, 0});
  EXPECT_EQ(edge, BlockedMovement({0, 0}, {0, 1}));
  // The expected hash is the id's two 32-bit halves XORed, here 1.
  EXPECT_EQ(std::hash<BlockedMovement>{}(edge), std::size_t{0x80008001u ^ 0x80008000u});
  // The text keeps the cells in the order they were given, although the id does not depend on it.
  EXPECT_EQ(edge.ToString(), "[" + std::to_string(edge.MovementId) + "] : (0,1) - (0,0) ");
}

class EdgeList : public IMovementBlockable {
 public:
  std::vector<BlockedMovement> edges;
  const std::vector<BlockedMovement>* BlockedMovements() const override { return &edges; }
  bool IsBlocking() const override { return false; }  // the grid never asks a locked-area manager
};

TEST(PathfindingGrid, ABlockedEdgeStopsBothWaysAndLeavesTheCellsUsable) {
  const auto level = LevelFromRows({". R", ". ."});
  EdgeList lockedArea;
  // Closes the direct step below the car at (1,1), leaving the detour through the left column as
  // the only route.
  lockedArea.edges.emplace_back(CellPosition{1, 0}, CellPosition{1, 1});
  const PathfindingGrid grid(level->Cells, nullptr, &lockedArea);
  EXPECT_TRUE(grid.IsMovementBlocked({1, 1}, {1, 0}));
  EXPECT_TRUE(grid.IsMovementBlocked({1, 0}, {1, 1}));
  EXPECT_FALSE(grid.CanMoveTo({1, 0}, 1, 1));
  // The closed edge belongs to a pair of cells: (1,0) can still be entered from (0,0).
  EXPECT_TRUE(grid.CanMoveTo({0, 0}, 1, 0));
  std::vector<CellPosition> path;
  ASSERT_TRUE(Pathfinding::TryGetPath(grid, {1, 1}, path));
  EXPECT_EQ(Text(path), "(1,1) (0,1) (0,0)");
}

class LaneBlockerGrid : public Testing::BoardFixture {
 protected:
  void SetUp() override { MakeBoard({}, Testing::TestMechanicConfig()); }
};

TEST_F(LaneBlockerGrid, ClosedWallBlockersCloseTheirEdgesAndOpenOnesDoNot) {
  auto level = Testing::LevelFromRows({"# R", "# ."});
  auto blocker = std::make_shared<LaneBlockerBasicContent>(ContentDirection::Right, 1, LaneBlockerState::Close);
  // The first record is the top left wall, (0,1). The blocker has to be in its record before
  // GenerateLevel for the wall cell to have the mechanic looked up below.
  std::static_pointer_cast<WallContent>(level->Cells[0]->Content)->Mechanics =
      std::make_shared<MechanicList>(MechanicList{blocker});
  grid().GenerateLevel(level);
  Testing::TestLaneBlocker* mechanic = nullptr;
  ASSERT_TRUE(At<WallCell>(0, 1)->TryGetMechanic(MechanicType::LaneBlockerBasic, mechanic));
  mechanic->edges.emplace_back(CellPosition{1, 1}, CellPosition{1, 0});

  std::vector<CellPosition> path;
  EXPECT_FALSE(Pathfinding::TryGetPath(grid().CreatePathfindingGrid(), {1, 1}, path));
  // The live mechanic reads its state from this shared record, so changing it here is enough. A
  // new grid is still needed, as one already built keeps its edges.
  blocker->BlockerState = LaneBlockerState::Open;
  EXPECT_TRUE(Pathfinding::TryGetPath(grid().CreatePathfindingGrid(), {1, 1}, path));
}

}  // namespace
}  // namespace Velmora::Gameplay::PathFinding
