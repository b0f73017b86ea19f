#include <gtest/gtest.h>

#include "game/boosters/booster_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class ExtraSlotTest : public BoosterFixture {
 protected:
  // Six colours parked, settled, and a board row of more to come.
  void ParkSix() {
    StartBoard({"R G B Y P K O N D C"});
    for (int x = 0; x < 6; ++x) Tap(x, 0);
    SettleAll();
    ASSERT_EQ(Slots(), "RGBYPK");
  }
};

TEST_F(ExtraSlotTest, TheLastThreeParkedGoToTheNextBonusPositionsTwiceUntilTheyComeBack) {
  ParkSix();
  ASSERT_TRUE(CanUse(ItemType::ExtraSlot));
  Use(ItemType::ExtraSlot);
  SettleAll();
  EXPECT_EQ(Slots(), "RGB");
  EXPECT_EQ(Bonus(), "YPK");
  Use(ItemType::ExtraSlot);
  SettleAll();
  EXPECT_EQ(Slots(), "");
  EXPECT_EQ(Bonus(), "YPKRGB");
  for (int x = 6; x < 9; ++x) Tap(x, 0);
  SettleAll();
  EXPECT_FALSE(CanUse(ItemType::ExtraSlot)) << "one bonus position is free";
  // Two taps in a row: the second car is still moving up one position.
  for (int back = 0; back < 2; ++back) {
    ASSERT_TRUE(TapBonusPosition(scene, 0));
    Step();
  }
  SettleAll();
  EXPECT_EQ(Bonus(), "KRGB");
  EXPECT_TRUE(CanUse(ItemType::ExtraSlot)) << "three positions are free again";
}

TEST_F(ExtraSlotTest, RefusedWhileACarDrivesIntoItsSlot) {
  ParkSix();
  Tap(6, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return !scene.parking->GetCurrentInsertTasks().empty(); }, 5));
  EXPECT_FALSE(CanUse(ItemType::ExtraSlot));
  Use(ItemType::ExtraSlot);
  RunFrames(2);
  EXPECT_EQ(Bonus(), "");
}

TEST_F(ExtraSlotTest, ACarStillOnItsWayKeepsItsSlotAndParks) {
  StartBoard({"O . . .",
              ". . . .",
              ". . . .",
              "R G B Y"});
  for (int x = 0; x < 4; ++x) Tap(x, 0);
  SettleAll();
  Tap(0, 3);
  ASSERT_EQ(scene.parking->GetCarsInParkingSlot().back()->State, CarState::Moving);
  ASSERT_TRUE(CanUse(ItemType::ExtraSlot));
  Use(ItemType::ExtraSlot);
  SettleAll();
  EXPECT_EQ(Bonus(), "GBY") << "the last three settled cars";
  EXPECT_EQ(Slots(), "RO");
  for (const Car* car : scene.parking->GetCarsInParkingSlot()) EXPECT_EQ(car->State, CarState::Settled);
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
