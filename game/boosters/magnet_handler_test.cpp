#include <gtest/gtest.h>

#include "game/boosters/booster_test_support.hpp"
#include "game/gameplay/car_factory.hpp"
#include "game/gameplay/lose_handler.hpp"
#include "game/mechanics/lane_blocker_break.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class MagnetTest : public BoosterFixture {};

TEST_F(MagnetTest, CompletesTheFirstParkedColourAboutASecondLaterWithoutStars) {
  StartBoard({"R R B B",
              "R B . ."});
  Tap(0, 0);
  Tap(1, 0);
  SettleAll();
  ASSERT_EQ(Slots(), "RB");
  const engine::Vector3 anchor = scene.parking->GetCarsInParkingSlot().front()->transform().position();
  Car* pulled = CarAt(0, 1);
  ASSERT_TRUE(CanUse(ItemType::Magnet));
  Use(ItemType::Magnet);
  EXPECT_FALSE(CanUse(ItemType::Magnet)) << "one magnet at a time";
  EXPECT_EQ(Rows(), (std::vector<std::string>{". . B B", ". . . ."})) << "the first two reds leave the board at once";
  engine.RunFor(0.85);
  EXPECT_EQ(scene.board.grid->CarCount(), 6);
  const engine::Vector3 point = pulled->transform().position();
  EXPECT_NEAR(point.x, anchor.x + 1.0f, 1e-3);
  EXPECT_NEAR(point.y, anchor.y + 1.2f, 1e-3);
  engine.RunFor(0.25);
  EXPECT_EQ(scene.board.grid->CarCount(), 3) << "reported when the cars have grown";
  SettleAll();
  EXPECT_EQ(Slots(), "B") << "the blue slid into slot 0";
  EXPECT_EQ(scene.game->TempStarCollected(), 0);
  EXPECT_EQ(scene.board.carFactory->CountActive(), 3) << "the merged cars went back to the factory";
}

TEST_F(MagnetTest, SkipsAColourThatCompletesItselfAndAParkedCarStillDriving) {
  // Red: one settled, one still driving from (0,2); the magnet takes the
  // settled one and two board reds, and the driver parks on its own.
  StartBoard({"R . R R",
              ". . . .",
              "R . . ."});
  Tap(0, 0);
  SettleAll();
  Tap(0, 2);
  ASSERT_EQ(scene.parking->GetCarsInParkingSlot().back()->State, CarState::Moving);
  Car* driver = scene.parking->GetCarsInParkingSlot().back();
  ASSERT_TRUE(CanUse(ItemType::Magnet));
  Use(ItemType::Magnet);
  SettleAll();
  EXPECT_EQ(Slots(), "R");
  EXPECT_EQ(scene.parking->GetCarsInParkingSlot().front(), driver);
  EXPECT_EQ(driver->State, CarState::Settled);
  EXPECT_EQ(scene.board.grid->CarCount(), 1);
}

TEST_F(MagnetTest, AParkedCarStillDrivingIsNeverTaken) {
  StartBoard({"R . . R R",
              ". . . . ."});
  Tap(0, 1);
  ASSERT_EQ(Slots(), "R");
  EXPECT_FALSE(CanUse(ItemType::Magnet)) << "its only red has not reached its slot";
  SettleAll();
  EXPECT_TRUE(CanUse(ItemType::Magnet));
}

TEST_F(MagnetTest, TwoOfAColourParkedLetTheNextColourBeTried) {
  StartBoard({"B B . . .",
              "R R B . R"});
  Tap(0, 0);
  Tap(1, 0);
  Tap(2, 0);
  SettleAll();
  // Red has two parked and one board red that may go: it is completed first.
  ASSERT_TRUE(CanUse(ItemType::Magnet));
  Use(ItemType::Magnet);
  SettleAll();
  EXPECT_EQ(Slots(), "B");
  Use(ItemType::Magnet);
  SettleAll();
  EXPECT_EQ(Slots(), "");
  EXPECT_EQ(scene.board.grid->CarCount(), 0) << "the board is cleared by magnets alone";
}

