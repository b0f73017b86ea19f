/*
 * Runs the parking area with cars from the board's factory and lets frames pass until its tasks
 * finish. A test taps a car, which claims its place in the list, and separately reports it at the
 * exit row, which starts the drive; what happens between those two steps is part of what is
 * checked. Losses, merges and stars are recorded in one list, so their order can be compared as
 * well as their number.
 */
#include "game/gameplay/parking_slot_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/parking_setup.hpp"
#include "kit/core/listener_manager.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

// What the parking area told the outside, in order.
std::vector<std::string> heard;
// A free function cannot reach the fixture, so the record it writes to is shared by the tests and
// emptied in SetUp().
void OnCollectStar(int stars) { heard.push_back("stars " + std::to_string(stars)); }

class ParkingFixture : public BoardFixture {
 protected:
  ParkingSlotManager* parking = nullptr;
  int losses = 0;
  std::vector<std::vector<Car*>> merged;

  void SetUp() override {
    BoardFixture::SetUp();
    heard.clear();
    parking = CreateParkingArea(board.parkingArea, board.carFactory);
    engine::Task<void> init = parking->InitializeAsync();
    ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
    parking->OnLoseCallback.Add([this](LoseReason reason) {
      EXPECT_EQ(reason, LoseReason::NoMoreParkingSlot);
      ++losses;
      heard.push_back("lose");
    });
    parking->OnMergeCarsCallback.Add([this](const std::vector<Car*>& cars) {
      merged.push_back(cars);
      // Recorded before the cars go to the grid, whose handling raises the stars; the other way
      // round the list would read stars first.
      heard.push_back("merge " + Colors(cars));
      grid().OnMergeCars(cars);
    });
    ListenerManager::Instance().Register(ListenType::CollectStar, Listener(&OnCollectStar));
  }
  // The listener bus outlives the fixture, so a listener left on it would be registered again by
  // the next test and record its stars twice.
  void TearDown() override { ListenerManager::Instance().Unregister(ListenType::CollectStar, Listener(&OnCollectStar)); }

  static std::string Colors(const std::vector<Car*>& cars) {
    std::string text;
    for (const Car* car : cars) text += BoardText::ColorLetter(car->Color());
    return text;
  }
  std::string Parked() { return Colors(parking->GetCarsInParkingSlot()); }

  // A car tapped on the exit row at x: admitted into the slot order, driving.
  Car* Tap(char color, float x = 0) {
    Car* car = board.carFactory->GetCar(CarOf(color));
    car->transform().SetPosition({x, 0, 0});
    const auto [admitted, index] = parking->CanInsertCar(car);
    // A refused car was never inserted, so it goes straight back to the pool and the active count
    // stays right.
    if (!admitted) {
      board.carFactory->Release(car);
      return nullptr;
    }
    parking->Insert(car, index);
    // Moving has no case in RecalculateMoveTask(), so the car holds its index without a task until
    // OnCarReachedExit().
    car->SetState(CarState::Moving);
    return car;
  }
  // Parks the cars one after another, waiting for each to leave the Inserting state. A triple in
  // the string would therefore start to merge on the way.
  void Park(const std::string& colors) {
    for (char c : colors) {
      Car* car = Tap(c);
      ASSERT_NE(car, nullptr) << c;
      parking->OnCarReachedExit(car);
      ASSERT_TRUE(engine.RunUntil([&] { return car->State != CarState::Inserting; }, 2)) << c;
    }
  }
  // Meant to outlast the slides, drives and merges a test has started.
  void Settle() { engine.RunFor(4); }
  std::vector<int> Slots() {
    std::vector<int> slots;
    for (const Car* car : parking->GetCarsInParkingSlot()) slots.push_back(car->ParkingSlotId);
    return slots;
  }
};

TEST_F(ParkingFixture, ACarTakesItsPlaceAtTheTapAndTheCarsBehindSlideOnlyWhenItReachesTheExit) {
  Park("RRBG");
  Car* probe = board.carFactory->GetCar(CarOf('Y'));
  EXPECT_EQ(parking->CanInsertCar(probe), std::make_pair(true, 4)) << "a colour not parked goes to the end";
  board.carFactory->Release(probe);
  Car* red = Tap('R');
  // The third Red joins its colour at index 2, which pushes Blue to 3 and Green to 4 in the list
  // while both still stand in slots 2 and 3.
  EXPECT_EQ(Parked(), "RRRBG");
  EXPECT_TRUE(parking->GetCurrentShiftTasks().empty()) << "nothing slides at the tap";

  parking->OnCarReachedExit(red);
  std::vector<int> targets;
  for (const auto& task : parking->GetCurrentShiftTasks()) targets.push_back(task->TargetIndex);
  EXPECT_EQ(targets, (std::vector<int>{3, 4})) << "Blue and Green make room";
}

