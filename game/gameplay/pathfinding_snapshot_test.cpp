// The board's kept snapshot, the one-pass can-move answers and the routes
// searched along them (fresh, and carried from change to change) and the
// cars' looks against the plain way:
// a grid built from fresh GetCellData() records and the whole cell map,
// searched once per start. Random boards with walls, lane
// blockers, curtains, tunnels and gaps, played on for a while.

#include <gtest/gtest.h>

#include <random>

#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/pathfinding.hpp"
#include "game/gameplay/pathfinding_exit_routes.hpp"
#include "game/gameplay/wall_cell.hpp"

namespace Velmora::Gameplay::PathFinding {
namespace {

class SnapshotAgainstFreshRecords : public Testing::BoardFixture, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override { MakeBoard({}, Testing::TestMechanicConfig()); }

  std::shared_ptr<LevelData> RandomLevel() {
    auto level = std::make_shared<LevelData>();
    level->Width = Pick(2, 7);
    level->Height = Pick(2, 8);
    auto car = [this] { return Testing::CarOf("RGBY"[Pick(0, 3)]); };
    for (int y = 0; y < level->Height; ++y) {
      for (int x = 0; x < level->Width; ++x) {
        std::shared_ptr<CellContent> content;
        switch (Pick(0, 11)) {
          case 0: continue;  // a gap in the board
          case 1: content = std::make_shared<WallContent>(); break;
          case 2: {
            auto blocker = std::make_shared<LaneBlockerBasicContent>(
                ContentDirection::Right, 1, Pick(0, 1) == 0 ? LaneBlockerState::Close : LaneBlockerState::Open);
            content = std::make_shared<WallContent>(std::make_shared<MechanicList>(MechanicList{blocker}));
            break;
          }
          case 3: content = std::make_shared<CurtainContent>(ContentColor::Red, Pick(0, 1) == 0 ? car() : nullptr); break;
          case 4: content = std::make_shared<TunnelContent>(static_cast<ContentDirection>(Pick(0, 3)), CarList{car(), car()}); break;
          case 5:
          case 6:
          case 7: content = std::make_shared<ParkingContent>(); break;
          default: content = std::make_shared<ParkingContent>(car()); break;
        }
        level->Cells.push_back(std::make_shared<CellData>(x, y, content));
      }
    }
    return level;
  }

  // Lane blockers close a few random edges, some reaching off the board.
  void CloseRandomEdges() {
    for (const auto& [position, cell] : grid().GetCellLookup()) {
      auto* wall = dynamic_cast<WallCell*>(cell);
      Testing::TestLaneBlocker* blocker = nullptr;
      if (wall == nullptr || !wall->TryGetMechanic(MechanicType::LaneBlockerBasic, blocker)) continue;
      for (int i = Pick(1, 4); i > 0; --i) {
        const CellPosition from{Pick(-1, 6), Pick(-1, 7)};
        const auto [dx, dy] = Pathfinding::Directions[Pick(0, 3)];
        blocker->edges.emplace_back(from, CellPosition{from.X + dx, from.Y + dy});
      }
    }
  }

  // One change a player or a mechanic could make.
  void ChangeSomething() {
    std::vector<CellPosition> positions;
    for (const auto& [position, cell] : grid().GetCellLookup()) positions.push_back(position);
    const CellPosition at = positions[Pick(0, static_cast<int>(positions.size()) - 1)];
    Cell* cell = At(at.X, at.Y);
    if (auto* curtain = dynamic_cast<CurtainCell*>(cell); curtain != nullptr && Pick(0, 1) == 0) {
      curtain->SetUnlockCurtainLogic(!curtain->IsCurtainUnlocked());
    } else if (auto* wall = dynamic_cast<WallCell*>(cell)) {
      // The blocker reads its state from the level's record.
      const auto content = std::dynamic_pointer_cast<WallContent>(wall->CellData()->Content);
      if (content && content->Mechanics && !content->Mechanics->empty()) {
        auto blocker = std::dynamic_pointer_cast<LaneBlockerBasicContent>(content->Mechanics->front());
        blocker->BlockerState =
            blocker->BlockerState == LaneBlockerState::Close ? LaneBlockerState::Open : LaneBlockerState::Close;
      }
    } else if (CarAt(at.X, at.Y) != nullptr) {
      MoveCarOut(at.X, at.Y);  // a tunnel behind it fills the cell again
    }
    engine.RunFrames(2);
  }

