#include "engine/io/prefs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/io/files.hpp"
#include "engine/json/value.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

class PrefsTest : public EngineFixture {
 protected:
  std::filesystem::path File() const { return dataFolder.path() / "prefs.json"; }
  json::Json OnDisk() {
    BackgroundWriter::Shared().Drain();
    return json::Parse(ReadFileText(File()).data);
  }
  // What a fresh run would read.
  void Restart() {
    BackgroundWriter::Shared().Drain();
    Prefs::Reload();
  }
};

}  // namespace

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossARestart) {
  Prefs::SetInt("level", 12);
  Prefs::SetInt("min", std::numeric_limits<int>::min());
  Prefs::SetFloat("volume", 0.1f);
  Prefs::SetFloat("whole", 1.0f);
  Prefs::SetString("name", "Ünïcode \"quoted\"");
  Prefs::SetString("empty", "");
  Restart();

  EXPECT_EQ(Prefs::GetInt("level"), 12);
  EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Prefs::GetFloat("whole"), 1.0f) << "a whole float stays a float";
  EXPECT_EQ(Prefs::GetString("name"), "Ünïcode \"quoted\"");
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_EQ(Prefs::GetString("empty", "default"), "");
}

TEST_F(PrefsTest, AKeyReadAsAnotherTypeOrMissingGivesTheDefault) {
  Prefs::SetInt("i", 3);
  Prefs::SetFloat("f", 2.5f);
  Prefs::SetString("s", "7");
  EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(Prefs::GetString("i", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("f", -1), -1);
  EXPECT_EQ(Prefs::GetInt("s", -1), -1);
  EXPECT_EQ(Prefs::GetInt("missing", 5), 5);
  EXPECT_FALSE(Prefs::HasKey("missing"));

  Prefs::SetString("i", "now a text");
  EXPECT_EQ(Prefs::GetInt("i", -1), -1);
  EXPECT_EQ(Prefs::GetString("i"), "now a text");
}

TEST_F(PrefsTest, EveryChangeReachesTheFileWithoutSave) {
  Prefs::SetInt("a", 1);
  EXPECT_EQ(OnDisk(), json::Parse(R"({"a":1})"));
  Prefs::SetString("b", "x");
  Prefs::DeleteKey("a");
  EXPECT_EQ(OnDisk(), json::Parse(R"({"b":"x"})"));
  Prefs::DeleteAll();
  EXPECT_EQ(OnDisk(), json::Json::object());
  EXPECT_FALSE(Prefs::HasKey("b"));

  Prefs::SetInt("c", 2);
  Prefs::Save();  // waits: the file is complete when it returns
  EXPECT_EQ(json::Parse(ReadFileText(File()).data), json::Parse(R"({"c":2})"));
}

TEST_F(PrefsTest, RefusedValuesAreLoggedAndLeaveThePrefsAlone) {
  Prefs::SetFloat("f", 1.5f);
  Prefs::SetFloat("f", std::nanf(""));
  Prefs::SetFloat("f", std::numeric_limits<float>::infinity());
  Prefs::SetString("s", std::string("\xff\xfe", 2));
  EXPECT_EQ(Prefs::GetFloat("f"), 1.5f);
  EXPECT_FALSE(Prefs::HasKey("s"));
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
  EXPECT_EQ(OnDisk(), json::Parse(R"({"f":1.5})"));
}

TEST_F(PrefsTest, ADamagedFileIsKeptAsideAndThePrefsStartEmpty) {
  struct Case {
    const char* content;
    const char* problem;
  };
  const Case cases[] = {
      {"{\"a\": 1,", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {"{\"a\": true}", "'a'"},
      {"{\"a\": 4294967296}", "'a'"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    ++n;
    ASSERT_TRUE(WriteFileAtomic(File(), c.content).Ok());
    log.Clear();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    const std::string aside = "prefs.json.damaged-" + std::to_string(n);
    EXPECT_EQ(ReadFileText(dataFolder.path() / aside).data, c.content);
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside), std::string::npos) << errors[0];
  }
  // The prefs go on working and write a sound file again.
  Prefs::SetInt("a", 1);
  EXPECT_EQ(OnDisk(), json::Parse(R"({"a":1})"));
}

TEST_F(PrefsTest, APrefsFileOfAnotherFolderIsNotMixedIn) {
  Prefs::SetInt("here", 1);
  const std::filesystem::path other = dataFolder.path() / "other";
  DataFolder::SetPath(other);
  EXPECT_FALSE(Prefs::HasKey("here"));
  Prefs::SetInt("there", 2);
  EXPECT_EQ(Prefs::FilePath(), other / "prefs.json");

  DataFolder::SetPath(dataFolder.path());
  EXPECT_EQ(Prefs::GetInt("here"), 1);
  EXPECT_FALSE(Prefs::HasKey("there"));
  EXPECT_EQ(json::Parse(ReadFileText(other / "prefs.json").data), json::Parse(R"({"there":2})"));
}
