/*
 * Runs LevelAnalyser on small levels and checks its counts, fronts, verdicts and exact texts. The
 * cells come from short JSON texts that pass through LevelFromJson, so the tests also depend on
 * the level reader accepting them. Four tests exercise the cell analysis: car colours, keys
 * against curtain groups, the column walk, and cars that are hidden or queued. The last two cover
 * the locked-area rules alone and then the same rules as part of a whole level.
 */
#include "game/level/level_analyser.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "game/level/level_json.hpp"

namespace Velmora::LevelEditor {
namespace {

// Cells read from a small level text: one position and content object per cell.
CellList Cells(std::initializer_list<std::pair<CellPosition, std::string>> cells) {
  // The text ends in [ only before the first cell, so the loop puts a comma before each later one.
  std::string text = R"({"Cells":[)";
  for (const auto& [pos, content] : cells) {
    if (text.back() != '[') text += ",";
    text += R"({"Pos":{"X":)" + std::to_string(pos.X) + R"(,"Y":)" + std::to_string(pos.Y) + R"(},"Content":)" +
            content + "}";
  }
  // The list is copied out, and its shared pointers keep the cells alive without the LevelData
  // they came from.
  return LevelFromJson(text + "]}")->Cells;
}

const std::string kRed = R"({"Type":"Parking","CarContent":{"Color":"Red"}})";
// A parking cell without a car: it adds nothing to any count, but it does end a curtain column.
const std::string kRoad = R"({"Type":"Parking"})";
const std::string kRedWithBlueKey =
    R"({"Type":"Parking","CarContent":{"Color":"Red","Mechanics":[{"MechanicType":"Key","Color":"Blue"}]}})";
std::string Curtain(const std::string& color) { return R"({"Type":"Curtain","CurtainColor":")" + color + "\"}"; }

TEST(LevelAnalyser, CarColoursMustComeInThrees) {
  // Four cars leave an excess of 1, as 4 % 3 is 1, so 3 - 1 = 2 are missing and removing 1 would
  // also do.
  const auto four = LevelAnalyser::Analyse(Cells({{{0, 0}, kRed}, {{1, 0}, kRed}, {{2, 0}, kRed}, {{3, 0}, kRed}}));
  ASSERT_TRUE(four.has_value());
  ASSERT_EQ(four->CarMissing.size(), 1u);
  const auto& info = four->CarMissing[0];
  EXPECT_EQ(info.Total, 4);
  EXPECT_EQ(info.Excess, 1);
  EXPECT_EQ(info.Missing, 2);
  EXPECT_FALSE(four->IsValid());
  EXPECT_EQ(four->ToString(),
            "Level Analyser Result:\n"
            "Car:There are total 4 Red cars, but 2 are missing. You can add 2 more cars or remove 1 to comply with "
            "the merge rule!\n"
            "Level is not valid\n");

  // Exactly three satisfies the rule and the empty road cell does not disturb it; a valid result
  // prints no line between heading and verdict.
  const auto three = LevelAnalyser::Analyse(Cells({{{0, 0}, kRed}, {{1, 0}, kRed}, {{2, 0}, kRed}, {{3, 0}, kRoad}}));
  EXPECT_TRUE(three->IsValid());
  EXPECT_EQ(three->ToString(), "Level Analyser Result:\nLevel is valid\n");

  // A car without a colour field reads as None and is counted under that colour like any other.
  const auto none = LevelAnalyser::Analyse(Cells({{{0, 0}, R"({"Type":"Parking","CarContent":{}})"}}));
  EXPECT_EQ(none->CarMissing[0].Color, ContentColor::None);

  EXPECT_FALSE(LevelAnalyser::Analyse({}).has_value());
}

TEST(LevelAnalyser, KeysNeedExactlyOneCurtainGroupOfTheirColour) {
  // A red key and no red curtain; blue curtains without a key.
  const auto result = LevelAnalyser::Analyse(Cells({
      {{0, 0}, R"({"Type":"Parking","CarContent":{"Color":"Red","Mechanics":[{"MechanicType":"Key","Color":"Red"}]}})"},
      {{1, 0}, Curtain("Blue")},
  }));
  // Red comes first because colours with keys are listed before colours that have only curtains.
  ASSERT_EQ(result->KeyInfo.size(), 2u);
  const auto& red = result->KeyInfo[0];
  EXPECT_EQ(red.Color, ContentColor::Red);
  EXPECT_EQ(red.TotalKey, 1);
  EXPECT_EQ(red.TotalGroup, 0);
  EXPECT_FALSE(red.FrontCurtainPosition.has_value());
  const auto& blue = result->KeyInfo[1];
  EXPECT_EQ(blue.TotalKey, 0);
  EXPECT_EQ(blue.FrontCurtainPosition, CellPosition(1, 0));  // a curtain on row 0 is its own front
  EXPECT_EQ(result->ToString(),
            "Level Analyser Result:\n"
            "Car:There are total 1 Red cars, but 2 are missing. You can add 2 more cars or remove 1 to comply with "
            "the merge rule!\n"
            "CarKey:There should be one key and one group of Red curtain. You have 1 keys and 0 groups of Red "
            "curtain\n"
            "CarKey:There should be one key and one group of Blue curtain. You have 0 keys and 1 groups of Blue "
            "curtain\n"
            "Level is not valid\n");
}

TEST(LevelAnalyser, FrontCurtainIsTheLowestOfTheUnbrokenColumn) {
  // Blue above red above a road cell: both colours' front is the red curtain.
  const auto column = Cells({{{0, 2}, Curtain("Blue")}, {{0, 1}, Curtain("Red")}, {{0, 0}, kRoad}});
  // The walk starts at the blue curtain in row 2, steps to the red one in row 1 and stops there
  // because row 0 holds parking.
  EXPECT_EQ(LevelAnalyser::RecursiveGetFrontCurtain({0, 2}, column), CellPosition(0, 1));
  const auto result = LevelAnalyser::Analyse(column);
  ASSERT_EQ(result->KeyInfo.size(), 2u);
  for (const auto& info : result->KeyInfo) {
    EXPECT_EQ(info.TotalGroup, 1);
    EXPECT_EQ(info.FrontCurtainPosition, CellPosition(0, 1));
  }

  // Two separate blue columns are two groups, with no front.
  const auto two = LevelAnalyser::Analyse(Cells({{{0, 0}, Curtain("Blue")}, {{2, 0}, Curtain("Blue")}}));
  // The fronts (0,0) and (2,0) differ, so both are stored, and a front is passed on only for a
  // single group.
  EXPECT_EQ(two->KeyInfo[0].TotalGroup, 2);
  EXPECT_FALSE(two->KeyInfo[0].FrontCurtainPosition.has_value());

  // Columns that run into missing cells have no front, and count as one group together.
  const auto open = Cells({{{0, 3}, Curtain("Blue")}, {{2, 5}, Curtain("Blue")}});
  EXPECT_FALSE(LevelAnalyser::RecursiveGetFrontCurtain({0, 3}, open).has_value());
  const auto openResult = LevelAnalyser::Analyse(open);
  EXPECT_EQ(openResult->KeyInfo[0].TotalGroup, 1);
  EXPECT_FALSE(openResult->KeyInfo[0].FrontCurtainPosition.has_value());

  // The lowest row there is ends the walk without stepping below it.
  constexpr int lowest = std::numeric_limits<int>::min();
  EXPECT_EQ(LevelAnalyser::RecursiveGetFrontCurtain({0, lowest}, Cells({{{0, lowest}, Curtain("Blue")}})),
            CellPosition(0, lowest));
}

TEST(LevelAnalyser, HiddenAndQueuedCarsCountAndOnlyTheFirstKeyOfACar) {
  const auto result = LevelAnalyser::Analyse(Cells({
      {{0, 0}, R"({"Type":"Curtain","CurtainColor":"Blue","CarContent":{"Color":"Red","Mechanics":[)"
               R"({"MechanicType":"Key","Color":"Green"},{"MechanicType":"Key","Color":"Yellow"}]}})"},
      {{1, 0}, R"({"Type":"Tunnel","CarQueue":[{"Color":"Red"},)" +
                   std::string(R"({"Color":"Red","Mechanics":[{"MechanicType":"Key","Color":"Blue"}]},null]})")},
      {{2, 0}, Curtain("Green")},
      {{3, 0}, R"({"Type":"Wall"})"},
  }));
  // One red car sits under the blue curtain and two wait in the tunnel, which makes 3; the null
  // queue entry is skipped.
  ASSERT_EQ(result->CarMissing.size(), 1u);
  EXPECT_EQ(result->CarMissing[0].Total, 3);
  ASSERT_EQ(result->KeyInfo.size(), 2u);  // green and blue keys; no yellow
  EXPECT_EQ(result->KeyInfo[0].Color, ContentColor::Green);
  EXPECT_EQ(result->KeyInfo[1].Color, ContentColor::Blue);
  // The blue curtain at (0,0) and the green one at (2,0) each form one group, matching the single
  // key of their colour.
  EXPECT_TRUE(result->IsValid());
  EXPECT_EQ(result->KeyInfo[1].Message, "The Blue color key is correctly set up with 1 group of Blue curtain");
}

TEST(LevelAnalyser, LockedAreaRulesInOrder) {
  const auto area = [](std::optional<std::vector<CellPosition>> cells, std::optional<std::vector<CellPosition>> doors,
                       int breakCount) {
    LockedAreaContent content;
    content.Area = std::move(cells);
    content.Doors = std::move(doors);
    content.BreakCount = breakCount;
    return content;
  };
  const std::vector<CellPosition> cells{{1, 1}, {2, 3}};
  // Several cases break more than one rule to pin the order: the second has no cells, no doors and
  // a count of 0, yet only the missing area is reported.
  const struct {
    LockedAreaContent content;
    const char* message;
  } cases[] = {
      {area(std::nullopt, std::vector<CellPosition>{{1, 1}}, 3), "Locked area has no area defined"},
      {area(std::vector<CellPosition>{}, std::nullopt, 0), "Locked area has no area defined"},
      {area(cells, std::vector<CellPosition>{}, 0), "Locked area has no exit doors defined"},
      {area(cells, std::vector<CellPosition>{{1, 1}}, 0), "Locked area break count must be greater than 0"},
      {area(cells, std::vector<CellPosition>{{1, 1}, {4, 4}, {5, 5}}, 3),
       "The exit door (4,4) is not inside the locked area"},
  };
  for (const auto& c : cases) {
    const auto result = LevelAnalyser::AnalyseLockedArea(&c.content);
    EXPECT_EQ(result.Message, c.message);
    EXPECT_FALSE(result.IsValid);
  }
  EXPECT_EQ(LevelAnalyser::AnalyseLockedArea(nullptr).Message, "Locked area is null");
  const auto good = area(cells, std::vector<CellPosition>{{2, 3}}, 1);
  const auto result = LevelAnalyser::AnalyseLockedArea(&good);
  EXPECT_EQ(result.Message, "Good to go!");
  EXPECT_TRUE(result.IsValid);
}

TEST(LevelAnalyser, TheWholeLevelReportsEachBadLockedAreaByIndex) {
  // Three red cars keep the cells valid, so the verdict depends on the areas alone. Entry 0 is
  // good, entry 1 is null, entry 2 has a break count of 0 and entry 3 has its door at (2,0),
  // outside its only cell (2,1).
  const std::string text =
      R"({"Cells":[{"Pos":{"X":0,"Y":1},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}},)"
      R"({"Pos":{"X":1,"Y":1},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}},)"
      R"({"Pos":{"X":2,"Y":1},"Content":{"Type":"Parking","CarContent":{"Color":"Red"}}}],"LockedAreas":[)"
      R"({"Type":1,"BreakCount":2,"Area":[{"X":0,"Y":1}],"Doors":[{"X":0,"Y":1}]},null,)"
      R"({"Type":1,"BreakCount":0,"Area":[{"X":1,"Y":1}],"Doors":[{"X":1,"Y":1}]},)"
      R"({"Type":1,"Area":[{"X":2,"Y":1}],"Doors":[{"X":2,"Y":0}]}]})";
  auto level = LevelFromJson(text);
  const auto result = LevelAnalyser::AnalyseLevel(*level);
  ASSERT_TRUE(result.has_value());
  // Entry 3 leaves out BreakCount and still gets the door message, so an omitted count must read
  // as above 0.
  EXPECT_EQ(result->ToString(),
            "Level Analyser Result:\n"
            "LockedArea 1:Locked area is null\n"
            "LockedArea 2:Locked area break count must be greater than 0\n"
            "LockedArea 3:The exit door (2,0) is not inside the locked area\n"
            "Level is not valid\n");
  // Only the good entry 0 remains, which turns the verdict to valid.
  level->LockedAreas->resize(1);
  EXPECT_TRUE(LevelAnalyser::AnalyseLevel(*level)->IsValid());
  EXPECT_TRUE(LevelAnalyser::Analyse(level->Cells)->LockedAreas.empty()) << "the cells alone say nothing of areas";
}

}  // namespace
}  // namespace Velmora::LevelEditor