  void ExpectSameAsFreshRecords(const std::string& when) {
    SCOPED_TRACE(when);
    const PathfindingGrid kept = grid().CreatePathfindingGrid();
    const PathfindingGrid fresh(grid().GetCellData(), &grid().GetCellLookup(), grid().GetLockedAreaManager());
    ASSERT_EQ(kept.MaxX(), fresh.MaxX());
    ASSERT_EQ(kept.MaxY(), fresh.MaxY());
    ASSERT_EQ(kept.Cells(), fresh.Cells());
    ASSERT_EQ(kept.BlockedCount(), fresh.BlockedCount());
    const ExitRoutes routes(kept);
    std::vector<CellPosition> keptPath;
    std::vector<CellPosition> freshPath;
    // Routes kept from an older grid search this one in full.
    for (int x = 0; x <= fresh.MaxX(); ++x) {
      for (int y = 0; y <= fresh.MaxY(); ++y) {
        EXPECT_EQ(carried_.TryGetPath(kept, {x, y}, keptPath), Pathfinding::TryGetPath(fresh, {x, y}, freshPath));
        EXPECT_EQ(keptPath, freshPath) << x << "," << y << " by stale routes";
      }
    }
    carried_.Update(kept);
    grid().UpdateAllCarCanMoveVisual();
    for (int x = -1; x <= fresh.MaxX() + 1; ++x) {
      for (int y = -1; y <= fresh.MaxY() + 1; ++y) {
        const bool found = Pathfinding::TryGetPath(fresh, {x, y}, freshPath);
        EXPECT_EQ(Pathfinding::TryGetPath(kept, {x, y}, keptPath), found) << x << "," << y;
        EXPECT_EQ(keptPath, freshPath) << x << "," << y;
        // Along the shortest routes: the very same route.
        EXPECT_EQ(routes.TryGetPath(kept, {x, y}, keptPath), found) << x << "," << y;
        EXPECT_EQ(keptPath, freshPath) << x << "," << y << " by fresh routes";
        EXPECT_EQ(carried_.TryGetPath(kept, {x, y}, keptPath), found) << x << "," << y;
        EXPECT_EQ(keptPath, freshPath) << x << "," << y << " by carried routes";
        EXPECT_EQ(grid().TryGetPathToExit({x, y}, keptPath), found) << x << "," << y;
        EXPECT_EQ(keptPath, freshPath) << x << "," << y << " by the board";
        EXPECT_EQ(routes.HasPath({x, y}), found) << x << "," << y;
        EXPECT_EQ(carried_.HasPath({x, y}), found) << x << "," << y;
        if (const Car* car = CarAt(x, y))
          EXPECT_EQ(car->carSprite->sprite, found ? car->CarConfigData().Down : car->CarConfigData().LockSprite)
              << x << "," << y;
        EXPECT_EQ(Pathfinding::TryGetPathIgnoringWalkability(kept, {x, y}, keptPath),
                  Pathfinding::TryGetPathIgnoringWalkability(fresh, {x, y}, freshPath));
        EXPECT_EQ(keptPath, freshPath) << x << "," << y;
      }
    }
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::mt19937 random_{GetParam()};
  ExitRoutes carried_;  // brought from grid to grid as the board changes
};

TEST_P(SnapshotAgainstFreshRecords, SeesTheBoardAsFreshRecordsWouldThroughoutPlay) {
  grid().GenerateLevel(RandomLevel());
  CloseRandomEdges();
  engine.RunFrames(2);
  ExpectSameAsFreshRecords("after the build");
  for (int step = 0; step < 25 && !HasFatalFailure(); ++step) {
    ChangeSomething();
    ExpectSameAsFreshRecords("after change " + std::to_string(step));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SnapshotAgainstFreshRecords, ::testing::Range(1u, 41u));

// Wide open road offers many routes of one length: the search along the
// shortest routes picks the full search's from every start.
TEST(ShortestRoutesSearch, PicksTheFullSearchsRouteOnLargeMostlyOpenBoards) {
  std::mt19937 random(7);
  for (int board = 0; board < 20; ++board) {
    const int maxX = 14;
    const int maxY = 24;
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(maxX + 1) * (maxY + 1));
    for (std::uint8_t& cell : cells) {
      const int roll = std::uniform_int_distribution<int>(0, 9)(random);
      cell = static_cast<std::uint8_t>(roll < 7 ? PathCell::Road : roll < 9 ? PathCell::ParkedCar : PathCell::Blocked);
    }
    const PathfindingGrid grid(maxX, maxY, cells);
    const ExitRoutes routes(grid);
    std::vector<CellPosition> full;
    std::vector<CellPosition> along;
    for (int x = 0; x <= maxX; ++x) {
      for (int y = 0; y <= maxY; ++y) {
        EXPECT_EQ(routes.TryGetPath(grid, {x, y}, along), Pathfinding::TryGetPath(grid, {x, y}, full));
        EXPECT_EQ(along, full) << "board " << board << " from " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace Velmora::Gameplay::PathFinding
