/*
 * Plays chains on text boards and checks them from the outside: tap results, board rows, slot
 * letters and the chain-broken event. Board text is written top row first while positions count Y
 * from the bottom, so on a two-row board {1, 1} is in the upper row; `&1` puts a car in chain 1.
 * StartChains builds the board and starts recording taps, a tap's result is there at once, and
 * SettleAll lets the drives finish before rows and slots are read. The last two tests call the
 * chain classes directly to check their errors.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/mechanics/chain.hpp"
#include "game/mechanics/chain_bridge.hpp"
#include "game/mechanics/chained_car_movement_handler.hpp"
#include "game/mechanics/mechanic_run_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class ChainedMovementTest : public MechanicRunFixture {
 protected:
  // Declared before brokenId, whose initialiser registers a listener that writes here.
  std::vector<int> broken;
  std::uint64_t brokenId = MechanicEvents::OnChainBroken.Add(
      std::function<void(int)>([this](int chainId) { broken.push_back(chainId); }));
  std::vector<TapResult> taps;

  // The listener captures `this` and the event is not owned by the fixture, so it has to be
  // removed before the fixture goes.
  void TearDown() override {
    MechanicEvents::OnChainBroken.Remove(brokenId);
    MechanicRunFixture::TearDown();
  }
  void StartChains(const std::vector<std::string>& rows) {
    StartBoard(rows);
    scene.gameplay->OnTapHandled.Add(
        std::function<void(Cell*, TapResult)>([this](Cell*, TapResult result) { taps.push_back(result); }));
  }
  int Bridges() { return static_cast<int>(engine::FindAll<ChainBridge>().size()); }
};

struct ChainCase {
  const char* name;
  std::vector<std::string> rows;
  CellPosition tap;
  bool moves;
};

class ChainRuleTest : public ChainedMovementTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainRuleTest, TheWholeChainGoesOrNothingDoes) {
  const ChainCase& chain = GetParam();
  StartChains(chain.rows);
  // Taken from the built board, so the comparison does not depend on how chain.rows is spaced.
  const std::vector<std::string> before = Rows();
  Tap(chain.tap.X, chain.tap.Y);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps.back(), chain.moves ? TapResult::Moving : TapResult::Refused);
  SettleAll();
  if (!chain.moves) {
    EXPECT_EQ(Rows(), before) << "a refused chain changes nothing";
    EXPECT_EQ(Slots(), "");
    return;
  }
  // `&` marks chain membership in the board text, so no car left on the board may still belong to
  // a chain. One break event is due even for a chain of one car.
  for (const std::string& row : Rows()) EXPECT_EQ(row.find('&'), std::string::npos) << row;
  EXPECT_EQ(broken.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ChainRuleTest,
    ::testing::Values(
        ChainCase{"OneCar", {"R&1"}, {0, 0}, true},
        ChainCase{"SideBySideAboveTheExitRow", {"R&1 G&1", ".   ."}, {1, 1}, true},
        ChainCase{"TheRearCarFollowsTheFrontOne", {"# G&1 #", "# R&1 #"}, {1, 1}, true},
        ChainCase{"TheThirdCarOfAColumnIsStillBlocked", {"# B&1 #", "# G&1 #", "# R&1 #"}, {1, 0}, false},
        ChainCase{"ApartAndBothFree", {"R&1 # .", ".   # G&1"}, {2, 0}, true},
        ChainCase{"ApartAndOneWalledIn", {"R&1 # .", "#   . G&1"}, {2, 0}, false},
        ChainCase{"ABoxWithTwoPlatesLeft", {"R&1*2 G&1"}, {1, 0}, false},
        ChainCase{"ABoxWithItsLastPlate", {"R&1*1 G&1"}, {1, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainedMovementTest, TheSlotsMustHoldTheWholeChain) {
  // Two parked leave five slots: a chain of five fits, one of six would not.
  StartChains({"R&1 G&1 B&1 Y&1 P&1 K&2 O&2 N&2 D&2 C&2 R&2",
               "K   O   .   .   .   .   .   .   .   .   ."});
  // Parking K and O first empties the lower row, so both chains above it have a clear way and the
  // free slots alone decide. The parked colours all differ, and 2 + 5 fills seven slots.
  Tap(0, 0);
  Tap(1, 0);
  SettleAll();
  Tap(5, 1);
  EXPECT_EQ(taps.back(), TapResult::Refused) << "six cars, five free slots";
  Tap(0, 1);
  EXPECT_EQ(taps.back(), TapResult::Moving);
  SettleAll();
  EXPECT_EQ(Slots().size(), 7u);
}

TEST_F(ChainedMovementTest, TheChainBreaksOnceWhenItsFirstCarReachesTheExitRow) {
  StartChains({"B&1 . .",
               ".   . .",
               ".   . .",
               ".   G&1 R&1"});
  EXPECT_EQ(Bridges(), 2) << "one bridge per pair of consecutive cars";
  // Fetched before the tap, since a moving chain leaves its cells and CarAt(0, 3) would no longer
  // find it.
  Car* far = CarAt(0, 3);
  Tap(2, 0);
  ASSERT_EQ(taps.back(), TapResult::Moving);
  // One frame is enough: green and red already stand on the exit row, while blue starts three rows
  // up and is still driving when the chain breaks.
  RunFrames(1);
  EXPECT_EQ(broken, std::vector<int>{1}) << "the cars on the exit row arrive at once";
  EXPECT_EQ(Bridges(), 0);
  EXPECT_EQ(far->State, CarState::Moving) << "the far car drives on without its chain";
  Chain* chain = nullptr;
  EXPECT_FALSE(far->TryGetMechanic(MechanicType::Chain, chain));
  SettleAll();
  EXPECT_EQ(broken.size(), 1u);
  EXPECT_EQ(Slots(), "BGR") << "planned order: the chain's cars in the order of their cells";
  EXPECT_EQ(scene.board.mechanicPool->CountInactive(typeid(Chain)), 3) << "the chain mechanics went back";
}

TEST_F(ChainedMovementTest, ACarStillBeingRevealedHoldsTheChainBack) {
  StartChains({"R&1*1 B G&1"});
  // No frame runs between these two taps, so the plate is still breaking at the second one; after
  // SettleAll the same tap is accepted.
  Tap(1, 0);  // the blue leaves; the red's last plate starts to break
  Tap(2, 0);
  EXPECT_EQ(taps.back(), TapResult::Refused) << "the red is not in view yet";
  SettleAll();
  Tap(2, 0);
  EXPECT_EQ(taps.back(), TapResult::Moving);
  SettleAll();
  EXPECT_EQ(Slots(), "BRG");
}

TEST_F(ChainedMovementTest, MissingPartsAreNamedAndTheBuilderWantsInitialising) {
  using namespace ChainMovement;
  StartChains({"R&1"});
  // Returns the exception's text, or `no error` when nothing was thrown, so a missing throw shows
  // up as a text mismatch.
  auto failure = [](const std::function<void()>& make) {
    try {
      make();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  GridManager* grid = scene.board.grid;
  ParkingSlotManager* parking = scene.parking;
  EXPECT_EQ(failure([&] { ChainMovementContext(nullptr, parking); }), "gridManager");
  EXPECT_EQ(failure([&] { ChainMovementContext(grid, nullptr); }), "parkingSlotManager");
  auto context = std::make_shared<const ChainMovementContext>(grid, parking);
  // With all three arguments missing the context is the one named, which pins it as the first
  // check.
  EXPECT_EQ(failure([&] { ChainedCarMovementHandler(nullptr, nullptr, nullptr); }), "context");
  EXPECT_EQ(failure([&] { ChainedCarMovementHandler(context, nullptr, std::make_unique<NonAdjacentChainStrategy>()); }),
            "adjacentStrategy");
  EXPECT_EQ(failure([&] { ChainedCarMovementHandler(context, std::make_unique<AdjacentChainStrategy>(), nullptr); }),
            "nonAdjacentStrategy");
  EXPECT_EQ(failure([&] { ChainMovementBuilder(context).ValidateAllCars(); }),
            "Builder must be initialized before use. Call Initialize() first.");
  const PathFinding::PathfindingGrid board = grid->CreatePathfindingGrid();
  EXPECT_EQ(failure([&] { ChainMovementBuilder(context).Initialize(nullptr, &board); }), "chainInfo");
  EXPECT_EQ(failure([&] { ChainMovementBuilder(context).Initialize(grid->TryGetChainInfo(1), nullptr); }),
            "pathfindingGrid");
}

TEST_F(ChainedMovementTest, AnUnknownChainIdIsLoggedAndRefused) {
  StartChains({"R&1"});
  ChainedCarMovementHandler handler(scene.board.grid, scene.parking);
  engine::Task<bool> move = handler.HandleChainedCarsMove(nullptr, nullptr, nullptr, 7);
  ASSERT_TRUE(move.IsCompleted());
  EXPECT_FALSE(move.Result());
  EXPECT_TRUE(log.Contains("Cannot find chain info for ID: 7. Check the chain manager configuration."));
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
