/*
 * Checks the outcome of one tap against a table of boards, run through a whole started level. Each
 * case builds its level, applies its special conditions, taps once and compares both the reported
 * result and the board afterwards. The conditions have to be applied in a fixed order: the
 * mechanic goes into the level data before the start, while the tutorial, the blocking flag and
 * the curtain need the running scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/gameplay/level_run_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

// A level tutorial that lets the player tap one cell only.
class ForcingTutorial : public Tutorials::LevelTutorial {
 public:
  explicit ForcingTutorial(CellPosition cell) : cell_(cell) {}
  void StartTutorial() override {}
  void EndTutorial() override {}
  // This is the only override with an effect: it names the one cell that may be tapped.
  std::optional<CellPosition> GetForceClickCellPosition() const override { return cell_; }

 private:
  CellPosition cell_;
};

struct TapCase {
  const char* name;
  std::vector<std::string> rows;
  CellPosition tap;
  TapResult expected;
  std::optional<CellPosition> forcedCell = std::nullopt;  // by a running tutorial
  bool mechanicBlocks = false;                            // the tapped car's mechanic holds it
  bool curtainOpened = false;                             // the tapped curtain's group was unlocked
  double waitBeforeTap = 1;                               // game time after the level start
};
// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class TapRules : public LevelRunFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapRules, ATapOnACellHasTheOutcomeOfItsRules) {
  const TapCase& c = GetParam();
  std::shared_ptr<LevelData> level = LevelFromRows(c.rows);
  // Cars get their mechanics from the level record, so the spy has to be in place before Start. It
  // is told to block only later, once the car and its mechanic exist.
  if (c.mechanicBlocks) {
    // The car on the tapped cell carries the spy mechanic (served for keys).
    for (const auto& cell : level->Cells)
      if (cell->Pos == c.tap)
        std::static_pointer_cast<ParkingContent>(cell->Content)->CarContent->Mechanics =
            std::make_shared<MechanicList>(MechanicList{std::make_shared<KeyContent>(ContentColor::Blue)});
  }
  Start(*level, TestMechanicConfig());
  Play();
  GridManager& grid = *scene.board.grid;
  Cell* tapped = nullptr;
  ASSERT_TRUE(grid.TryGetCell(c.tap, tapped));
  if (c.forcedCell) Await(scene.gameplay->StartLevelTutorial(std::make_unique<ForcingTutorial>(*c.forcedCell)));
  if (c.mechanicBlocks) {
    Car* car = dynamic_cast<ICarAssignable*>(tapped)->Car();
    ASSERT_EQ(car->Mechanics().size(), 1u);
    static_cast<SpyMechanic*>(car->Mechanics()[0])->blocking = true;
  }
  if (c.curtainOpened) dynamic_cast<CurtainCell*>(tapped)->SetUnlockCurtainLogic(true);
  // A tunnel car may be moved after about 0.53 s: 0.05 delay, 0.18 for the door and 0.3 for the
  // drive. The default wait of 1 is past that, and a wait of 0 taps while the car is still held.
  engine.RunFor(c.waitBeforeTap);

  std::vector<std::pair<Cell*, TapResult>> taps;
  // Subscribed after all the set-up, so the list holds this tap alone.
  scene.gameplay->OnTapHandled.Add(
      std::function<void(Cell*, TapResult)>([&](Cell* cell, TapResult result) { taps.emplace_back(cell, result); }));
  // Taken just before the tap, so cars that a tunnel released during the wait are not counted as a
  // change.
  const std::vector<std::string> before = BoardText::Rows(grid);
  Tap(c.tap.X, c.tap.Y);
  ASSERT_EQ(taps.size(), 1u) << "every tap on a cell reaches the gameplay once";
  EXPECT_EQ(taps[0].first, tapped);
  EXPECT_EQ(taps[0].second, c.expected) << ToString(taps[0].second);
  Settle();
  const bool moved = c.expected == TapResult::Moving;
  // Stuck and Ignored are alike here: no car is parked and the board stays as it was.
  EXPECT_EQ(scene.parking->GetCarsInParkingSlot().size(), moved ? 1u : 0u);
  if (!moved) {
    EXPECT_EQ(BoardText::Rows(grid), before) << "a tap that moves nothing leaves the board as it was";
  }
}

// Several cases share the board R G and differ in one condition, so that condition explains the
// result: the plain tap moves the car, while a blocking mechanic or a tutorial on the other cell
// makes it Ignored. The wall under the tutorial's cell shows that being the forced cell does not
// lift the cell's own rules. The trailing values of a case are positional: forced cell, mechanic,
// curtain, wait.
INSTANTIATE_TEST_SUITE_P(
    Boards, TapRules,
    ::testing::Values(
        TapCase{"AFreeCarDrivesOut", {"R G"}, {0, 0}, TapResult::Moving},
        TapCase{"AWall", {"# R"}, {0, 0}, TapResult::Ignored},
        TapCase{"ATunnel",
                {"vR R",
                 "G  ."},
                {0, 1},
                TapResult::Ignored},
        TapCase{"ALockedCurtainWithACar",
                {"~rB R",
                 ".   ."},
                {0, 1},
                TapResult::Ignored},
        TapCase{"AnOpenedCurtainWithACar",
                {"~rB R",
                 ".   ."},
                {0, 1},
                TapResult::Moving,
                std::nullopt,
                false,
                true},
        TapCase{"AnEmptyRoad", {". R"}, {0, 0}, TapResult::Ignored},
        TapCase{"ACarWithNoRouteShakes",
                {"# R #",
                 "G B Y"},
                {1, 1},
                TapResult::Stuck},
        TapCase{"ACarHeldByItsMechanic", {"R G"}, {0, 0}, TapResult::Ignored, std::nullopt, true},
        TapCase{"ACarStillComingOutOfItsTunnel",
                {"vR G",
                 ".  ."},
                {0, 0},
                TapResult::Ignored,
                std::nullopt,
                false,
                false,
                0},
        TapCase{"ACarOutOfItsTunnel",
                {"vR G",
                 ".  ."},
                {0, 0},
                TapResult::Moving},
        TapCase{"AMovableCarBesideTheTutorialsCell", {"R G"}, {0, 0}, TapResult::Ignored, CellPosition{1, 0}},
        TapCase{"TheTutorialsCell", {"R G"}, {1, 0}, TapResult::Moving, CellPosition{1, 0}},
        TapCase{"AWallAtTheTutorialsCell", {"# G"}, {0, 0}, TapResult::Ignored, CellPosition{0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Gameplay::Testing