struct AvailabilityCase {
  const char* name;
  const char* boardCar;  // the one board red that might complete the parked pair
  bool available;
};

class MagnetAvailabilityTest : public BoosterFixture, public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(MagnetAvailabilityTest, ABoardCarCountsWhenItMayGoOrOnlyABoxHoldsIt) {
  StartBoard({std::string(GetParam().boardCar) + " . . .",
              "# # # #",
              "R R . B"});
  Tap(0, 0);
  Tap(1, 0);
  SettleAll();
  EXPECT_EQ(CanUse(ItemType::Magnet), GetParam().available);
  Use(ItemType::Magnet);
  SettleAll();
  EXPECT_EQ(Slots(), GetParam().available ? "" : "RR");
}

INSTANTIATE_TEST_SUITE_P(Cars, MagnetAvailabilityTest,
                         ::testing::Values(AvailabilityCase{"WalledIn", "R", true},
                                           AvailabilityCase{"InAMysteriousBox", "R*2", true},
                                           AvailabilityCase{"BehindACurtain", "~bR", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MagnetTest, AMagnetMergeCountsForTheLaneBlockers) {
  StartBoard({"#>2x:1 R R",
              "R      . ."});
  Tap(0, 0);
  SettleAll();
  Cell* wall = nullptr;
  ASSERT_TRUE(scene.board.grid->TryGetCell({0, 1}, wall));
  LaneBlockerBreak* gate = nullptr;
  ASSERT_TRUE(dynamic_cast<IHaveMechanics*>(wall)->TryGetMechanic(MechanicType::LaneBlockerBreak, gate));
  ASSERT_EQ(gate->BreakCount(), 1);
  Use(ItemType::Magnet);
  SettleAll();
  EXPECT_EQ(gate->BreakCount(), 0) << "the magnet's merge counted the gate down";
}

TEST_F(MagnetTest, AContinueAfterFullSlotsUsesTheMagnetWhenNoBonusPositionsAreLeft) {
  // Two extra slots fill six bonus positions; then seven cars fill the slots
  // with a red pair and a free red on the board.
  StartBoard({"R . . . . . .   . . . . . .",
              "G B Y P K O N   D C R R D C"});
  for (int x = 0; x < 6; ++x) Tap(x, 0);
  SettleAll();
  Use(ItemType::ExtraSlot);
  SettleAll();
  Use(ItemType::ExtraSlot);
  SettleAll();
  ASSERT_EQ(Bonus(), "PKOGBY");
  for (int x = 6; x < 13; ++x) Tap(x, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return scene.game->IsGameLose() && !scene.game->IsEndingLevel(); }, 20));
  ASSERT_EQ(Slots(), "NDDCCRR");
  LoseHandler* lose = scene.game->GetLoseHandler();
  ASSERT_NE(lose, nullptr);
  EXPECT_FALSE(lose->CanUseBonusSlot());
  EXPECT_TRUE(lose->CanUseMagnet());
  lose->ExecuteMoveCarsToBonusSlot();
  SettleAll();
  EXPECT_EQ(Slots(), "NDDCC") << "the reds merged with the board's red";
  EXPECT_EQ(CarAt(0, 1), nullptr);
}

TEST_F(MagnetTest, NothingParkedNothingToDo) {
  StartBoard({"R R R"});
  EXPECT_FALSE(CanUse(ItemType::Magnet)) << "the board's triple needs a parked car";
  Use(ItemType::Magnet);
  RunFrames(2);
  EXPECT_EQ(scene.board.grid->CarCount(), 3);
}

TEST_F(MagnetTest, ALevelLeftMidFlightGivesTheCarsBack) {
  StartBoard({"R R B",
              "R . ."});
  Tap(0, 0);
  SettleAll();
  Use(ItemType::Magnet);
  engine.RunFor(0.5);
  Await(scene.gameplay->Replay(nullptr));
  SettleAll();
  EXPECT_FALSE(scene.gameplay->IsBoosterRunning());
  EXPECT_EQ(scene.board.carFactory->CountActive(), 4) << "only the rebuilt board's cars are taken";
  EXPECT_EQ(scene.board.grid->CarCount(), 4);
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
