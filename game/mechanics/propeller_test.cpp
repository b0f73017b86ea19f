// Propellers: the strike goes to a random target of the lowest priority
// present, drawn from the engine's random generator; with no target the
// propeller flies off the board; a target finished in flight is not struck.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"
#include "game/mechanics/mechanics_test_support.hpp"
#include "game/mechanics/propeller.hpp"
#include "game/mechanics/propeller_handler.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class PropellerTest : public MechanicBoardFixture {};

// The propeller's car leaves from (1,0), which borders neither box, so box counts still at 2 show
// that the strike went elsewhere.
TEST_F(PropellerTest, TheBreakCountGateIsStruckBeforeTheBoxes) {
  EventLines events;
  BuildWithMechanics({"R*2 R*2 #<2x:1", ".   .   .", ".   G@  ."});
  auto* gate = MechanicAt<LaneBlockerBreak>(2, 2, MechanicType::LaneBlockerBreak);
  MoveCarOut(1, 0);
  engine.RunFor(1);
  EXPECT_EQ(gate->BreakCount(), 0);
  EXPECT_EQ(gate->BlockerState(), LaneBlockerState::Open);
  EXPECT_EQ(MechanicAt<MysteriousBox>(0, 2, MechanicType::MysteriousBox)->BreakCount(), 2);
  EXPECT_EQ(MechanicAt<MysteriousBox>(1, 2, MechanicType::MysteriousBox)->BreakCount(), 2);
  // The strike's own events come first because the handler reports it only after OnTriggered
  // returns.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"count (2,2) 0", "gate (2,2) open", "struck (2,2)"}));
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(Propeller)), 1);
}

TEST_F(PropellerTest, EachTargetOfTheLowestPriorityCanBeDrawn) {
  std::set<std::string> struck;
  // Tries seeds until both boxes have been drawn; with 12 as the cap, a draw that kept picking one
  // box fails the final comparison.
  for (std::uint32_t seed = 1; seed <= 12 && struck.size() < 2; ++seed) {
    engine::Random::InitState(seed);
    EventLines events;
    BuildWithMechanics({"R*1 . R*1", ".   . .", ".   G@ ."});
    MoveCarOut(1, 0);
    engine.RunFor(2);
    // With one part per box a single strike is enough: the break, the strike report, then the
    // reveal, so index 1 holds the struck cell.
    ASSERT_EQ(events.lines.size(), 3u) << "one box breaks, is struck and shows its car";
    struck.insert(events.lines[1]);
  }
  EXPECT_EQ(struck, (std::set<std::string>{"struck (0,2)", "struck (2,2)"}));
}

TEST_F(PropellerTest, WithoutATargetItFliesOffTheBoardAndGoesBack) {
  EventLines events;
  BuildWithMechanics({"G@", "."});
  auto* propeller = MechanicAt<Propeller>(0, 1, MechanicType::Propeller);
  MoveCarOut(0, 1);
  // Checked before a frame is run: the flight begins inside MoveCarOut and plays the animation
  // ahead of its first await.
  EXPECT_EQ(propeller->animationState, "Rotate");
  // One second outlasts the 0.8 flight.
  engine.RunFor(1);
  EXPECT_EQ(propeller->transform().position(), PropellerHandler::kNoTargetDestination);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"struck nothing"}));
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(Propeller)), 1);
}

// Both propellers draw the box while its last part stands. The first to land finishes it; the
// other has nothing left to strike, yet must still return to the pool without an error.
TEST_F(PropellerTest, TwoPropellersOnOneLastPartStrikeItOnce) {
  BuildWithMechanics({"R*1 .", ".   .", "G@  B@"});
  MoveCarOut(0, 0);
  MoveCarOut(1, 0);  // both in flight to the only target
  engine.RunFor(2);
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(Propeller)), 2);
  Mechanic* blocking = nullptr;
  EXPECT_TRUE(CarAt(0, 2)->CanMove(blocking));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
