// The dead-end check after a merge: closed basic gates keep some car from
// the exit row and the cars that can reach it cannot complete a triple. It
// judges the board once every listener of the merge has run.

#include <gtest/gtest.h>

#include "game/gameplay/parking_slot_manager.hpp"
#include "game/mechanics/lane_blocker_deadlock_detector.hpp"
#include "game/mechanics/mechanics_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

struct DeadEndCase {
  const char* name;
  std::vector<std::string> rows;
  std::string parked;  // colour letters in slot order
  bool deadEnd;
};

class DeadlockDetectorTest : public MechanicBoardFixture, public ::testing::WithParamInterface<DeadEndCase> {};

TEST_P(DeadlockDetectorTest, JudgesTheBoard) {
  const DeadEndCase& c = GetParam();
  BuildWithMechanics(c.rows);
  for (char letter : c.parked)
    grid().parkingSlotManager->GetCarsInParkingSlot().push_back(board.carFactory->GetCar(CarOf(letter)));
  LaneBlockerDeadlockDetector detector(&grid(), grid().parkingSlotManager);
  EXPECT_EQ(detector.IsDeadlocked({}), c.deadEnd);
}

// The gate on (0,1) closes the row beside it, (1,1) to (4,1), upwards and
// downwards; where it closes only (1,1) to (3,1), (4,1) stays a way down.
INSTANTIATE_TEST_SUITE_P(
    Boards, DeadlockDetectorTest,
    ::testing::Values(
        DeadEndCase{"ParkedCarsOutOfOrderAndOneFreeCarOfTheirColour",
                    {". G . . .", "#>4x . . . .", "R . . . ."}, "RRBR", false},
        DeadEndCase{"ThreeFreeCarsBesideABlockedOne", {". R . . .", "#>4x . . . .", "R R R . ."}, "", false},
        DeadEndCase{"FreeCarsThatCannotCompleteATriple", {". G . . .", "#>4x . . . .", "R B . . ."}, "G", true},
        DeadEndCase{"NoFreeCarBesideAReachableTunnel", {". R . . vRRR", "#>3x . . . ~g", ". . . . ."}, "", true},
        DeadEndCase{"ParkedTripleCanStillMerge", {". G . . .", "#>4x . . . .", ". . . . ."}, "BRRR", false},
        DeadEndCase{"EveryGateOpen", {". G . . .", "#>4o . . . .", ". . . . ."}, "", false},
        DeadEndCase{"NoCarBlocked", {". . . . G", "#>3x . . . .", ". . . . ."}, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

class DeadEndAfterMergeTest : public MechanicBoardFixture {
 protected:
  int losses = 0;
  void SetUp() override {
    MechanicBoardFixture::SetUp();
    grid().OnLoseLevelCallback.Add(std::function<void(LoseReason)>([this](LoseReason reason) {
      EXPECT_EQ(reason, LoseReason::LaneBlockerDeadEnd);
      ++losses;
    }));
  }
};

TEST_F(DeadEndAfterMergeTest, ABreakGateOpeningOnTheSameMergeIsOpenForTheCheck) {
  // The basic gate hears the merge first and closes; the break gate, heard
  // after it, opens the only car's way.
  BuildWithMechanics({"#>1o . .", ".    R .", "#>2x:1 . .", ". . ."});
  grid().OnMergeCars({});
  EXPECT_EQ(losses, 0);
}

TEST_F(DeadEndAfterMergeTest, TwoBasicGatesAreJudgedOnceBothHaveSwapped) {
  BuildWithMechanics({"#>1o . .", ".    R .", "#>2o . .", ". . ."});
  grid().OnMergeCars({});
  EXPECT_EQ(losses, 1);
  grid().OpenPermanentLaneBlockers();
  grid().OnMergeCars({});
  EXPECT_EQ(losses, 1) << "gates opened for good neither swap nor ask";
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
