/*
 * Checks locked areas on a real grid in three ways: the layout worked out from the records, the
 * door's countdown, and the order of door and dead-end check within one merge. The layout cases
 * are a table run through one parameterised test that compares positions as text. The countdown
 * tests share an example area that is rebuilt by generating the level again, which replaces the
 * area object each time. Merges are sent either through the static merge event alone or through
 * the grid's own merge handling, where the dead-end check matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/pathfinding.hpp"
#include "game/mechanics/locked_area_manager.hpp"
#include "game/mechanics/mechanics_test_support.hpp"
#include "game/ui/vfx_test_support.hpp"

namespace Velmora::Gameplay {
namespace {

using Positions = std::vector<CellPosition>;

// The doors are optional so that a case can tell a record without a door list (nullopt) from one
// whose list is empty. The break count is set afterwards because the constructor call does not
// take it.
std::shared_ptr<LockedAreaContent> Record(Positions area, std::optional<Positions> doors,
                                          ContentDirection exit = ContentDirection::Down, int breakCount = 3) {
  auto record = std::make_shared<LockedAreaContent>(exit, std::move(area), std::move(doors));
  record->BreakCount = breakCount;
  return record;
}

// Stream output drops trailing zeros, so 1.0f gives "1" and 0.5f gives "0.5", as the expected
// texts are written; std::to_string would give "1.000000".
std::string Point(float x, float y) {
  std::ostringstream text;
  text << "(" << x << "," << y << ")";
  return text.str();
}

// Fences and doors come from unordered sets, so their order has to be fixed before comparing. The
// sort is by text, not by number, and expected lists must follow it: "(-0.5,1)" comes before
// "(0,1.5)", which comes before "(0.5,1)".
template <class Set>
std::vector<std::string> Sorted(const Set& items) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(Point(item.X, item.Y));
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Keeps the order of the list, unlike Sorted, so a case also pins the order in which an area's
// door edges were added. Each edge reads from the door cell to the cell beyond, as in
// "(1,1)-(1,0)" for a door facing down.
std::string Edges(const std::vector<PathFinding::BlockedMovement>& edges) {
  std::string text;
  for (const auto& edge : edges)
    text += (text.empty() ? "" : " ") + edge.Position1.ToString() + "-" + edge.Position2.ToString();
  return text;
}

// Where the door is drawn and how wide, or "hidden".
std::string DoorText(const LockedArea& area) {
  // An opened door's object is switched off, and its position and width say nothing about the
  // layout then.
  if (!area.Door->gameObject().activeSelf()) return "hidden";
  std::ostringstream text;
  const engine::Vector3 at = area.Door->transform().localPosition;
  text << Point(at.x, at.y) << " width " << area.Door->doorSpriteView->size.x;
  return text.str();
}

// Fences, doors and poles are totals for the whole board, in the text order of Sorted. The two
// lists per area have no entry for a skipped record, so they can be shorter than the records.
// Errors are listed in the order they are logged.
struct LayoutCase {
  const char* name;
  LockedAreaList records;
  std::vector<std::string> fences;
  std::vector<std::string> doors;
  std::vector<std::string> poles;
  std::vector<std::string> doorEdges;  // per area built
  std::vector<std::string> doorPlaces;  // per area built
  std::vector<std::string> errors;
};

class LockedAreaLayout : public Testing::BoardFixture, public ::testing::WithParamInterface<LayoutCase> {};

// The board is empty and four by four, so cells 0 to 3 are valid both ways. The error list is
// compared whole, which makes an unexpected error fail a case even when its layout is right.
TEST_P(LockedAreaLayout, LaysOutFencesDoorsAndPoles) {
  const LayoutCase& c = GetParam();
  auto level = Testing::LevelFromRows({". . . .", ". . . .", ". . . .", ". . . ."});
  level->LockedAreas = c.records;
  grid().GenerateLevel(level);

  const LockedAreaManager* manager = grid().GetLockedAreaManager();
  // Has to stop the test, since the manager is dereferenced right after. It must exist even in the
  // cases where no record can be laid out.
  ASSERT_NE(manager, nullptr);
  const LockedAreaVisualizer& layout = manager->Visualizer();
  EXPECT_EQ(Sorted(layout.Barriers()), c.fences);
  EXPECT_EQ(Sorted(layout.Doors()), c.doors);
  EXPECT_EQ(Sorted(layout.Poles()), c.poles);
  std::vector<std::string> doorEdges, doorPlaces;
  for (const LockedArea* area : manager->LockedAreas()) {
    doorEdges.push_back(Edges(area->GetDoorBlockMovement()));
    doorPlaces.push_back(DoorText(*area));
  }
  EXPECT_EQ(doorEdges, c.doorEdges);
  EXPECT_EQ(doorPlaces, c.doorPlaces);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), c.errors);
}

// Positions are in cell units with the cell centre on whole numbers, so an edge lies half a unit
// away: cell (1,1) has its left edge at (0.5,1) and its lower edge at (1,0.5). The door picture is
// 2.4 wide per door cell, centred on the cells and 0.105 above the edge. Doors at (1,1) and (2,1)
// therefore share one picture at (1.5,0.605), 4.8 wide. In the cases without any fence, the pole
// error comes last because the records are all checked before poles are made.
INSTANTIATE_TEST_SUITE_P(
    Areas, LockedAreaLayout,
    ::testing::Values(
        LayoutCase{"TwoByTwoWithTwoDoorsBelow",
                   {Record({{1, 1}, {2, 1}, {1, 2}, {2, 2}}, Positions{{1, 1}, {2, 1}})},
                   {"(0.5,1)", "(0.5,2)", "(1,2.5)", "(2,2.5)", "(2.5,1)", "(2.5,2)"},
                   {"(1,0.5)", "(2,0.5)"},
                   {"(0.5,0.5)", "(0.5,2.5)", "(2.5,0.5)", "(2.5,2.5)"},
                   {"(1,1)-(1,0) (2,1)-(2,0)"},
                   {"(1.5,0.605) width 4.8"},
                   {}},
        LayoutCase{"NeighboursShareOneFence",
                   {Record({{0, 1}}, Positions{{0, 1}}), Record({{1, 1}}, Positions{{1, 1}})},
                   {"(-0.5,1)", "(0,1.5)", "(0.5,1)", "(1,1.5)", "(1.5,1)"},
                   {"(0,0.5)", "(1,0.5)"},
                   {"(-0.5,0.5)", "(-0.5,1.5)", "(0.5,0.5)", "(0.5,1.5)", "(1.5,0.5)", "(1.5,1.5)"},
                   {"(0,1)-(0,0)", "(1,1)-(1,0)"},
                   {"(0,0.605) width 2.4", "(1,0.605) width 2.4"},
                   {}},
        // The inner edge is the door's even when the cell beyond it comes
        // first in the list.
        LayoutCase{"DoorFacingIntoTheArea",
                   {Record({{1, 1}, {1, 2}}, Positions{{1, 2}})},
                   {"(0.5,1)", "(0.5,2)", "(1,0.5)", "(1,2.5)", "(1.5,1)", "(1.5,2)"},
                   {"(1,1.5)"},
                   {"(0.5,0.5)", "(0.5,2.5)", "(1.5,0.5)", "(1.5,2.5)"},
                   {"(1,2)-(1,1)"},
                   {"(1,1.605) width 2.4"},
                   {}},
        // A bad record before them must not let the lower area fence the
        // upper area's door.
        LayoutCase{"BadRecordsAreSkippedAndLaterDoorsStillReserved",
                   {nullptr, Record({{3, 3}}, Positions{}), Record({{1, 1}}, Positions{{1, 1}}),
                    Record({{1, 2}}, Positions{{1, 2}})},
                   {"(0.5,1)", "(0.5,2)", "(1,2.5)", "(1.5,1)", "(1.5,2)"},
                   {"(1,0.5)", "(1,1.5)"},
                   {"(0.5,0.5)", "(0.5,2.5)", "(1.5,0.5)", "(1.5,2.5)"},
                   {"(1,1)-(1,0)", "(1,2)-(1,1)"},
                   {"(1,0.605) width 2.4", "(1,1.605) width 2.4"},
                   {"locked area content is null or empty, skipping visualization.",
                    "locked area content doors is null or empty, skipping visualization."}},
        LayoutCase{"DoorCellsOutsideTheAreaAreLeftOut",
                   {Record({{1, 1}}, Positions{{2, 2}, {1, 1}, {1, 1}})},
                   {"(0.5,1)", "(1,1.5)", "(1.5,1)"},
                   {"(1,0.5)"},
                   {"(0.5,0.5)", "(0.5,1.5)", "(1.5,0.5)", "(1.5,1.5)"},
                   {"(1,1)-(1,0)"},
                   {"(1,0.605) width 2.4"},
                   {"locked area door (2,2) is not inside the area, skipping it."}},
        LayoutCase{"NoDoorInsideTheAreaLeavesTheAreaOut",
                   {Record({{1, 1}}, Positions{{2, 1}}), Record({{2, 2}}, std::nullopt)},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {"locked area door (2,1) is not inside the area, skipping it.",
                    "locked area content doors is null or empty, skipping visualization.",
                    "locked area content doors is null or empty, skipping visualization.",
                    "Barriers must be set before generating poles."}},
        LayoutCase{"ACellOffTheBoardLeavesTheAreaOut",
                   {Record({{1, 1}, {2147483647, 1}}, Positions{{1, 1}})},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {"locked area cell (2147483647,1) is off the board, skipping visualization.",
                    "Barriers must be set before generating poles."}}),
    [](const auto& info) { return std::string(info.param.name); });

// The example area, break count 3, on a board whose exit row is free.
class LockedAreaDoorCount : public Testing::BoardFixture {
 protected:
  // The area's break count at each countdown event, in order, so a full countdown from 3 reads
  // "2", "1", "0".
  std::vector<std::string> heard;
  MulticastEvent<const LockedArea&>::HandlerId listening = 0;

  // The effects manager and the listener are in place before the first area is built; BuildExample
  // then empties what was heard, so a test starts from nothing.
  void SetUp() override {
    Testing::BoardFixture::SetUp();
    vfx = VFX::Testing::StartVFXManager(engine);
    listening = LockedArea::OnDoorCountDown.Add(std::function<void(const LockedArea&)>(
        [this](const LockedArea& area) { heard.push_back(std::to_string(area.BreakCount())); }));
    BuildExample();
  }
  // The event is static and outlives the fixture, while the handler holds a pointer to this
  // fixture. Left in place, it would be called on a dead object by a later test.
  void TearDown() override { LockedArea::OnDoorCountDown.Remove(listening); }

  // Rows are given from the top, so blue and yellow stand at (1,1) and (2,1) over the two doors,
  // with red and green behind them. Generating the level replaces the old area, so the pointer has
  // to be fetched again.
  void BuildExample() {
    auto level = Testing::LevelFromRows({". . . .", ". R G .", ". B Y .", ". . . ."});
    level->LockedAreas = LockedAreaList{Record({{1, 1}, {2, 1}, {1, 2}, {2, 2}}, Positions{{1, 1}, {2, 1}})};
    grid().GenerateLevel(level);
    area = grid().GetLockedAreaManager()->LockedAreas().front();
    heard.clear();
  }

  // Builds the path grid anew for each question, so the answer reflects the door as it is now. The
  // path itself is not looked at.
  bool CanLeave(CellPosition cell) {
    std::vector<CellPosition> path;
    return PathFinding::Pathfinding::TryGetPath(grid().CreatePathfindingGrid(), cell, path);
  }
  std::size_t BlockedEdgeCount() { return grid().GetLockedAreaManager()->BlockedMovements()->size(); }

  // Belongs to the grid's manager and is valid until the next level is generated.
  LockedArea* area = nullptr;
  VFX::VFXManager* vfx = nullptr;
};

// Merges and strikes draw on the same count. In "sssms" the three strikes take it from 3 to 0; the
// merge after them is skipped by the manager because the count is 0, and the last strike must not
// raise an event either, so three counts are heard and not five.
TEST_F(LockedAreaDoorCount, MergesAndStrikesCountTheDoorDownUntilItOpens) {
  struct Case {
    const char* name;
    std::string events;  // m: a merge, s: a propeller strike
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"ThreeMerges", "mmm", {"2", "1", "0"}},
      {"AStrikeInBetweenMakesTwoMergesEnough", "msm", {"2", "1", "0"}},
      {"LateStrikesAndMergesDoNothing", "sssms", {"2", "1", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildExample();
    EXPECT_FALSE(CanLeave({1, 1}));
    // Counts the effects still playing, because ones that have finished may remain among those
    // found.
    auto playing = [this] {
      std::vector<engine::ParticleSystem*> found;
      for (engine::ParticleSystem* effect : VFX::Testing::EffectsOf(*vfx, VFX::VFXType::BlueDoorBreak))
        if (effect->isPlaying()) found.push_back(effect);
      return found;
    };
    RunFrames(120);  // the last case's break is over
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(grid().GetTriggerable(), area);
    // The two by two area has two fences each on the left, the right and the top, which makes six;
    // the two lower edges belong to the door.
    EXPECT_EQ(BlockedEdgeCount(), 6u + 2u);
    for (char event : c.events) {
      if (event == 'm')
        GridManager::OnMergeCarCallback.Invoke({});
      else
        area->OnTriggered(nullptr);
      // At 0 the door is hidden and the way out is open, so the number and the closed path are
      // checked while some count remains.
      if (area->BreakCount() > 0) {
        EXPECT_EQ(area->Door->BreakCountShown(), std::to_string(area->BreakCount()));
        EXPECT_FALSE(CanLeave({1, 1}));
      }
    }
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(area->BreakCount(), 0);
    EXPECT_FALSE(area->Door->gameObject().activeSelf());
    const std::vector<engine::ParticleSystem*> broken = playing();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]->transform().position(), area->Door->transform().position());
    EXPECT_FALSE(area->CanBeTriggered());
    EXPECT_EQ(grid().GetTriggerable(), nullptr);
    EXPECT_EQ(BlockedEdgeCount(), 6u) << "the fences stay";
    EXPECT_TRUE(CanLeave({1, 1}));
    EXPECT_FALSE(CanLeave({1, 2})) << "a car still stands below it";
  }
}

TEST_F(LockedAreaDoorCount, ReadingTheEdgesTwiceGivesTheSameRebuiltList) {
  const auto* first = grid().GetLockedAreaManager()->BlockedMovements();
  // Takes all three counts in one call, which opens the door, so the second read must have lost
  // the two door edges.
  area->OnMergeCars(3);
  const auto* second = grid().GetLockedAreaManager()->BlockedMovements();
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->size(), 6u);
}

// The handle is made while the object is still alive, since the raw pointer cannot tell whether
// its object has gone. Destruction waits for the end of the frame, so until Step the old object
// may still exist while the manager has already let go of it; the merge sent in between must not
// reach it.
TEST_F(LockedAreaDoorCount, ANewLevelTakesTheAreasAway) {
  engine::GameObject* areaObject = &area->gameObject();
  engine::Handle<engine::GameObject> old(areaObject);
  grid().GenerateLevel(Testing::LevelFromRows({". R ."}));
  EXPECT_TRUE(grid().GetLockedAreaManager()->LockedAreas().empty());
  EXPECT_TRUE(grid().GetLockedAreaManager()->BlockedMovements()->empty());
  EXPECT_EQ(grid().GetTriggerable(), nullptr);
  GridManager::OnMergeCarCallback.Invoke({});  // no door left to count down
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_FALSE(old) << "destroyed at the end of the frame";
}

// The gate on (0,3) closes row 3 on the merge and asks for the dead-end
// check; the three reds fenced in below it can leave only if their door,
// told of the same merge after the gate, has opened.
class LockedAreaDeadEnd : public Testing::MechanicBoardFixture {};

// With a break count of 1 the merge opens the door and the reds can leave, so no loss is reported.
// With 2 the door is still at 1 when the check runs, and exactly one loss must follow.
TEST_F(LockedAreaDeadEnd, TheCheckSeesADoorThatTheSameMergeOpened) {
  const struct {
    int breakCount;
    int losses;
  } cases[] = {{1, 0}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.breakCount);
    auto level = Testing::MechanicLevelFromRows({"#>3o G . .", ".    R R R", ". . . .", ". . . ."});
    level->LockedAreas =
        LockedAreaList{Record({{1, 2}, {2, 2}, {3, 2}}, Positions{{1, 2}, {2, 2}, {3, 2}}, ContentDirection::Down,
                              c.breakCount)};
    grid().GenerateLevel(level);
    int losses = 0;
    const auto listening = grid().OnLoseLevelCallback.Add(std::function<void(LoseReason)>([&](LoseReason reason) {
      EXPECT_EQ(reason, LoseReason::LaneBlockerDeadEnd);
      ++losses;
    }));
    // Goes through the grid instead of invoking the event directly, because the dead-end check is
    // part of what the grid does on a merge.
    grid().OnMergeCars({});
    EXPECT_EQ(losses, c.losses);
    // The handler refers to the losses counter of this pass, so it must go before the counter
    // does.
    grid().OnLoseLevelCallback.Remove(listening);
  }
}

}  // namespace
}  // namespace Velmora::Gameplay
