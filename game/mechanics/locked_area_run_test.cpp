// Locked areas in the real level run: taps through the device, merges in the
// slots.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/gameplay/level_run_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class LockedAreaRun : public LevelRunFixture {
 protected:
  std::vector<std::string> taps;

  // Two reds fenced in above a door of break count 1 at (1,1); three greens
  // and the third red on the exit row.
  void StartLevel() {
    auto level = LevelFromRows({". R . .", ". R . .", "G G G R"});
    auto area = std::make_shared<LockedAreaContent>(ContentDirection::Down, std::vector<CellPosition>{{1, 1}, {1, 2}},
                                                    std::vector<CellPosition>{{1, 1}});
    area->BreakCount = 1;
    level->LockedAreas = LockedAreaList{area};
    Start(*level);
    scene.gameplay->OnTapHandled.Add(std::function<void(Cell*, TapResult)>(
        [this](Cell* cell, TapResult result) { taps.push_back(cell->Position().ToString() + " " + ToString(result)); }));
    Play();
  }

  std::string TapAndSettle(int x, int y) {
    taps.clear();
    Tap(x, y);
    Settle();
    return taps.empty() ? "no answer" : taps.back();
  }
};

TEST_F(LockedAreaRun, ACarInsideDrivesOutOnlyOnceAMergeHasOpenedTheDoor) {
  StartLevel();
  EXPECT_EQ(TapAndSettle(1, 0), "(1,0) moving");
  EXPECT_EQ(TapAndSettle(1, 1), "(1,1) stuck") << "the road below is free but the door is shut";
  EXPECT_EQ(TapAndSettle(0, 0), "(0,0) moving");
  EXPECT_EQ(TapAndSettle(2, 0), "(2,0) moving");
  const LockedArea* area = scene.board.grid->GetLockedAreaManager()->LockedAreas().front();
  EXPECT_EQ(area->BreakCount(), 0) << "the greens' merge opened it";
  EXPECT_EQ(TapAndSettle(1, 1), "(1,1) moving");
  EXPECT_EQ(TapAndSettle(1, 2), "(1,2) moving");
  EXPECT_EQ(TapAndSettle(3, 0), "(3,0) moving");
  EXPECT_NE(std::find(states.begin(), states.end(), GameState::GameWon), states.end());
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
