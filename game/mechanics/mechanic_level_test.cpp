// Levels with mechanics: read as the level file format says, built onto the
// board with each mechanic in place, and refused with a clear error when a
// mechanic record is damaged.

#include <gtest/gtest.h>

#include "game/level/level_analyser.hpp"
#include "game/level/level_json.hpp"
#include "game/mechanics/key.hpp"
#include "game/mechanics/mechanics_test_support.hpp"
#include "game/mechanics/propeller.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

// Row 1: a curtain hiding a boxed car; row 0: a car with a key and a
// propeller, and a wall with both lane blockers.
std::string LevelText(const std::string& carMechanics) {
  // The fragment goes in as raw JSON for the red car's Mechanics, so a case can damage that one
  // value while the rest of the level stays well formed. Types appear as names and as numbers, so
  // both spellings are read.
  return R"({"Width": 3, "Height": 2, "Cells": [
    {"Pos": {"X": 0, "Y": 0}, "Content": {"Type": "Parking", "CarContent": {"Color": "Red", "Mechanics": )" +
         carMechanics + R"(}}},
    {"Pos": {"X": 1, "Y": 0}, "Content": {"Type": "Wall", "Mechanics": [
      {"MechanicType": "LaneBlockerBasic", "ContentDirection": "Right", "BlockerState": 0, "BlockRange": 1},
      {"MechanicType": 10, "ContentDirection": "Left", "BlockerState": 1, "BlockRange": 1, "BreakCount": 2}]}},
    {"Pos": {"X": 2, "Y": 0}, "Content": {"Type": "Parking"}},
    {"Pos": {"X": 0, "Y": 1}, "Content": {"Type": "Curtain", "CurtainColor": "Green",
      "CarContent": {"Color": "Red", "Mechanics": [{"MechanicType": "MysteriousBox", "BreakCount": 2}]}}},
    {"Pos": {"X": 1, "Y": 1}, "Content": {"Type": "Parking", "CarContent": {"Color": "Red"}}},
    {"Pos": {"X": 2, "Y": 1}, "Content": {"Type": "Parking"}}]})";
}

// The propeller is given by its number, 5, and needs no other field.
const char* kGoodCarMechanics = R"([{"MechanicType": "Key", "Color": "Green"}, {"MechanicType": 5}])";

class MechanicLevelTest : public MechanicBoardFixture {};

TEST_F(MechanicLevelTest, EveryMechanicIsReadCheckedAndBuilt) {
  const auto level = LevelFromJson(LevelText(kGoodCarMechanics));
  const auto analysis = LevelEditor::LevelAnalyser::Analyse(level->Cells);
  // Stops the test when no analysis came back, since the next line dereferences it.
  ASSERT_TRUE(analysis);
  EXPECT_TRUE(analysis->IsValid()) << analysis->ToString();
  // Compares written text with written text, so spacing, or a type given by number in the input,
  // cannot cause a difference.
  EXPECT_EQ(LevelToJson(*LevelFromJson(LevelToJson(*level))), LevelToJson(*level));

  grid().GenerateLevel(level);
  EXPECT_EQ(MechanicAt<Key>(0, 0, MechanicType::Key)->KeyColor(), ContentColor::Green);
  EXPECT_NE(MechanicAt<Propeller>(0, 0, MechanicType::Propeller), nullptr);
  // The box belongs to the car behind the curtain and is in place while the curtain is still
  // closed.
  EXPECT_EQ(MechanicAt<MysteriousBox>(0, 1, MechanicType::MysteriousBox)->BreakCount(), 2);
  EXPECT_EQ(MechanicAt<LaneBlockerBasic>(1, 0, MechanicType::LaneBlockerBasic)->BlockerState(),
            LaneBlockerState::Close);
  EXPECT_EQ(MechanicAt<LaneBlockerBreak>(1, 0, MechanicType::LaneBlockerBreak)->BreakCount(), 2);
  // The top row prints first, so y = 1 leads. "~gR*2" is a green curtain over a red car in a box
  // of two parts. The wall lists both blockers: ">1x" closes one cell to the right, and "<1o:2" is
  // open to the left with a break count of 2.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"~gR*2     R         .", "R+g@      #>1x<1o:2 ."}));
}

struct DamagedCase {
  const char* name;
  const char* mechanics;
  const char* error;  // a part of the message
};

// The cases end at reading the text, so no board fixture is needed.
class DamagedMechanicTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedMechanicTest, IsRefusedWithAClearError) {
  try {
    // A level read without an exception reaches FAIL, and an exception of another class passes the
    // catch and fails the test too.
    LevelFromJson(LevelText(GetParam().mechanics));
    FAIL() << "the level was read";
  } catch (const LevelFormatError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().error), std::string::npos) << error.what();
  }
}

// The records damage the type (unknown, None, absent), the entry itself (null, a bare number) or a
// field's value. The lambda makes each case's name the test's suffix, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedMechanicTest,
    ::testing::Values(DamagedCase{"UnknownType", R"([{"MechanicType": 11}])", "Unknown mechanic type: 11"},
                      DamagedCase{"TypeNone", R"([{"MechanicType": "None"}])", "Unknown mechanic type: None"},
                      DamagedCase{"NoType", R"([{"Color": "Green"}])", "Missing mechanic type"},
                      DamagedCase{"NullEntry", R"([null])", "empty mechanic entry"},
                      DamagedCase{"NotAnObject", R"([7])", "mechanic"},
                      DamagedCase{"CountNotANumber", R"([{"MechanicType": "MysteriousBox", "BreakCount": "two"}])",
                                  "BreakCount"},
                      DamagedCase{"UnknownColour", R"([{"MechanicType": "Key", "Color": "Mauve"}])", "ContentColor"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Gameplay::Testing
