// A key on the board's last car: the level goes on while the tunnel behind
// its curtain still holds cars.

#include <gtest/gtest.h>

#include "game/mechanics/mechanic_run_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class KeyRunTest : public MechanicRunFixture {};

TEST_F(KeyRunTest, TheLastBoardCarsKeyLetsTheTunnelBehindItsCurtainFinishTheLevel) {
  bool won = false;
  StartBoard({"vRR .", "~r  .", ".   .", ".   R+r"});
  scene.gameplay->OnWinLevel.Add(std::function<void()>([&won] { won = true; }));
  Tap(1, 0);
  EXPECT_FALSE(scene.ui->IsBlocked()) << "two cars are still to come out of the tunnel";
  for (int released = 0; released < 2; ++released) {
    ASSERT_TRUE(engine.RunUntil([&] { return CarAt(0, 2) != nullptr && CarAt(0, 2)->CanMoveCarNow(); }, 10))
        << "car " << released << " of the tunnel";
    SettleAll();
    Tap(0, 2);
  }
  ASSERT_TRUE(engine.RunUntil([&] { return won; }, 10)) << "the taps after the key's were ignored";
  EXPECT_EQ(scene.board.grid->CarCount(), 0);
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
