// A board the lane blockers deadlock ends the level with LaneBlockerDeadEnd;
// the continue opens every basic gate for good and play goes on.

#include <gtest/gtest.h>

#include "game/app/popups.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/mechanics/mechanics_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class LaneBlockerLevelRunTest : public LevelRunFixture {
 protected:
  LoseReason lostBy = LoseReason::None;
  bool won = false;

  void StartBoard(const std::vector<std::string>& rows) {
    Start(*MechanicLevelFromRows(rows), DefaultMechanicConfig());
    scene.gameplay->OnLoseLevel.Add(std::function<void(LoseReason)>([this](LoseReason reason) { lostBy = reason; }));
    scene.gameplay->OnWinLevel.Add(std::function<void()>([this] { won = true; }));
    Play();
  }
  void TapAll(std::initializer_list<CellPosition> cells) {
    for (CellPosition cell : cells) Tap(cell.X, cell.Y);
    ASSERT_TRUE(engine.RunUntil([&] { return !IsBoardBusy(scene); }, 20));
  }
};

TEST_F(LaneBlockerLevelRunTest, ADeadEndLosesAndTheContinueOpensTheBasicGatesForGood) {
  // Merging the reds opens the gate, merging the greens closes it on the
  // blues above with nothing left below.
  StartBoard({". B B B .", "#>3x . . . #", ". R R R .", ". G G G ."});
  TapAll({{1, 1}, {2, 1}, {3, 1}});
  TapAll({{1, 0}, {2, 0}, {3, 0}});
  ASSERT_TRUE(engine.RunUntil([&] { return lostBy != LoseReason::None; }, 10));
  EXPECT_EQ(lostBy, LoseReason::LaneBlockerDeadEnd);
  ASSERT_TRUE(engine.RunUntil([&] { return !scene.game->IsEndingLevel(); }, 5));
  auto* popup = engine::Find<App::PopupLose>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Shown()->Message, "Open all lane blockers");

  popup->OnClickFreeContinue();
  RunFrames(2);
  Cell* wall = nullptr;
  ASSERT_TRUE(scene.board.grid->TryGetCell({0, 2}, wall));
  LaneBlockerBasic* gate = nullptr;
  ASSERT_TRUE(dynamic_cast<IHaveMechanics*>(wall)->TryGetMechanic(MechanicType::LaneBlockerBasic, gate));
  EXPECT_TRUE(gate->IsOpenPermanent());
  EXPECT_FALSE(gate->IsBlocking());
  TapAll({{1, 3}, {2, 3}, {3, 3}});
  ASSERT_TRUE(engine.RunUntil([&] { return won; }, 10));
  EXPECT_FALSE(gate->IsBlocking()) << "the last merge leaves the gate open";
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
