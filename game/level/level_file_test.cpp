/*
 * Checks that a level read for play comes out the same from its JSON text and from its enciphered
 * file, and that an unplayable level is refused with an exact message and JSON path. Level and
 * Cell splice small level texts together, so a test spells out little more than the member it
 * breaks. ExpectRefused then puts such a text through ReadLevelFile as plain text and again
 * enciphered.
 */
#include "game/level/level_file.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "kit/data/security_extensions.hpp"

namespace {

using namespace Velmora;

// Written exactly as LevelToJson writes it, member order included and with no Name since a null is
// left out, because the test below compares whole texts.
const char* kLevel = R"({"Level":4,"Width":1,"Height":1,"Time":0,"Difficulty":"Normal",)"
                     R"("Cells":[{"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking"}}]})";

TEST(LevelFileTest, ASourceAndItsEncipheredFileReadAsTheSameLevel) {
  const auto fromSource = ReadLevelFile(engine::crypto::AsBytes(kLevel));
  const engine::crypto::Bytes file = EncryptLevel(*fromSource);
  EXPECT_EQ(file.size() % 16, 0u);
  EXPECT_EQ(ZIDeroRor::Extentions::SecurityExtensions::Decrypt(file), kLevel);
  const auto fromFile = ReadLevelFile(file);
  EXPECT_EQ(LevelToJson(*fromFile), kLevel);
  // Enciphering must be repeatable: the same level gives the same bytes again, which holds because
  // the key and IV come from the settings and are not drawn anew for a file.
  EXPECT_EQ(EncryptLevel(*fromFile), file);
}

struct Refusal {
  std::string json;
  const char* error;
  const char* path;
};

// A refused level fails alike as a source and as an enciphered file.
void ExpectRefused(const Refusal& c) {
  for (const bool enciphered : {false, true}) {
    // The text is enciphered directly, since EncryptLevel takes a LevelData and some of these
    // texts cannot be read into one.
    const engine::crypto::Bytes bytes = enciphered ? ZIDeroRor::Extentions::SecurityExtensions::Encrypt(c.json)
                                                   : engine::crypto::Bytes(c.json.begin(), c.json.end());
    try {
      ReadLevelFile(bytes);
      // Records the failure without leaving the loop, so the other form and the later cases still
      // run.
      ADD_FAILURE() << "read: " << c.json;
    } catch (const LevelFormatError& error) {
      // Both sides are C strings, so STREQ is needed to compare the text; EXPECT_EQ would compare
      // the addresses.
      EXPECT_STREQ(error.what(), c.error) << c.json;
      EXPECT_EQ(error.Path(), c.path) << c.json;
    }
  }
}

// A level of that size with these cells (JSON list members) and locked areas.
std::string Level(int width, int height, const std::string& cells, const std::string& lockedAreas = "") {
  std::string json = R"({"Width":)" + std::to_string(width) + R"(,"Height":)" + std::to_string(height) +
                     R"(,"Cells":[)" + cells + "]";
  // With no locked areas the member is left out altogether, so the level has no list instead of an
  // empty one.
  if (!lockedAreas.empty()) json += R"(,"LockedAreas":[)" + lockedAreas + "]";
  return json + "}";
}

// Cell(1, 2) gives a parking cell at X 1, Y 2. The content is pasted in unchecked, which lets a
// test pass a broken one.
std::string Cell(int x, int y, const std::string& content = R"({"Type":"Parking"})") {
  return R"({"Pos":{"X":)" + std::to_string(x) + R"(,"Y":)" + std::to_string(y) + R"(},"Content":)" + content + "}";
}

TEST(LevelFileTest, AMalformedLevelFailsWithTheReason) {
  // The first text fails in the converter, before the playable checks run. {"Level":3} also lacks
  // a width, which reads as 0, yet the expected error is about the cells: they are checked before
  // the sides. In the same way the area with neither cells nor doors is reported for its cells.
  const Refusal cases[] = {
      {R"({"Cells":[{"Pos":{"X":0,"Y":0},"Content":{"CarContent":{"Color":"Red"}}}]})",
       "[CellContentConverter] Missing cell type", "/Cells/0/Content"},
      {R"({"Level":3})", "[LevelData] The level has no cells", "/Cells"},
      {R"({"Cells":[]})", "[LevelData] The level has no cells", "/Cells"},
      {Level(2, 3, Cell(1, 2, R"({"Type":"Tunnel"})")), "[LevelData] Cell 0 at (1,2) is a tunnel without cars",
       "/Cells/0/Content/CarQueue"},
      {Level(2, 3, Cell(1, 2, R"({"Type":"Tunnel","CarQueue":[]})")),
       "[LevelData] Cell 0 at (1,2) is a tunnel without cars", "/Cells/0/Content/CarQueue"},
      {Level(1, 1, Cell(0, 0), R"({"Type":1,"Area":[]})"), "[LevelData] Locked area 0 has no cells",
       "/LockedAreas/0/Area"},
      {Level(1, 1, Cell(0, 0), R"({"Type":1,"Area":[{"X":0,"Y":0}]})"), "[LevelData] Locked area 0 has no doors",
       "/LockedAreas/0/Doors"},
  };
  for (const Refusal& c : cases) ExpectRefused(c);
}

TEST(LevelFileTest, ALevelMustFitItsBoundsAndKeepEveryPositionOnTheBoard) {
  constexpr int most = std::numeric_limits<int>::max();
  constexpr int least = std::numeric_limits<int>::min();
  // Positions count from 0, so on a 2 by 2 board 2 is the first X or Y outside. When both sides
  // are wrong the path names the width. The int extremes would expose a bounds test whose
  // arithmetic overflows.
  const Refusal cases[] = {
      {Level(0, 1, Cell(0, 0)), "[LevelData] The level is 0 by 1 cells; each side must be 1 to 100", "/Width"},
      {Level(101, 4, Cell(0, 0)), "[LevelData] The level is 101 by 4 cells; each side must be 1 to 100", "/Width"},
      {Level(4, -5, Cell(0, 0)), "[LevelData] The level is 4 by -5 cells; each side must be 1 to 100", "/Height"},
      {Level(most, most, Cell(0, 0)),
       "[LevelData] The level is 2147483647 by 2147483647 cells; each side must be 1 to 100", "/Width"},
      {Level(2, 2, Cell(0, 0) + "," + Cell(-1, 0)), "[LevelData] Cell 1 at (-1,0) is outside the 2 by 2 board",
       "/Cells/1/Pos"},
      {Level(2, 2, Cell(2, 1)), "[LevelData] Cell 0 at (2,1) is outside the 2 by 2 board", "/Cells/0/Pos"},
      {Level(2, 2, Cell(1, 2)), "[LevelData] Cell 0 at (1,2) is outside the 2 by 2 board", "/Cells/0/Pos"},
      {Level(2, 2, Cell(least, most)), "[LevelData] Cell 0 at (-2147483648,2147483647) is outside the 2 by 2 board",
       "/Cells/0/Pos"},
      {Level(2, 2, Cell(0, 0), R"({"Type":1,"Area":[{"X":0,"Y":0},{"X":5,"Y":5}],"Doors":[{"X":0,"Y":0}]})"),
       "[LevelData] Locked area 0 has the cell (5,5) outside the 2 by 2 board", "/LockedAreas/0/Area/1"},
      {Level(2, 2, Cell(0, 0), R"({"Type":1,"Area":[{"X":0,"Y":0}],"Doors":[{"X":0,"Y":-1}]})"),
       "[LevelData] Locked area 0 has the door (0,-1) outside the 2 by 2 board", "/LockedAreas/0/Doors/0"},
  };
  for (const Refusal& c : cases) ExpectRefused(c);

  // The bounds themselves are playable.
  EXPECT_EQ(ReadLevelFile(engine::crypto::AsBytes(Level(1, 1, Cell(0, 0))))->Cells.size(), 1u);
  // Two cells are enough for a 100 by 100 board: positions without a cell are allowed, and (99,99)
  // is the last one inside.
  EXPECT_EQ(ReadLevelFile(engine::crypto::AsBytes(Level(100, 100, Cell(0, 0) + "," + Cell(99, 99))))->Cells.size(),
            2u);
}

// Every car is a car to merge from the start; one that can never come out
// or never merge would leave the level unwinnable.
TEST(LevelFileTest, ACarThatCouldNeverMergeIsRefused) {
  // A colour counts as missing when it is named None, given as 0 or left out. The null queue entry
  // gets past the level reader, whose mechanic check skips a null car, and is refused by the
  // playable check.
  const Refusal cases[] = {
      {Level(1, 2, Cell(0, 1, R"({"Type":"Tunnel","CarQueue":[{"Color":"Red"},null]})") + "," + Cell(0, 0)),
       "[LevelData] Cell 0 at (0,1) is a tunnel with an empty car entry", "/Cells/0/Content/CarQueue/1"},
      {Level(1, 2, Cell(0, 1, R"({"Type":"Tunnel","CarQueue":[{"Color":"None"}]})") + "," + Cell(0, 0)),
       "[LevelData] Cell 0 at (0,1) has a car without a colour", "/Cells/0/Content/CarQueue/0"},
      {Level(1, 2, Cell(0, 1, R"({"Type":"Tunnel","Direction":"Down","CarQueue":[{}]})")),
       "[LevelData] Cell 0 at (0,1) has a car without a colour", "/Cells/0/Content/CarQueue/0"},
      {Level(1, 1, Cell(0, 0, R"({"Type":"Parking","CarContent":{"Color":0}})")),
       "[LevelData] Cell 0 at (0,0) has a car without a colour", "/Cells/0/Content/CarContent"},
      {Level(1, 1, Cell(0, 0, R"({"Type":"Curtain","CurtainColor":"Blue","CarContent":{}})")),
       "[LevelData] Cell 0 at (0,0) has a car without a colour", "/Cells/0/Content/CarContent"},
  };
  for (const Refusal& c : cases) ExpectRefused(c);
}

// A box struck on a wall had no car to show or to free: the board crashed.
TEST(LevelFileTest, AWallCarriesOnlyTheMechanicsThatNeedNoCar) {
  const auto wall = [](const std::string& mechanics) {
    return Level(1, 2, Cell(0, 0) + "," + Cell(0, 1, R"({"Type":"Wall","Mechanics":[)" + mechanics + "]}"));
  };
  // A mechanic a wall may carry. Placed before the key below, it shows that the check looks past
  // an allowed entry and reports the index of the refused one, here 1.
  const std::string gate = R"({"MechanicType":"LaneBlockerBasic","ContentDirection":"Down","BlockRange":1})";
  const Refusal cases[] = {
      {wall(R"({"MechanicType":"MysteriousBox","BreakCount":5})"),
       "[LevelData] Cell 1 at (0,1) is a wall with a MysteriousBox, which only a car can carry",
       "/Cells/1/Content/Mechanics/0"},
      {wall(gate + R"(,{"MechanicType":"Key","Color":"Red"})"),
       "[LevelData] Cell 1 at (0,1) is a wall with a Key, which only a car can carry", "/Cells/1/Content/Mechanics/1"},
      {wall(R"({"MechanicType":"Propeller"})"),
       "[LevelData] Cell 1 at (0,1) is a wall with a Propeller, which only a car can carry",
       "/Cells/1/Content/Mechanics/0"},
      {wall(R"({"MechanicType":"Chain","ChainId":1})"),
       "[LevelData] Cell 1 at (0,1) is a wall with a Chain, which only a car can carry",
       "/Cells/1/Content/Mechanics/0"},
  };
  for (const Refusal& c : cases) ExpectRefused(c);

  const auto gated = ReadLevelFile(engine::crypto::AsBytes(wall(gate)));
  EXPECT_EQ(gated->Cells.size(), 2u) << "a lane blocker is a wall's own";
}

TEST(LevelFileTest, BytesThatAreNeitherJsonNorALevelFileFailClearly) {
  EXPECT_THROW(ReadLevelFile(engine::crypto::Bytes(32, 0x7b)), LevelFormatError);  // '{' but no JSON
  try {
    // These bytes cannot start a JSON text, and 20 is no multiple of 16, so the error must come
    // from deciphering. Only its start is compared.
    ReadLevelFile(engine::crypto::Bytes(20, 1));
    ADD_FAILURE();
  } catch (const LevelFormatError& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("Cannot decipher the level file: ")) << error.what();
  }
  try {
    // A JSON text cut short must be reported as bad JSON and not as a file that fails to decipher.
    ReadLevelFile(engine::crypto::AsBytes(std::string_view(R"({"Level":)")));
    ADD_FAILURE();
  } catch (const LevelFormatError& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("Malformed JSON")) << error.what();
  }
}

}  // namespace
