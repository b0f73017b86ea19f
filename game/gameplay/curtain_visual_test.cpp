/*
 * Checks how a curtain looks and reads on a real board, from being built, through opening, to its
 * return to the pool. The fixture gives each curtain a configuration with easily told apart
 * numbers. One parameterised test covers the fit to the cell above. Two more drive the opening
 * steps by hand while advancing engine time, so their checks depend on the tween lengths in
 * CurtainCell. Both then clear and rebuild the board to show that reused cells come back locked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tasks/when.hpp"
#include "game/gameplay/board_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

// Distinct numbers, so each fitting shows which of them it took.
CurtainConfig DistinctConfig() {
  // In the struct's own defaults every cover height and cover position is 0.5, which could not
  // tell a tunnel fit from a curtain fit.
  CurtainConfig config;
  config.EntranceDefaultPositionY = -0.15f;
  config.CurtainConjunctionPositionY = 0.6f;
  config.CurtainConjunctionHeight = 0.7f;
  config.TunnelConjunctionPositionY = 0.8f;
  config.TunnelConjunctionHeight = 0.9f;
  config.EntrancePositionYForTunnelAnimation = 0.25f;
  config.CoverDefaultPositionY = 0.4f;
  config.CoverDefaultHeight = 0.45f;
  config.Configs = {{ContentColor::Red, "cover red"}, {ContentColor::Green, "cover green"}};
  return config;
}

class CurtainVisual : public BoardFixture {
 protected:
  // The cells keep a plain pointer to this member, so it has to stay in place while they use it.
  const CurtainConfig config = DistinctConfig();

  void SetUp() override {
    MakeBoard({}, {}, [this](Board& made) {
      for (CellConfigData& row : made.cellFactory->cellConfig.Configs) {
        if (row.CellType != CellType::Curtain) continue;
        // Wraps the original builder, which is captured by copy before the assignment replaces it,
        // and sets the configuration on each new curtain. The factory copies the template when it
        // creates a pool, so the wrapper must be in place before the pools are built.
        row.Template.build = [this, build = row.Template.build](engine::GameObject* parent) {
          Cell* cell = build(parent);
          static_cast<CurtainCell*>(cell)->curtainConfig = &config;
          return cell;
        };
      }
    });
  }

  static float CoverHeight(const CurtainCell& curtain) { return curtain.curtainCoverSpriteView->size.y; }
  static float CoverY(const CurtainCell& curtain) {
    return curtain.curtainCoverSpriteView->transform().localPosition.y;
  }
  static float EntranceY(const CurtainCell& curtain) { return curtain.entranceGo->transform().localPosition.y; }
  static float Scale(const Car& car) { return car.transform().localScale.x; }
  void ExpectLockedLook(const CurtainCell& curtain) {
    EXPECT_FALSE(curtain.IsCurtainUnlocked());
    EXPECT_TRUE(curtain.CurtainVisual()->activeSelf());
    EXPECT_TRUE(curtain.LockObject()->activeSelf());
    EXPECT_TRUE(curtain.doorGo->activeSelf());
    // A curtain may hold no car, and its look is then checked without one.
    if (curtain.Car() != nullptr) {
      EXPECT_FALSE(curtain.Car()->gameObject().activeSelf()) << "a locked car is hidden";
    }
  }
};

struct CoverCase {
  const char* name;
  std::vector<std::string> rows;
  CellPosition curtain;
  bool listedFromTheBottom;  // the cell above is made after the curtain
  float height;
  float y;
};
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class CoverFitting : public CurtainVisual, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverFitting, TheCoverFitsTheCellAbove) {
  const CoverCase& c = GetParam();
  auto level = LevelFromRows(c.rows);
  // Cells are made in list order, so reversing the list makes the curtain before the cell above it
  // exists. The fit must come out the same either way.
  if (c.listedFromTheBottom) std::reverse(level->Cells.begin(), level->Cells.end());
  grid().GenerateLevel(level);
  auto* curtain = At<CurtainCell>(c.curtain.X, c.curtain.Y);
  ASSERT_NE(curtain, nullptr);
  EXPECT_FLOAT_EQ(CoverHeight(*curtain), c.height);
  EXPECT_FLOAT_EQ(CoverY(*curtain), c.y);
  EXPECT_FLOAT_EQ(curtain->curtainCoverSpriteView->size.x, 1) << "the cover keeps its width";
  EXPECT_EQ(curtain->curtainCoverSpriteView->sprite, "cover red");
  ExpectLockedLook(*curtain);
}

// Rows are written from the top down while y counts from the bottom, so in {"vG", "~rB"} the
// curtain is at (0, 0) with the tunnel above it, and takes height 0.9 and position 0.8. The
// examined curtain is the red one in each case, which is why the test can expect "cover red"
// throughout.
INSTANTIATE_TEST_SUITE_P(
    CellsAbove, CoverFitting,
    ::testing::Values(
        CoverCase{"ATunnel", {"vG", "~rB"}, {0, 0}, false, 0.9f, 0.8f},
        CoverCase{"ATunnelMadeAfterIt", {"vG", "~rB"}, {0, 0}, true, 0.9f, 0.8f},
        CoverCase{"ACurtain", {"~gG", "~rB"}, {0, 0}, false, 0.7f, 0.6f},
        CoverCase{"ACurtainMadeAfterIt", {"~gG", "~rB"}, {0, 0}, true, 0.7f, 0.6f},
        CoverCase{"ARoad", {".", "~rB"}, {0, 0}, false, 0.45f, 0.4f},
        CoverCase{"ARoadMadeAfterIt", {".", "~rB"}, {0, 0}, true, 0.45f, 0.4f},
        CoverCase{"AWall", {"#", "~rB"}, {0, 0}, false, 0.45f, 0.4f},
        CoverCase{"NoCell", {"?", "~rB"}, {0, 0}, false, 0.45f, 0.4f},
        CoverCase{"TheBorderAboveTheTopRow", {"~rG", "~gB"}, {0, 1}, false, 0.45f, 0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

// The key's handler opens a group in these steps; the cells do the rest.
TEST_F(CurtainVisual, AnOpeningGroupRevealsItsCarsInTurnAndTheReleaseResetsIt) {
  const std::vector<std::string> rows{"~gG", "~rR", "~rB", "."};
  Build(rows);
  // Ordered from the front, next to the road at y 0, to the back. The index is later used as the
  // reveal order.
  const std::vector<CurtainCell*> group{At<CurtainCell>(0, 1), At<CurtainCell>(0, 2), At<CurtainCell>(0, 3)};
  std::vector<Car*> cars;
  for (CurtainCell* curtain : group) {
    ASSERT_NE(curtain, nullptr);
    ExpectLockedLook(*curtain);
    EXPECT_EQ(curtain->GetCellData()->Content->Type(), CellType::Curtain);
    EXPECT_FALSE(curtain->CanMoveCar());
    cars.push_back(curtain->Car());
  }

  // The whole group is switched before any visual step, so the cars can move while locks and doors
  // still show.
  for (CurtainCell* curtain : group) curtain->SetUnlockCurtainLogic(true);
  for (CurtainCell* curtain : group) {
    EXPECT_TRUE(curtain->CanMoveCar());
    EXPECT_EQ(curtain->GetCellData()->Content->Type(), CellType::Parking) << "the cell reads as road at once";
    EXPECT_TRUE(curtain->LockObject()->activeSelf()) << "the visuals wait for the key";
  }

  std::vector<engine::Task<void>> doors;
  for (CurtainCell* curtain : group) doors.push_back(curtain->OpenVisualDoor());
  for (CurtainCell* curtain : group) {
    EXPECT_FALSE(curtain->LockObject()->activeSelf());
    EXPECT_FALSE(curtain->doorGo->activeSelf());
  }
  // One step carries each task past the single yield it ends with.
  Step();
  for (const auto& door : doors) EXPECT_TRUE(door.IsCompleted());

  // Revealed front first, 0.05 s apart; the reveal does not wait for its pop.
  std::vector<engine::Task<void>> reveals;
  for (std::size_t i = 0; i < group.size(); ++i) reveals.push_back(group[i]->RevealCar(0.05f * static_cast<float>(i)));
  for (Car* car : cars) {
    EXPECT_TRUE(car->gameObject().activeSelf());
    EXPECT_EQ(Scale(*car), 0);
  }
  Step();
  for (const auto& reveal : reveals) EXPECT_TRUE(reveal.IsCompleted());
  // The delays are 0, 0.05 and 0.1 s. After one step only the first car has begun to grow; a
  // further 0.05 s passes the second delay but not yet the third.
  EXPECT_GT(Scale(*cars[0]), 0);
  EXPECT_EQ(Scale(*cars[1]), 0);
  engine.RunFor(0.05);
  EXPECT_GT(Scale(*cars[1]), 0);
  EXPECT_EQ(Scale(*cars[2]), 0);
  engine.RunFor(0.05);
  EXPECT_GT(Scale(*cars[2]), 0);
  // The last car needs 0.1 s of delay and 0.3 s of pop, 0.4 s in all. The two waits of 0.05 s,
  // this one and the earlier step together go just beyond that.
  engine.RunFor(0.3);
  for (Car* car : cars) EXPECT_FLOAT_EQ(Scale(*car), 1);

  // The starting heights differ: the two lower curtains have a curtain above and start at 0.7, the
  // top one at the default 0.45. Each is therefore compared with its own start.
  std::vector<float> startHeights, startEntrances;
  for (CurtainCell* curtain : group) {
    startHeights.push_back(CoverHeight(*curtain));
    startEntrances.push_back(EntranceY(*curtain));
  }
  std::vector<engine::Task<void>> unlocks;
  for (CurtainCell* curtain : group) unlocks.push_back(curtain->UnlockCurtain());
  // Half of the 0.5 s animation, so cover and entrance must lie strictly between their start and
  // end values.
  engine.RunFor(0.25);
  for (std::size_t i = 0; i < group.size(); ++i) {
    EXPECT_TRUE(group[i]->CurtainVisual()->activeSelf());
    EXPECT_GT(CoverHeight(*group[i]), 0);
    EXPECT_LT(CoverHeight(*group[i]), startHeights[i]);
    EXPECT_GT(EntranceY(*group[i]), startEntrances[i]);
    EXPECT_LT(EntranceY(*group[i]), config.EntrancePositionYForTunnelAnimation);
  }
  // The unlocks are already running; this only joins them, and the limit of 2 s leaves ample room
  // for what remains.
  engine::Task<void> opened = engine::WhenAll(std::move(unlocks));
  ASSERT_TRUE(engine.RunUntil([&] { return opened.IsCompleted(); }, 2));
  for (CurtainCell* curtain : group) {
    EXPECT_TRUE(curtain->IsCurtainUnlocked());
    EXPECT_FLOAT_EQ(CoverHeight(*curtain), 0);
    EXPECT_FLOAT_EQ(EntranceY(*curtain), config.EntrancePositionYForTunnelAnimation);
    EXPECT_FALSE(curtain->CurtainVisual()->activeSelf());
  }

  // The key's slide leaves the curtain visual elsewhere; the pool puts it back.
  group[0]->CurtainVisual()->transform().localPosition = {0, 2, 0};
  grid().Clear();
  // The old pointers can still be read because cleared cells are kept in the pool, which is what
  // lets the reset be checked on the same objects.
  for (CurtainCell* curtain : group) {
    EXPECT_EQ(curtain->Car(), nullptr);
    EXPECT_FALSE(curtain->CurtainVisual()->activeSelf());
    EXPECT_EQ(curtain->CurtainVisual()->transform().localPosition, engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(EntranceY(*curtain), config.EntranceDefaultPositionY);
    EXPECT_FLOAT_EQ(CoverHeight(*curtain), config.CoverDefaultHeight);
    EXPECT_TRUE(curtain->LockObject()->activeSelf());
    EXPECT_TRUE(curtain->doorGo->activeSelf());
  }
  // Rebuilding shows that the cells are locked again, which the pool's reset alone does not do.
  Build(rows);
  for (int y : {1, 2, 3}) ExpectLockedLook(*At<CurtainCell>(0, y));
}

TEST_F(CurtainVisual, ACurtainReleasedWhileItOpensComesBackLocked) {
  const std::vector<std::string> rows{"~rB", "."};
  Build(rows);
  CurtainCell* opening = At<CurtainCell>(0, 1);
  opening->SetUnlockCurtainLogic(true);
  engine::Task<void> unlock = opening->UnlockCurtain();
  // The animation lasts 0.5 s, so at 0.2 s both tweens are still under way when the board is
  // cleared.
  engine.RunFor(0.2);
  // A replay in the middle of the key's animation: cleared and built again at once.
  grid().Clear();
  Build(rows);
  // Longer than the 0.3 s that was left, so a tween that had survived the release would have
  // pulled the cover down to 0 and the entrance up to 0.25 by now.
  engine.RunFor(1);
  EXPECT_TRUE(unlock.IsCompleted()) << "the stopped opening ends";
  // Fetched again because the rebuilt board need not use the same object at this place.
  CurtainCell* curtain = At<CurtainCell>(0, 1);
  ExpectLockedLook(*curtain);
  EXPECT_FLOAT_EQ(CoverHeight(*curtain), config.CoverDefaultHeight);
  EXPECT_FLOAT_EQ(EntranceY(*curtain), config.EntranceDefaultPositionY);
  EXPECT_EQ(curtain->GetCellData()->Content->Type(), CellType::Curtain);
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
