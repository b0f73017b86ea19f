/*
 * Checks the slot counting and the placement of new cars on lists of real Car components made in
 * the engine fixture. Each test builds its cars through one helper, hands their pointers in slot
 * order to the fixture's counter with a merge threshold of three, and compares the effective count
 * and the insertion indices with values worked out by hand.
 */
#include "game/gameplay/car_color_counter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/gameplay/car.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace Velmora;
using namespace Velmora::Gameplay;

namespace {

constexpr ContentColor R = ContentColor::Red, B = ContentColor::Blue, G = ContentColor::Green,
                       Y = ContentColor::Yellow;

class CarColorCounterTest : public EngineFixture {
 protected:
  // The content is assigned directly instead of through Car::Init, so a car here has a colour and
  // a state but needs no look from a config. Settled is the default because only such cars enter
  // both the settled and the full count.
  Car* MakeCar(ContentColor color, CarState state = CarState::Settled) {
    auto* car = engine::GameObject::Create("Car")->AddComponent<Car>();
    car->CarContent = std::make_shared<CarContent>(color, nullptr);
    car->State = state;
    return car;
  }
  std::vector<Car*> Cars(std::initializer_list<ContentColor> colors) {
    std::vector<Car*> cars;
    for (ContentColor c : colors) cars.push_back(MakeCar(c));
    return cars;
  }

  CarColorCounter counter;
};

TEST_F(CarColorCounterTest, SingleCarAnalysisCountsColoursModuloThreeAndPlacesAfterTheLastOfItsColour) {
  struct Case {
    const char* name;
    std::vector<ContentColor> list;
    std::optional<ContentColor> target;
    int effective, index;
  };
  // The effective count is the sum of each colour's count modulo three: R, B, R, G, R leaves no
  // Red, one Blue and one Green, so 2. The index refers to the full list, set-aside triples
  // included: seven cars without an Orange take 4 slots, yet the new car's index is 7.
  const std::vector<Case> cases = {
      {"empty list", {}, R, 0, 0},
      {"three of a colour count nothing", {R, R, R}, B, 0, 3},
      {"four count one", {R, R, R, R}, R, 1, 4},
      {"six count nothing", {R, R, R, R, R, R}, G, 0, 6},
      {"after the last of the target", {R, R, B}, R, 3, 2},
      {"target absent goes to the end", {R, B, G}, Y, 3, 3},
      {"no target goes to the end", {R, B}, std::nullopt, 2, 2},
      {"order does not change the count", {R, B, R, G, R}, G, 2, 4},
      {"a triple on its way takes no room", {R, R, R, B, G, Y, ContentColor::Pink}, ContentColor::Orange, 4, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Car*> cars;
    for (ContentColor color : c.list) cars.push_back(MakeCar(color));
    const CarAnalysisResult result = counter.AnalyzeSingleCar(cars, c.target, 3);
    EXPECT_EQ(result.EffectiveCount, c.effective);
    EXPECT_EQ(result.InsertionIndex, c.index);
  }
}

TEST_F(CarColorCounterTest, SettledCountSkipsCarsStillMovingWhileTheFullCountDoesNot) {
  // The middle Red is moving, so the settled count sees two Reds and gives 2, while the full count
  // sees a complete triple and gives 0.
  const std::vector<Car*> cars = {MakeCar(R), MakeCar(R, CarState::Moving), MakeCar(R)};
  EXPECT_EQ(counter.CountSettledCars(cars, 3), 2);
  EXPECT_EQ(counter.CountAllCars(cars, 3), 0);
  // The table restarts with every operation.
  EXPECT_EQ(counter.CountAllCars(Cars({R, R}), 3), 2);
}

TEST_F(CarColorCounterTest, GroupAnalysisPlansEveryNewCarAtItsFinalIndex) {
  const std::vector<Car*> active = Cars({R, B});
  Car* newBlue = MakeCar(B);
  Car* newRed = MakeCar(R);
  // The plan holds final indices, not those at the moment of insertion. newBlue first lands at 2
  // (R B B); newRed then goes in at 1 and pushes it to 3 (R R B B).
  const CarCollectionAnalysisResult result = counter.AnalyzeMultipleCar(active, {newBlue, newRed}, 3);
  EXPECT_EQ(result.GetInsertionIndex(newRed, -1), 1);
  EXPECT_EQ(result.GetInsertionIndex(newBlue, -1), 3);
  EXPECT_EQ(result.EffectiveCount, 4);
  EXPECT_EQ(result.GetInsertionIndex(active[0], -1), -1) << "a car that was not inserted gets the default";
}

TEST_F(CarColorCounterTest, GroupAnalysisKeepsNewCarsOfOneColourTogetherInTheGivenOrder) {
  const std::vector<Car*> active = Cars({R, R, G});
  Car* first = MakeCar(R);
  Car* other = MakeCar(Y);
  Car* second = MakeCar(R);
  // first lands at 2 behind the two Reds, and other finds no Yellow and goes to the end. second
  // then lands at 3 behind first, which moves Green to 4 and other to 5.
  const CarCollectionAnalysisResult result = counter.AnalyzeMultipleCar(active, {first, other, second}, 3);
  EXPECT_EQ(result.GetInsertionIndex(first, -1), 2);
  EXPECT_EQ(result.GetInsertionIndex(second, -1), 3);
  EXPECT_EQ(result.GetInsertionIndex(other, -1), 5);
  // R R R R G Y: one Red triple set aside.
  EXPECT_EQ(result.EffectiveCount, 3);
}

}  // namespace
