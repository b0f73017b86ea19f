/*
 * Checks the level records in memory, with no files or engine involved. Much of it pins down
 * identity: which pointers a clone or an update shares with its source and which it replaces.
 * Listeners that count calls or append letters to a string show how often and in what order
 * notifications arrive.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "game/level/level_data.hpp"

namespace Velmora {
namespace {

// Reduces a list to its types in order, so one comparison checks content and position. It reads
// each entry without a null test, so the list must hold no null.
std::vector<MechanicType> Types(const MechanicList& list) {
  std::vector<MechanicType> types;
  for (const auto& entry : list) types.push_back(entry->MechanicType());
  return types;
}

TEST(CellPosition, EqualityHashTextAndArithmetic) {
  // The expected values fit x ^ (y * 4): 1 ^ 8 is 9 and 2 ^ 4 is 6, so swapping the coordinates
  // changes the hash here.
  EXPECT_EQ(CellPosition(1, 2).Hash(), 9);
  EXPECT_EQ(CellPosition(2, 1).Hash(), 6);
  EXPECT_EQ(CellPosition(-1, -1).Hash(), (-1) ^ (-4));
  EXPECT_EQ(CellPosition(1, 2).ToString(), "(1,2)");
  EXPECT_EQ(CellPosition(1, 2), CellPosition(1, 2));
  EXPECT_EQ(std::hash<CellPosition>()(CellPosition(1, 2)), std::hash<CellPosition>()(CellPosition(1, 2)));
  // The results fix BottomLeft as (-1,-1) and Up as (0,1).
  EXPECT_EQ(CellPosition(3, 5) + CellPosition::BottomLeft(), CellPosition(2, 4));
  EXPECT_EQ(CellPosition(3, 5) - CellPosition::Up(), CellPosition(3, 4));
  const std::unordered_set<CellPosition> set{{1, 2}, {1, 2}, {2, 1}};
  EXPECT_EQ(set.size(), 2u);
}

TEST(UpdateMechanic, AddsReplacesInPlaceOrRemovesAndNotifiesOnce) {
  CarContent car(ContentColor::Red, nullptr);
  int notified = 0;
  car.AddContentUpdatedListener(MakeContentUpdatedListener<CarContent>([&](CarContent&) { ++notified; }));

  // Removing from a car without a list still creates an empty list and still notifies.
  car.UpdateMechanic(std::make_shared<KeyContent>(ContentColor::Blue), false);  // absent, removal: no change
  ASSERT_NE(car.Mechanics, nullptr);
  EXPECT_TRUE(car.Mechanics->empty());
  EXPECT_EQ(notified, 1);

  car.UpdateMechanic(std::make_shared<KeyContent>(ContentColor::Blue), true);
  car.UpdateMechanic(std::make_shared<ChainContent>(3), true);
  const auto newKey = std::make_shared<KeyContent>(ContentColor::Green);
  car.UpdateMechanic(newKey, true);  // same type: replaced at its index
  EXPECT_EQ(Types(*car.Mechanics), (std::vector{MechanicType::Key, MechanicType::Chain}));
  EXPECT_EQ((*car.Mechanics)[0], newKey);

  // Another key object is passed than the one in the list: the type alone decides what is removed.
  car.UpdateMechanic(std::make_shared<KeyContent>(), false);
  EXPECT_EQ(Types(*car.Mechanics), (std::vector{MechanicType::Chain}));
  // One notification for each of the five calls: the removal without effect, two additions, one
  // replacement and one removal.
  EXPECT_EQ(notified, 5);
}

TEST(CarContent, CloneSharesTheMechanicListAndKeysAreFoundInOrder) {
  // The list has to exist before cloning; from a null list the two cars would share nothing.
  auto car = std::make_shared<CarContent>(ContentColor::Red, std::make_shared<MechanicList>());
  const auto clone = car->Clone();
  clone->UpdateMechanic(std::make_shared<KeyContent>(ContentColor::Yellow), true);
  // Pushing directly allows a second key, which UpdateMechanic would have put in place of the
  // first. Yellow was added first and is the one found.
  car->Mechanics->push_back(std::make_shared<KeyContent>(ContentColor::Blue));
  EXPECT_EQ(car->Mechanics, clone->Mechanics);

  std::optional<ContentColor> key;
  ASSERT_TRUE(car->TryGetKey(key));
  EXPECT_EQ(key, ContentColor::Yellow);
  // The variable still holds yellow from the call above, so this shows that a failed search clears
  // it.
  EXPECT_FALSE(CarContent().TryGetKey(key));
  EXPECT_EQ(key, std::nullopt);
  EXPECT_FALSE(CarContent().IsValid());
}

TEST(ContentListeners, CalledInOrderAddedTwiceCalledTwiceRemovalTakesTheLatest) {
  KeyContent key;
  std::string calls;
  const auto a = MakeContentUpdatedListener<KeyContent>([&](KeyContent&) { calls += "a"; });
  const auto b = MakeContentUpdatedListener<KeyContent>([&](KeyContent& self) {
    calls += "b";
    // Checked inside the callback: the new colour must be in place before listeners run.
    EXPECT_EQ(self.Color, ContentColor::Pink);
  });
  key.AddContentUpdatedListener(a);
  key.AddContentUpdatedListener(b);
  key.AddContentUpdatedListener(a);
  key.UpdateContent(KeyContent(ContentColor::Pink));
  EXPECT_EQ(calls, "aba");
  // Takes away the later of the two "a" entries: "aba" becomes "ab", where removing the first
  // would leave "ba".
  key.RemoveContentUpdatedListener(a);
  calls.clear();
  key.NotifyContentUpdated();
  EXPECT_EQ(calls, "ab");
}

TEST(CellContents, UpdateAndCloneTakeWhatEachRecordSays) {
  CurtainContent curtain(ContentColor::Blue, nullptr);
  const auto hidden = std::make_shared<CarContent>(ContentColor::Red, nullptr);
  // The source curtain is a temporary, so the checks below also show that the copied car does not
  // depend on it.
  curtain.UpdateContent(CurtainContent(ContentColor::Green, hidden));
  EXPECT_EQ(curtain.CurtainColor, ContentColor::Green);
  ASSERT_NE(curtain.CarContent, nullptr);
  EXPECT_NE(curtain.CarContent, hidden);  // its own record, with the other's values
  EXPECT_EQ(curtain.CarContent->Color, ContentColor::Red);
  curtain.UpdateContent(CurtainContent(ContentColor::Green, nullptr));
  EXPECT_EQ(curtain.CarContent, nullptr);

  const auto tunnel = TunnelContent().Default();
  const auto tunnelClone = tunnel->Clone();
  ASSERT_EQ(tunnelClone->CarQueue->size(), 1u);
  // The queued car is cloned, unlike the mechanic list of a car, so the tunnels can change their
  // cars separately.
  EXPECT_NE((*tunnelClone->CarQueue)[0], (*tunnel->CarQueue)[0]);
  EXPECT_EQ((*tunnelClone->CarQueue)[0]->Color, ContentColor::Red);

  LaneBlockerBasicContent blocker;
  LaneBlockerBasicContent other(ContentDirection::Left, 2, LaneBlockerState::Open);
  blocker.UpdateContent(other);
  EXPECT_EQ(blocker.ContentDirection, ContentDirection::Left);
  EXPECT_EQ(blocker.BlockRange, 2);
  // The open state of the other blocker is not taken over, while direction and range are.
  EXPECT_EQ(blocker.BlockerState, LaneBlockerState::Close);

  // A parking cell can be walked on only while it holds no car; a curtain blocks even without one.
  EXPECT_TRUE(ParkingContent().IsWalkable());
  EXPECT_FALSE(ParkingContent(hidden).IsWalkable());
  EXPECT_FALSE(CurtainContent().IsWalkable());
}

TEST(LevelData, CloneSharesCellsButDropsLockedAreas) {
  LevelData level("n", 3, 2, 2, 10, LevelDifficulty::Hard,
                  {std::make_shared<CellData>(0, 0, std::make_shared<ParkingContent>())});
  level.LockedAreas = LockedAreaList{std::make_shared<LockedAreaContent>()};
  const auto clone = level.Clone();
  EXPECT_EQ(clone->Name, "n");
  EXPECT_EQ(clone->Difficulty, LevelDifficulty::Hard);
  // Compares pointers: both levels refer to the same cell object.
  EXPECT_EQ(clone->Cells[0], level.Cells[0]);
  EXPECT_FALSE(clone->LockedAreas.has_value());

  const LockedAreaContent area(ContentDirection::Up, std::nullopt, std::nullopt);
  // BreakCount is not an argument, so the 3 comes from the default constructor that this one
  // delegates to.
  EXPECT_EQ(area.BreakCount, 3);
  EXPECT_TRUE(area.Area.has_value() && area.Area->empty());
}

}  // namespace
}  // namespace Velmora
