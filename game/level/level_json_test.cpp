/*
 * Checks the JSON text of a level in both directions: objects built by hand are compared with the
 * exact text they must give, a text holding the known kinds must read back to itself, and
 * malformed texts must fail with an exact message and path. Playability is not tested here, so
 * levels with no cells or without a size are read without complaint. As gives a test the concrete
 * content of a cell.
 */
#include "game/level/level_json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Velmora {
namespace {

// The reference cast throws std::bad_cast when the cell holds another kind of content, so a wrong
// kind fails the test instead of being misread.
template <class T>
const T& As(const std::shared_ptr<CellData>& cell) {
  return dynamic_cast<const T&>(*cell->Content);
}

TEST(LevelJson, WritesTheCompactFormOfTheExampleLevel) {
  auto car = std::make_shared<CarContent>(
      ContentColor::Red, std::make_shared<MechanicList>(MechanicList{std::make_shared<KeyContent>(ContentColor::Blue)}));
  // The numbers are level 7, width 3, height 2 and time 0. The missing name leaves no Name in the
  // text, whereas a time of 0 is still written.
  LevelData level(std::nullopt, 7, 3, 2, 0, LevelDifficulty::Hard,
                  {std::make_shared<CellData>(1, 0, std::make_shared<ParkingContent>()),
                   std::make_shared<CellData>(1, 1, std::make_shared<ParkingContent>(car))});
  const std::string text =
      R"({"Level":7,"Width":3,"Height":2,"Time":0,"Difficulty":"Hard","Cells":[)"
      R"({"Pos":{"X":1,"Y":0},"Content":{"Type":"Parking"}},)"
      R"({"Pos":{"X":1,"Y":1},"Content":{"Type":"Parking","CarContent":{"Color":"Red","Mechanics":[)"
      R"({"MechanicType":"Key","Color":"Blue"}]}}}]})";
  // Compares the whole text, so member order and the absence of spaces count too.
  EXPECT_EQ(LevelToJson(level), text);

  const auto back = LevelFromJson(text);
  EXPECT_FALSE(back->Name.has_value());
  EXPECT_EQ(back->Difficulty, LevelDifficulty::Hard);
  EXPECT_FALSE(back->LockedAreas.has_value());
  ASSERT_EQ(back->Cells.size(), 2u);
  EXPECT_TRUE(back->Cells[0]->IsWalkable());
  std::optional<ContentColor> key;
  ASSERT_TRUE(As<ParkingContent>(back->Cells[1]).CarContent->TryGetKey(key));
  EXPECT_EQ(key, ContentColor::Blue);
}

// Every kind of cell, mechanic and map item, in the exact form a level file holds.
constexpr const char* kEveryKind =
    R"({"Name":"all","Level":1,"Width":4,"Height":3,"Time":60,"Difficulty":"SuperHard","Cells":[)"
    R"({"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"DarkBlue","Mechanics":[)"
    R"({"MechanicType":"MysteriousBox","BreakCount":2},{"MechanicType":"Rocket","Type":"Vertical"},)"
    R"({"MechanicType":"Bomb","Range":3},{"MechanicType":"Propeller"},{"MechanicType":"Magnet"},)"
    R"({"MechanicType":"MysteriousSkin"},{"MechanicType":"Chain","ChainId":4}]}}},)"
    R"({"Pos":{"X":1,"Y":0},"Content":{"Type":"Wall","Mechanics":[)"
    R"({"MechanicType":"LaneBlockerBasic","ContentDirection":"Right","BlockerState":1,"BlockRange":2},)"
    R"({"MechanicType":"LaneBlockerBreak","ContentDirection":"Up","BlockerState":0,"BlockRange":1,"BreakCount":5}]}},)"
    R"({"Pos":{"X":2,"Y":0},"Content":{"Type":"Curtain","CurtainColor":"Cyan","CarContent":{"Color":"Pink"}}},)"
    R"({"Pos":{"X":3,"Y":0},"Content":{"Type":"Tunnel","Direction":"Left","CarQueue":[{"Color":"Red","Mechanics":[]},)"
    R"({"Color":"Green"}]}},)"
    R"({"Pos":{"X":3,"Y":1},"Content":{"Type":"Wall"}}],)"
    R"("LockedAreas":[{"Type":1,"BreakCount":3,"ExitDirection":"Down","Area":[{"X":0,"Y":1},{"X":1,"Y":1}],)"
    R"("Doors":[{"X":0,"Y":1}]}]})";

TEST(LevelJson, EveryKindReadsBackToTheSameText) {
  const auto level = LevelFromJson(kEveryKind);
  // The text survives only if reading loses nothing and writing keeps the order, so a new field or
  // kind belongs in kEveryKind too.
  EXPECT_EQ(LevelToJson(*level), kEveryKind);

  const auto& car = *As<ParkingContent>(level->Cells[0]).CarContent;
  ASSERT_EQ(car.Mechanics->size(), 7u);
  std::shared_ptr<RocketContent> rocket;
  ASSERT_TRUE(car.TryGetMechanic(MechanicType::Rocket, rocket));
  EXPECT_EQ(rocket->Type, RocketType::Vertical);
  std::shared_ptr<ChainContent> chain;
  ASSERT_TRUE(car.TryGetMechanic(MechanicType::Chain, chain));
  // A chain id of 4 joins the car to a chain; the default -1, checked in the next test, does not.
  EXPECT_TRUE(chain->IsInChain());

  const auto& blocker = dynamic_cast<const LaneBlockerBasicContent&>(*(*As<WallContent>(level->Cells[1]).Mechanics)[0]);
  // The text holds the number 1 for this state; the next test gives the name Open and expects the
  // same value.
  EXPECT_EQ(blocker.BlockerState, LaneBlockerState::Open);
  EXPECT_EQ(blocker.ContentDirection, ContentDirection::Right);

  const auto& tunnel = As<TunnelContent>(level->Cells[3]);
  ASSERT_TRUE(tunnel.CarQueue.has_value());
  // An empty list and no list must stay apart: merging them would add or drop a "Mechanics":[]
  // when the level is written again.
  EXPECT_NE((*tunnel.CarQueue)[0]->Mechanics, nullptr);  // [] stays an empty list
  EXPECT_TRUE((*tunnel.CarQueue)[0]->Mechanics->empty());
  EXPECT_EQ((*tunnel.CarQueue)[1]->Mechanics, nullptr);  // absent stays null
  EXPECT_EQ(As<WallContent>(level->Cells[4]).Mechanics, nullptr);
}

TEST(LevelJson, ReadsNamesOrNumbersAndKeepsDefaultsForMissingOrNullMembers) {
  // Here 2 stands for SuperHard, cell type 0 for Parking, colour 9 for DarkBlue and mechanic 8 for
  // Chain, while BlockerState comes by name although it is written as a number. Extra is no member
  // of a level and is ignored.
  const auto level = LevelFromJson(
      R"({"Difficulty":2,"Extra":{"ignored":true},"Cells":[)"
      R"({"Pos":{"X":0,"Y":0},"Content":{"Type":0,"CarContent":{"Color":9,"Mechanics":[{"MechanicType":8},)"
      R"({"MechanicType":"LaneBlockerBasic","BlockerState":"Open"}]}}},)"
      R"({"Pos":{"X":1,"Y":0},"Content":{"Type":"Tunnel"}},)"
      R"({"Pos":{"X":2,"Y":0},"Content":{"Type":"Curtain","CurtainColor":null}}],)"
      R"("LockedAreas":[{"Type":"LockedArea","BreakCount":null},null]})");
  EXPECT_EQ(level->Difficulty, LevelDifficulty::SuperHard);
  EXPECT_EQ(level->Width, 0);

  const auto& car = *As<ParkingContent>(level->Cells[0]).CarContent;
  EXPECT_EQ(car.Color, ContentColor::DarkBlue);
  std::shared_ptr<ChainContent> chain;
  ASSERT_TRUE(car.TryGetMechanic(MechanicType::Chain, chain));
  // No ChainId was given, so the record's own default remains.
  EXPECT_EQ(chain->ChainId, -1);
  EXPECT_FALSE(chain->IsInChain());
  std::shared_ptr<LaneBlockerBasicContent> blocker;
  ASSERT_TRUE(car.TryGetMechanic(MechanicType::LaneBlockerBasic, blocker));
  EXPECT_EQ(blocker->BlockerState, LaneBlockerState::Open);

  EXPECT_FALSE(As<TunnelContent>(level->Cells[1]).CarQueue.has_value());
  // A null colour counts as not given and leaves the default None.
  EXPECT_EQ(As<CurtainContent>(level->Cells[2]).CurtainColor, ContentColor::None);

  ASSERT_TRUE(level->LockedAreas.has_value());
  ASSERT_EQ(level->LockedAreas->size(), 2u);
  const auto& area = *(*level->LockedAreas)[0];
  // The null BreakCount leaves the default of 3 in place.
  EXPECT_EQ(area.BreakCount, 3);
  EXPECT_FALSE(area.Area.has_value());
  EXPECT_FALSE(area.Doors.has_value());
  EXPECT_EQ((*level->LockedAreas)[1], nullptr);  // the board skips a missing area with its own error

  // Reading accepts a level without cells; CheckPlayable refuses it before play.
  EXPECT_TRUE(LevelFromJson("{}")->Cells.empty());
}

// Wraps one content into a level, so the expected paths begin with /Cells/0/Content.
std::string OneCell(const std::string& content) {
  return R"({"Cells":[{"Pos":{"X":0,"Y":0},"Content":)" + content + "}]}";
}

TEST(LevelJson, MalformedLevelsFailAsAWholeWithAClearText) {
  // A number with a known name is reported by that name, so mechanic 0 and "None" give the same
  // text, while 11 has no name and stays a number. A wrong string in a plain field is described by
  // its length, 7 characters for Magenta, and not quoted. The root's path is the empty string
  // although the message prints it as /.
  const struct {
    std::string text;
    std::string message;
    std::string path;
  } cases[] = {
      {OneCell(R"({"Type":"Bridge"})"), "[CellContentConverter] Unknown cell type: Bridge", "/Cells/0/Content"},
      {OneCell(R"({"Type":7})"), "[CellContentConverter] Unknown cell type: 7", "/Cells/0/Content"},
      {OneCell(R"({"CarContent":{"Color":"Red"}})"), "[CellContentConverter] Missing cell type", "/Cells/0/Content"},
      {OneCell(R"({"Type":"Wall","Mechanics":[{"MechanicType":11}]})"),
       "[MechanicContentConverter] Unknown mechanic type: 11", "/Cells/0/Content/Mechanics/0"},
      {OneCell(R"({"Type":"Wall","Mechanics":[{"MechanicType":"None"}]})"),
       "[MechanicContentConverter] Unknown mechanic type: None", "/Cells/0/Content/Mechanics/0"},
      {OneCell(R"({"Type":"Wall","Mechanics":[{"MechanicType":0}]})"),
       "[MechanicContentConverter] Unknown mechanic type: None", "/Cells/0/Content/Mechanics/0"},
      {OneCell(R"({"Type":"Wall","Mechanics":[{"BreakCount":1}]})"), "[MechanicContentConverter] Missing mechanic type",
       "/Cells/0/Content/Mechanics/0"},
      {R"({"LockedAreas":[{"Type":0}]})", "[MapItem Converter] Unknown map item type: None", "/LockedAreas/0"},
      {R"({"LockedAreas":[{"Type":2}]})", "[MapItem Converter] Unknown map item type: 2", "/LockedAreas/0"},
      {R"({"LockedAreas":[{"BreakCount":2}]})", "[MapItem Converter] Missing map item type", "/LockedAreas/0"},
      {OneCell("5"), "Expected a cell content object at /Cells/0/Content, found number 5", "/Cells/0/Content"},
      {OneCell("null"), "[LevelData] Cell 0 at (0,0) has no content", "/Cells/0/Content"},
      {R"({"Cells":[null]})", "[LevelData] Cell 0 is null", "/Cells/0"},
      {OneCell(R"({"Type":"Parking","CarContent":{"Color":"Red","Mechanics":[null]}})"),
       "[LevelData] Cell 0 at (0,0) has an empty mechanic entry", "/Cells/0/Content/CarContent/Mechanics/0"},
      {R"({"Width":"3"})", "Expected an integer at /Width, found a string of 1 characters", "/Width"},
      {R"({"Difficulty":3})", "Expected a value of LevelDifficulty at /Difficulty, found number 3", "/Difficulty"},
      {R"({"Cells":{}})", "Expected an array at /Cells, found an object", "/Cells"},
      {OneCell(R"({"Type":"Parking","CarContent":{"Color":"Magenta"}})"),
       "Expected a name of ContentColor at /Cells/0/Content/CarContent/Color, found a string of 7 characters",
       "/Cells/0/Content/CarContent/Color"},
      {"[]", "Expected an object at /, found an array", ""},
  };
  for (const auto& c : cases) {
    // Adds the level text to any failure reported in this round of the loop.
    SCOPED_TRACE(c.text);
    try {
      LevelFromJson(c.text);
      ADD_FAILURE() << "read did not fail";
    } catch (const LevelFormatError& error) {
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.Path(), c.path);
    }
  }
  try {
    LevelFromJson(R"({"Level":)");
    ADD_FAILURE() << "read did not fail";
  } catch (const LevelFormatError& error) {
    // Searching with rfind from position 0 can match only at the start, so this tests the prefix
    // and leaves the parser's own details open.
    EXPECT_EQ(std::string(error.what()).rfind("Malformed JSON", 0), 0u) << error.what();
  }
}

}  // namespace
}  // namespace Velmora
