// The mysterious box on the board: parts break from the top on neighbour
// moves and strikes, the car comes into view after the base, and never moves
// while it is still hidden.

#include <gtest/gtest.h>

#include "game/mechanics/mechanics_test_support.hpp"
#include "game/mechanics/propeller.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class MysteriousBoxTest : public MechanicBoardFixture {
 protected:
  std::vector<bool> ShownParts(const MysteriousBox& box) {
    std::vector<bool> shown;
    for (const engine::GameObject* part : box.breakables) shown.push_back(part->activeSelf());
    return shown;
  }
  bool CarVisible(Car* car) { return car->carVisualContainer->activeSelf(); }
  bool Tappable(Car* car) {
    Mechanic* blocking = nullptr;
    return car->CanMove(blocking);
  }
};

TEST_F(MysteriousBoxTest, PartsBreakFromTheTopAndTheCarShowsAfterTheBase) {
  EventLines events;
  BuildWithMechanics({"R*3 G G", ".   . ."});
  Car* boxed = CarAt(0, 1);
  auto* box = MechanicAt<MysteriousBox>(0, 1, MechanicType::MysteriousBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ShownParts(*box), (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(CarVisible(boxed));
  EXPECT_FALSE(Tappable(boxed));
  EXPECT_EQ(Rows().front(), "R*3 G   G");

  MoveCarOut(1, 1);
  engine.RunFor(1);
  EXPECT_EQ(ShownParts(*box), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(Tappable(boxed)) << "two parts still stand";

  // Two more neighbour moves in one frame, breaking part 1 and then the base.
  grid().OnCarMove(At(0, 0), nullptr);
  grid().OnCarMove(At(0, 0), nullptr);
  EXPECT_EQ(box->BreakCount(), 0);
  EXPECT_FALSE(boxed->HasMechanicMap() && MechanicAt<MysteriousBox>(0, 1, MechanicType::MysteriousBox) != nullptr)
      << "the box leaves its car's map when its base breaks";
  engine.RunFor(1);
  EXPECT_TRUE(CarVisible(boxed));
  EXPECT_TRUE(Tappable(boxed));
  EXPECT_EQ(boxed->transform().localScale.x, 1);
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(MysteriousBox)), 1) << "the box went back to its pool";
  EXPECT_EQ(events.lines, (std::vector<std::string>{"box (0,1) 2", "box (0,1) 1", "box (0,1) 0", "revealed (0,1)"}));
  EXPECT_EQ(Rows().front(), "R . G");
}

TEST_F(MysteriousBoxTest, ACarBrokenFreeTwiceInQuickSuccessionStaysStillUntilItIsInView) {
  BuildWithMechanics({". R*2 .", ". G   G", ".  .  ."});
  Car* boxed = CarAt(1, 2);
  MoveCarOut(1, 1);  // a neighbour: the first plate
  Step();
  MoveCarOut(2, 1);  // not a neighbour
  grid().OnCarMove(At(0, 2), nullptr);  // a neighbour, one frame later: the base
  bool seenTappableHidden = false;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    if (Tappable(boxed) && !CarVisible(boxed)) seenTappableHidden = true;
  }
  EXPECT_FALSE(seenTappableHidden);
  EXPECT_TRUE(CarVisible(boxed));
  EXPECT_TRUE(Tappable(boxed));
}

TEST_F(MysteriousBoxTest, AStrikeBreaksOnePartAndTheBaseStrikeLeavesTheMap) {
  BuildWithMechanics({"R*2", "."});
  Car* boxed = CarAt(0, 1);
  auto* box = MechanicAt<MysteriousBox>(0, 1, MechanicType::MysteriousBox);
  EXPECT_TRUE(box->CanBeTriggered());
  box->OnTriggered(nullptr);
  EXPECT_EQ(box->BreakCount(), 1);
  EXPECT_NE(MechanicAt<MysteriousBox>(0, 1, MechanicType::MysteriousBox), nullptr);
  box->OnTriggered(nullptr);
  EXPECT_EQ(MechanicAt<MysteriousBox>(0, 1, MechanicType::MysteriousBox), nullptr);
  EXPECT_FALSE(box->CanBeTriggered());
  engine.RunFor(1);
  EXPECT_TRUE(Tappable(boxed));
}

