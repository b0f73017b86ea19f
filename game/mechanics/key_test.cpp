// Keys: the whole curtain group opens at once when the key's car leaves, the
// key flies to the front curtain and goes back to its pool, and the tunnel
// behind the group releases its next car once the group has opened.

#include <gtest/gtest.h>

#include "game/mechanics/key.hpp"
#include "game/mechanics/key_handler.hpp"
#include "game/mechanics/mechanics_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

class KeyTest : public MechanicBoardFixture {};

TEST_F(KeyTest, TheGroupOpensAtOnceAndTheTunnelBehindReleasesAfterTheOpening) {
  EventLines events;
  BuildWithMechanics({"vGG .", "~r  .", "~rG .", ".   R+r"});
  auto* front = At<CurtainCell>(0, 1);
  auto* back = At<CurtainCell>(0, 2);
  auto* tunnel = At<TunnelCell>(0, 3);
  ASSERT_EQ(tunnel->QueueLength(), 2) << "a locked entry is not fed";

  MoveCarOut(1, 0);
  EXPECT_TRUE(front->IsCurtainUnlocked());
  EXPECT_TRUE(back->IsCurtainUnlocked());
  EXPECT_EQ(events.lines, (std::vector<std::string>{"key (0,1)"}));

  engine.RunFor(0.7);
  EXPECT_EQ(tunnel->QueueLength(), 2) << "the key is still flying";
  engine.RunFor(3);
  EXPECT_EQ(tunnel->QueueLength(), 1);
  EXPECT_NE(CarAt(0, 2), nullptr);
  EXPECT_TRUE(CarAt(0, 1)->gameObject().activeSelf()) << "the hidden car is in view";
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(Key)), 1);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"key (0,1)", "opened (0,1) (0,2)"}));
}

TEST_F(KeyTest, AKeyWithoutCurtainsOpensNothingAndGoesBack) {
  EventLines events;
  BuildWithMechanics({"~rG .", ".   B+g"});
  MoveCarOut(1, 0);
  engine.RunFor(2);
  EXPECT_FALSE(At<CurtainCell>(0, 1)->IsCurtainUnlocked());
  EXPECT_TRUE(events.lines.empty());
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(Key)), 1);
}

TEST_F(KeyTest, TheBoardTextShowsTheKeyOnItsCar) {
  BuildWithMechanics({"~rG .", ".   B+r"});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"~rG .", ".   B+r"}));
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