TEST_F(ParkingFixture, ThreeSettledCarsMergeReportThenCollectStarsAndOnlyThenTheCarsBehindSlideLeft) {
  Park("RRBG");
  Car* red = Tap('R');
  parking->OnCarReachedExit(red);
  ASSERT_TRUE(engine.RunUntil([&] { return !parking->GetCurrentMergeTasks().empty(); }, 2));
  EXPECT_EQ(Parked(), "BG");
  for (const auto& task : parking->GetCurrentMergeTasks())
    for (const Car* car : task->MergeCars()) EXPECT_EQ(car->State, CarState::Merging);

  // Blue and Green wait in slots 3 and 4 while the merge runs.
  ASSERT_TRUE(engine.RunUntil([&] { return !merged.empty(); }, 2));
  // Both slid to 3 and 4 when the Red reached the exit, and the list they now lead has them at 0
  // and 1. The difference stays until the merge task ends.
  EXPECT_EQ(Slots(), (std::vector<int>{3, 4}));
  EXPECT_TRUE(parking->GetCurrentShiftTasks().empty());
  EXPECT_EQ(heard, (std::vector<std::string>{"merge RRR", "stars 1"}));
  EXPECT_EQ(parking->GetCurrentMergeTasks().size(), 1u) << "the merge ends a frame after its stars";

  // One frame ends the merge task, whose end handler replans and starts both slides.
  Step();
  EXPECT_TRUE(parking->GetCurrentMergeTasks().empty());
  EXPECT_EQ(parking->GetCurrentShiftTasks().size(), 2u);
  Settle();
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1}));
  EXPECT_EQ(board.carFactory->CountActive(), 2) << "the grid took the merged cars back";
}

TEST_F(ParkingFixture, ACarStillDrivingIntoItsSlotIsNeverPulledIntoAMerge) {
  Park("RR");
  // The third Red drives in from far away; the fourth, close to its slot, settles first.
  Car* slow = Tap('R', 30);
  Car* fast = Tap('R', 1.5f);
  EXPECT_EQ(Parked(), "RRRR");
  parking->OnCarReachedExit(slow);
  parking->OnCarReachedExit(fast);
  ASSERT_TRUE(engine.RunUntil([&] { return !parking->GetCurrentMergeTasks().empty(); }, 2));
  ASSERT_EQ(slow->State, CarState::Inserting) << "the slow car is still on its way";

  const std::vector<Car*> group = parking->GetCurrentMergeTasks().front()->MergeCars();
  EXPECT_EQ(std::count(group.begin(), group.end(), slow), 0);
  EXPECT_EQ(group.front(), fast) << "the completing car first";
  // The group was taken from around the slow car, which moves from index 2 to index 0.
  EXPECT_EQ(parking->GetCarsInParkingSlot(), (std::vector<Car*>{slow}));

  Settle();
  EXPECT_EQ(slow->State, CarState::Settled);
  EXPECT_EQ(slow->ParkingSlotId, 0);
  // The remaining Red has no partners, so no second merge follows.
  ASSERT_EQ(merged.size(), 1u);
}

TEST_F(ParkingFixture, TheTapIsRefusedOnlyWhenTheParkedCarsLessTheirTriplesNumberSeven) {
  // Red, Red, Red (the last still driving), Blue, Green, Yellow, Purple: four slots taken.
  Park("RRBGYP");
  Car* third = Tap('R', 30);
  EXPECT_EQ(Parked(), "RRRBGYP");
  // The remaining count goes by entries, 7 - 7 = 0, yet the next tap is admitted because the
  // triple is not counted.
  EXPECT_EQ(parking->GetRemainingSlotCount(), 0);
  Car* orange = Tap('O');
  ASSERT_NE(orange, nullptr);
  EXPECT_EQ(Parked(), "RRRBGYPO");
  // Orange has index 7 and the slots end at 6, so the pass stops before reaching it.
  parking->OnCarReachedExit(orange);
  EXPECT_EQ(orange->State, CarState::Inserting);
  EXPECT_TRUE(parking->GetCurrentInsertTasks().empty()) << "an entry past the last slot waits at the exit row";

  parking->OnCarReachedExit(third);
  Settle();
  // The merge takes three entries out, which brings Orange from index 7 to index 4, where a slot
  // exists.
  EXPECT_EQ(Parked(), "BGYPO");
  EXPECT_EQ(orange->ParkingSlotId, 4);
  EXPECT_EQ(orange->State, CarState::Settled);
  EXPECT_EQ(losses, 0);

  Park("CK");  // Cyan, Pink: seven effective
  // Green is parked once already, but a second one completes no triple, so the full row refuses
  // it.
  EXPECT_EQ(Tap('G'), nullptr);
  EXPECT_EQ(Parked(), "BGYPOCK");
}

