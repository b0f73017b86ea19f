#include "game/level/level_file.hpp"

#include <gtest/gtest.h>

#include "kit/data/security_extensions.hpp"

namespace {

using namespace Velmora;


const char* kLevel = R"({"Level":4,"Width":1,"Height":1,"Time":0,"Difficulty":"Normal",)"
                     R"("Cells":[{"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking"}}]})";

TEST(LevelFileTest, ASourceAndItsEncipheredFileReadAsTheSameLevel) {
  const auto fromSource = ReadLevelFile(engine::crypto::AsBytes(kLevel));
  const engine::crypto::Bytes file = EncryptLevel(*fromSource);
  EXPECT_EQ(file.size() % 16, 0u);
  EXPECT_EQ(ZIDeroRor::Extentions::SecurityExtensions::Decrypt(file), kLevel);
  const auto fromFile = ReadLevelFile(file);
  EXPECT_EQ(LevelToJson(*fromFile), kLevel);
  EXPECT_EQ(EncryptLevel(*fromFile), file);
}

TEST(LevelFileTest, AMalformedLevelFailsWithTheReason) {
  struct Case {
    std::string json;
    const char* error;
    const char* path;
  };
  const Case cases[] = {
      {R"({"Cells":[{"Pos":{"X":0,"Y":0},"Content":{"CarContent":{"Color":"Red"}}}]})",
       "[CellContentConverter] Missing cell type", "/Cells/0/Content"},
      {R"({"Level":3})", "[LevelData] The level has no cells", "/Cells"},
      {R"({"Cells":[]})", "[LevelData] The level has no cells", "/Cells"},
      {R"({"Cells":[{"Pos":{"X":1,"Y":2},"Content":{"Type":"Tunnel"}}]})",
       "[LevelData] Cell 0 at (1,2) is a tunnel without cars", "/Cells/0/Content/CarQueue"},
      {R"({"Cells":[{"Pos":{"X":1,"Y":2},"Content":{"Type":"Tunnel","CarQueue":[]}}]})",
       "[LevelData] Cell 0 at (1,2) is a tunnel without cars", "/Cells/0/Content/CarQueue"},
      {R"({"Cells":[{"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking"}}],"LockedAreas":[{"Type":1,"Area":[]}]})",
       "[LevelData] Locked area 0 has no cells", "/LockedAreas/0/Area"},
      {R"({"Cells":[{"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking"}}],)"
       R"("LockedAreas":[{"Type":1,"Area":[{"X":0,"Y":0}]}]})",
       "[LevelData] Locked area 0 has no doors", "/LockedAreas/0/Doors"},
  };
  for (const Case& c : cases) {
    for (const bool enciphered : {false, true}) {
      const engine::crypto::Bytes bytes = enciphered ? ZIDeroRor::Extentions::SecurityExtensions::Encrypt(c.json)
                                             : engine::crypto::Bytes(c.json.begin(), c.json.end());
      try {
        ReadLevelFile(bytes);
        ADD_FAILURE() << "read: " << c.json;
      } catch (const LevelFormatError& error) {
        EXPECT_STREQ(error.what(), c.error) << c.json;
        EXPECT_EQ(error.Path(), c.path) << c.json;
      }
    }
  }
}

TEST(LevelFileTest, BytesThatAreNeitherJsonNorALevelFileFailClearly) {
  EXPECT_THROW(ReadLevelFile(engine::crypto::Bytes(32, 0x7b)), LevelFormatError);  // '{' but no JSON
  try {
    ReadLevelFile(engine::crypto::Bytes(20, 1));
    ADD_FAILURE();
  } catch (const LevelFormatError& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("Cannot decipher the level file: ")) << error.what();
  }
  try {
    ReadLevelFile(engine::crypto::AsBytes(std::string_view(R"({"Level":)")));
    ADD_FAILURE();
  } catch (const LevelFormatError& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("Malformed JSON")) << error.what();
  }
}

}  // namespace
