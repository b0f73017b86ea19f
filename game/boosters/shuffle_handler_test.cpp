#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.hpp"
#include "game/boosters/booster_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class ShuffleTest : public BoosterFixture {};

TEST_F(ShuffleTest, FreeCarsTradeCellsWhileBoxedAndCurtainedCarsStayPut) {
  StartBoard({"R*2 ~gY B",
              "G   #   K",
              "P   .   O"});
  const std::vector<std::string> before = Rows();
  std::multiset<char> freeBefore;
  for (const auto& [x, y] : {std::pair{2, 2}, {0, 1}, {2, 1}, {0, 0}, {2, 0}})
    freeBefore.insert(BoardText::ColorLetter(CarAt(x, y)->Color()));
  ASSERT_TRUE(CanUse(ItemType::Shuffle));
  Use(ItemType::Shuffle);
  EXPECT_FALSE(CanUse(ItemType::Shuffle)) << "one shuffle at a time";
  SettleAll();
  const std::vector<std::string> after = Rows();
  EXPECT_EQ(after[0].substr(0, 8), before[0].substr(0, 8)) << "the boxed red and the curtain keep their cells";
  std::multiset<char> freeAfter;
  for (const auto& [x, y] : {std::pair{2, 2}, {0, 1}, {2, 1}, {0, 0}, {2, 0}}) {
    Car* car = CarAt(x, y);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CellPosition(), (CellPosition{x, y}));
    const engine::Vector3 local = car->transform().localPosition;
    EXPECT_NEAR(local.x, 0, 1e-4);
    EXPECT_NEAR(local.y, 0, 1e-4) << "dropped onto its new cell";
    EXPECT_FALSE(car->sortingGroup != nullptr && car->sortingGroup->enabled());
    freeAfter.insert(BoardText::ColorLetter(car->Color()));
  }
  EXPECT_EQ(freeAfter, freeBefore);
  EXPECT_TRUE(CanUse(ItemType::Shuffle));
}

TEST_F(ShuffleTest, TwoCarsSwapOrStayAsTheGeneratorDeals) {
  StartBoard({"R # B"});
  auto dealWith = [&](std::uint32_t seed) {
    Await(scene.gameplay->Replay(nullptr));
    engine::Random::InitState(seed);
    Use(ItemType::Shuffle);
    SettleAll();
    return Rows().front();
  };
  std::set<std::string> outcomes;
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    const std::string dealt = dealWith(seed);
    outcomes.insert(dealt);
    EXPECT_EQ(dealWith(seed), dealt) << "the same seed deals the same way";
  }
  EXPECT_EQ(outcomes, (std::set<std::string>{"R # B", "B # R"}));
}

TEST_F(ShuffleTest, OneFreeCarIsNoShuffle) {
  StartBoard({"R*2 B"});
  EXPECT_FALSE(CanUse(ItemType::Shuffle));
  Use(ItemType::Shuffle);
  EXPECT_FALSE(scene.gameplay->IsBoosterRunning());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"R*2 B"}));
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