TEST_F(MysteriousBoxTest, ABoxedCarTakenAwayShowsAtOnceAndTheBoxGoesBack) {
  BuildWithMechanics({"R*3", "."});
  Car* boxed = CarAt(0, 1);
  auto* box = MechanicAt<MysteriousBox>(0, 1, MechanicType::MysteriousBox);
  boxed->AllowMoveCar(true);
  MoveCarOut(0, 1);  // as the magnet takes a car, box and all
  EXPECT_EQ(ShownParts(*box), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(CarVisible(boxed));
  EXPECT_EQ(boxed->transform().localScale.x, 1);
  engine.RunFor(1);
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(MysteriousBox)), 1);
}

TEST_F(MysteriousBoxTest, ABoardRebuiltWhileTheBaseBreaksGetsItsBoxBack) {
  BuildWithMechanics({"R*1 G", ".   ."});
  MoveCarOut(1, 1);
  Step();
  BuildWithMechanics({"R*1", "."});
  engine.RunFor(1);
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(MysteriousBox)), 1) << "the old level's box went back";
  EXPECT_FALSE(CarVisible(CarAt(0, 1))) << "the old break does not show the new level's car";
}

// A box without parts would hide a free car for good, and the level could
// never be won.
TEST_F(MysteriousBoxTest, ABoxWithoutPartsShowsItsCarAtOnceAndGoesBack) {
  for (const int breakCount : {0, -3}) {
    auto level = MechanicLevelFromRows({"R*1 G", ".   ."});
    std::shared_ptr<CarContent> boxed;
    std::shared_ptr<MysteriousBoxContent> content;
    ASSERT_TRUE(level->Cells[0]->Content->TryGetCurrentCar(boxed));
    ASSERT_TRUE(boxed->TryGetMechanic(MechanicType::MysteriousBox, content));
    content->BreakCount = breakCount;
    grid().GenerateLevel(level);
    Car* car = CarAt(0, 1);
    EXPECT_TRUE(CarVisible(car)) << breakCount;
    EXPECT_TRUE(Tappable(car)) << breakCount;
    EXPECT_EQ(MechanicAt<MysteriousBox>(0, 1, MechanicType::MysteriousBox), nullptr) << breakCount;
    EXPECT_EQ(board.mechanicPool->CountInactive(typeid(MysteriousBox)), 1) << breakCount;
    EXPECT_EQ(grid().GetTriggerable(), nullptr) << "no target is left: " << breakCount;
  }
}

// The reader refuses a box on a wall; one that reaches the board all the
// same hears neither neighbours nor strikes, and goes back with its wall.
TEST_F(MysteriousBoxTest, ABoxOnAWallHasNothingToBreakFor) {
  for (const int breakCount : {2, 5}) {
    auto level = MechanicLevelFromRows({"#   R", ".   ."});
    auto& wall = static_cast<WallContent&>(*level->Cells[0]->Content);
    wall.Mechanics = std::make_shared<MechanicList>(MechanicList{std::make_shared<MysteriousBoxContent>(breakCount)});
    grid().GenerateLevel(level);
    auto* box = MechanicAt<MysteriousBox>(0, 1, MechanicType::MysteriousBox);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->CanBeTriggered()) << breakCount;
    EXPECT_EQ(grid().GetTriggerable(), nullptr) << breakCount;
    box->OnTriggered(nullptr);  // a propeller launched at it all the same
    MoveCarOut(1, 1);
    engine.RunFor(1);
    EXPECT_EQ(box->BreakCount(), breakCount);
    grid().Clear();
    EXPECT_EQ(board.mechanicPool->CountInactive(typeid(MysteriousBox)), 1) << breakCount;
    EXPECT_FALSE(log.ContainsPart("already been released")) << breakCount;
  }
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