TEST_F(ParkingFixture, SevenSettledCarsWithoutATripleLoseOnceUntilRoomIsMadeAgain) {
  Park("RRBBGG");
  EXPECT_EQ(losses, 0);
  Park("Y");
  EXPECT_EQ(losses, 1);

  // Later task ends (a booster reordering the slots) find the same full slots.
  std::vector<Car*>& live = parking->GetCarsInParkingSlot();
  // Red and Yellow trade places at the two ends. Editing the live list starts nothing by itself,
  // so the replanning has to be asked for; both slides then end in a lose check.
  std::swap(live[0], live[6]);
  parking->RecalculateMoveTask();
  Settle();
  EXPECT_EQ(parking->GetCurrentShiftTasks().size(), 0u);
  EXPECT_EQ(losses, 1) << "the loss is raised once";

  // A continue moves three cars to the bonus positions; filling up again loses again.
  parking->MoveCarsToBonus({live[4], live[5], live[6]});
  Settle();
  EXPECT_EQ(parking->GetBonusCars().size(), 3u);
  Park("CKO");
  EXPECT_EQ(losses, 2);
}

TEST_F(ParkingFixture, SixSettledAndOneDrivingLoseNothingAndATripleLeavesBeforeTheCheck) {
  Park("RRBBGG");
  Car* red = Tap('R');
  Settle();
  EXPECT_EQ(losses, 0) << "a car still driving keeps the check from firing";
  // The arriving Red makes seven settled cars and a triple at the same moment; the merge search
  // runs first and leaves four.
  parking->OnCarReachedExit(red);
  Settle();
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(Parked(), "BBGG");
}

TEST_F(ParkingFixture, ClearStopsEveryTaskAndRunningMergesReportNothingIntoTheNextLevel) {
  Park("BGY");
  Park("RR");
  Car* red = Tap('R');
  parking->OnCarReachedExit(red);
  ASSERT_TRUE(engine.RunUntil([&] { return !parking->GetCurrentMergeTasks().empty(); }, 2));
  Car* driving = Tap('P');
  parking->OnCarReachedExit(driving);
  parking->MoveCarsToBonus({parking->GetCarsInParkingSlot()[0]});
  Step();
  ASSERT_FALSE(parking->GetCurrentInsertTasks().empty());
  ASSERT_FALSE(parking->GetCurrentBonusTasks().empty());

  // Seven cars are out at this point: three merging, one driving in, one on its way to a bonus
  // position and two parked. They come back by different routes through Clear().
  parking->Clear();
  EXPECT_TRUE(parking->GetCarsInParkingSlot().empty());
  EXPECT_TRUE(parking->GetBonusCars().empty());
  EXPECT_TRUE(parking->GetCurrentInsertTasks().empty());
  EXPECT_TRUE(parking->GetCurrentShiftTasks().empty());
  EXPECT_TRUE(parking->GetCurrentMergeTasks().empty());
  EXPECT_TRUE(parking->GetCurrentBonusTasks().empty());
  EXPECT_EQ(board.carFactory->CountActive(), 0) << "every car, merging ones too, is back in the pool";

  Settle();
  EXPECT_TRUE(merged.empty());
  EXPECT_TRUE(heard.empty()) << "no merge, no stars, no loss after the clear";
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(ParkingFixture, BonusCarsReturnToTheSlotsWhenTappedWhileThereIsRoom) {
  Park("RBG");
  Car* blue = parking->GetCarsInParkingSlot()[1];
  parking->MoveCarsToBonus({blue});
  Settle();
  EXPECT_EQ(Parked(), "RG");
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1}));
  EXPECT_EQ(blue->State, CarState::Settled);
  // The slot id tells a bonus car from a parked one, as both are Settled.
  EXPECT_EQ(blue->ParkingSlotId, -1);
  EXPECT_EQ(&blue->gameObject().parent()->transform(), &parking->parkingSlots[0]->bonus->transform());

  engine::PointerEventData press;
  // The handler is called directly, so the position matters for the UI check and not for hitting
  // the collider.
  press.position = {540, 100};
  parking->parkingSlots[0]->bonusInput->OnPointerDown(press);
  Settle();
  EXPECT_EQ(Parked(), "RGB");
  // No other Blue is parked, so the car goes to the end and not back to its old index 1.
  EXPECT_EQ(blue->ParkingSlotId, 2);
  EXPECT_TRUE(parking->GetBonusCars().empty());

  // With seven entries a tap on a bonus car does nothing.
  parking->MoveCarsToBonus({blue});
  Park("YPOC");
  Park("K");
  ASSERT_EQ(parking->GetCarsInParkingSlot().size(), 7u);
  // Five new cars join Red and Green, which makes seven entries, and the tap is refused by their
  // number.
  parking->parkingSlots[0]->OnClickBonusSlot();
  EXPECT_EQ(parking->GetBonusCars().size(), 1u);
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
