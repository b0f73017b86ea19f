/*
 * Runs the single-car handler on small hand-drawn boards with a real parking area, so route
 * search, slot order and hand-over are exercised together. Each test taps through TapAt, checks
 * what the tap has already done before any engine step, and then advances the engine to see the
 * drive end. A refused tap gives a task that is complete at once, while an accepted one stays
 * pending until the hand-over. Board rows are written top row first and y counts up from the last
 * row, which is the exit row.
 */
#include "game/gameplay/single_car_movement_handler.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/parking_setup.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class MoveFixture : public BoardFixture {
 protected:
  ParkingSlotManager* parking = nullptr;
  std::unique_ptr<SingleCarMovementHandler> handler;

  void SetUp() override {
    BoardFixture::SetUp();
    parking = CreateParkingArea(board.parkingArea, board.carFactory);
    // The task is kept in a local and run to its end before the handler exists, so no test taps
    // into a half-built parking area. A failed assertion here ends SetUp, and the test body is
    // then not run.
    engine::Task<void> init = parking->InitializeAsync();
    ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
    handler = std::make_unique<SingleCarMovementHandler>(&grid(), parking);
  }

  // The cell must be one that can hold a car, because the cast result is dereferenced at once. The
  // handler is called directly, so only its own checks for route and room decide the result.
  engine::Task<bool> TapAt(int x, int y) {
    Cell* cell = At(x, y);
    auto* holder = dynamic_cast<ICarAssignable*>(cell);
    return handler->HandleSingleCarMove(cell, holder->Car(), holder);
  }
  std::string Parked() {
    std::string text;
    for (const Car* car : parking->GetCarsInParkingSlot()) text += BoardText::ColorLetter(car->Color());
    return text;
  }
};

TEST_F(MoveFixture, ACarWithoutARouteShakesAndKeepsItsCell) {
  Build({"B R",
         "G #"});
  // Red stands top right at (1, 1), with blue to its left and the wall below, so no neighbour is
  // free.
  Car* red = CarAt(1, 1);
  engine::Task<bool> move = TapAt(1, 1);
  ASSERT_TRUE(move.IsCompleted());
  EXPECT_FALSE(move.Result());
  EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId(red))) << "the stuck shake";
  EXPECT_EQ(CarAt(1, 1), red);
  EXPECT_EQ(red->State, CarState::Standby);
  EXPECT_TRUE(parking->GetCarsInParkingSlot().empty());
}

TEST_F(MoveFixture, ACarWithARouteButNoRoomIsRefusedSilently) {
  Build({"R .",
         ". ."});
  // Seven cars of seven colours, none of them red, take every place. Red still has the open road
  // below it, so only the lack of room can refuse it.
  for (char c : std::string("BGYPOCK")) {
    Car* parked = board.carFactory->GetCar(CarOf(c));
    parking->Insert(parked, parking->CanInsertCar(parked).second);
  }
  Car* red = CarAt(0, 1);
  engine::Task<bool> move = TapAt(0, 1);
  ASSERT_TRUE(move.IsCompleted());
  EXPECT_FALSE(move.Result());
  EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId(red))) << "no shake";
  EXPECT_EQ(CarAt(0, 1), red);
  EXPECT_EQ(parking->GetCarsInParkingSlot().size(), 7u);
}

TEST_F(MoveFixture, TwoQuickTapsReserveDistinctPlacesBeforeEitherCarMoves) {
  Build({"R B R",
         ". . ."});
  auto* haptics = engine::GameObject::Create("Haptics")->AddComponent<ZIDeroRor::QDHapticsManager>();
  auto* audio = engine::GameObject::Create("Audio")->AddComponent<ZIDeroRor::AudioManager>();
  Car* first = CarAt(0, 1);
  Car* blue = CarAt(1, 1);
  Car* second = CarAt(2, 1);
  engine::Task<bool> a = TapAt(0, 1);
  engine::Task<bool> b = TapAt(1, 1);
  engine::Task<bool> c = TapAt(2, 1);
  // Within the taps: places taken, cells left, nothing driven yet.
  EXPECT_EQ(parking->GetCarsInParkingSlot(), (std::vector<Car*>{first, second, blue}));
  EXPECT_EQ(CarAt(0, 1), nullptr);
  EXPECT_EQ(first->State, CarState::Moving);
  EXPECT_EQ(haptics->Played().size(), 3u);
  EXPECT_EQ(audio->Played(), std::vector<ZIDeroRor::SoundType>(3, ZIDeroRor::SoundType::CarTap));
  EXPECT_FALSE(a.IsCompleted());

  ASSERT_TRUE(engine.RunUntil([&] { return a.IsCompleted() && b.IsCompleted() && c.IsCompleted(); }, 3));
  EXPECT_TRUE(a.Result() && b.Result() && c.Result());
  for (Car* car : {first, second, blue}) EXPECT_NE(car->State, CarState::Moving);
  // The tasks end at the hand-over, so more time is run before the final slot ids are read.
  engine.RunFor(3);
  EXPECT_EQ(blue->ParkingSlotId, 2);
  EXPECT_EQ(first->ParkingSlotId, 0);
}

TEST_F(MoveFixture, ACarOnTheExitRowDrivesItsOneCellPathAndIsHandedOver) {
  Build({". .",
         ". G"});
  Car* green = CarAt(1, 0);
  engine::Task<bool> move = TapAt(1, 0);
  EXPECT_EQ(green->State, CarState::Moving);
  ASSERT_TRUE(engine.RunUntil([&] { return move.IsCompleted(); }, 1));
  EXPECT_TRUE(move.Result());
  // The move counts as done while the car is still Inserting; the parking area settles it
  // afterwards.
  EXPECT_EQ(green->State, CarState::Inserting);
  engine.RunFor(2);
  EXPECT_EQ(green->State, CarState::Settled);
  EXPECT_EQ(green->ParkingSlotId, 0);
}

TEST_F(MoveFixture, TheLastCarLeavingTheBoardIsAnnouncedWithinTheTap) {
  Build({". R",
         ". ."});
  int lastCar = 0;
  grid().OnLastCarMovedCallback.Add(std::function<void()>([&] { ++lastCar; }));
  engine::Task<bool> move = TapAt(1, 1);
  EXPECT_EQ(lastCar, 1);
  EXPECT_FALSE(move.IsCompleted());
}

TEST_F(MoveFixture, ALevelClearedDuringTheDriveTakesNoHandOver) {
  Build({"R",
         ".",
         "."});
  Car* red = CarAt(0, 2);
  engine::Task<bool> move = TapAt(0, 2);
  // One step leaves red between (0, 2) and the exit row, so the clear falls within the drive. The
  // task must still complete, but without starting an insert.
  Step();
  parking->Clear();
  engine.RunFor(1);
  EXPECT_TRUE(move.IsCompleted());
  EXPECT_TRUE(parking->GetCurrentInsertTasks().empty());
  EXPECT_NE(red->State, CarState::Inserting);
  EXPECT_FALSE(red->gameObject().activeSelf()) << "back in the pool";
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
