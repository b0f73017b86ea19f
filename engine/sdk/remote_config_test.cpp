#include "engine/sdk/remote_config.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/io/background_writer.hpp"
#include "engine/io/files.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class RemoteConfigTest : public EngineFixture {
 protected:
  void SetUp() override { engine::sdk::RemoteConfig::Reset(); }
  void TearDown() override {
    ::unsetenv("VELMORA_REMOTE_CONFIG_FILE");
    engine::sdk::RemoteConfig::Reset();
  }

  // Lets the worker's read finish and its completion run on the loop.
  void Settle() {
    engine::BackgroundWriter::Shared().Drain();
    Step();
  }

  bool Fetch(std::string_view fileText) {
    const auto file = dataFolder.path() / "remote.json";
    EXPECT_TRUE(engine::WriteFileAtomic(file, fileText).Ok());
    ::setenv("VELMORA_REMOTE_CONFIG_FILE", file.c_str(), 1);
    auto task = engine::sdk::RemoteConfig::FetchAsync();
    Settle();
    return task.Result();
  }
};

TEST_F(RemoteConfigTest, TextMembersAreValuesAndOtherMembersTheirJson) {
  auto fetched = engine::sdk::RemoteConfig::WhenFetched();
  EXPECT_FALSE(fetched.IsCompleted());
  EXPECT_TRUE(Fetch(R"({"level_config":"{\"loopLevel\":true}","gameplay_config":{"levelShowRating":9},"n":3})"));
  EXPECT_TRUE(fetched.IsCompleted());
  EXPECT_TRUE(engine::sdk::RemoteConfig::IsFetched());
  EXPECT_EQ(engine::sdk::RemoteConfig::GetValue("level_config"), R"({"loopLevel":true})");
  EXPECT_EQ(engine::sdk::RemoteConfig::GetValue("gameplay_config"), R"({"levelShowRating":9})");
  EXPECT_EQ(engine::sdk::RemoteConfig::GetValue("n"), "3");
  EXPECT_EQ(engine::sdk::RemoteConfig::GetValue("absent"), std::nullopt);
}

TEST_F(RemoteConfigTest, ABadFileStillCompletesTheFetchWithNoValues) {
  struct Case {
    const char* text;
    const char* logged;
  };
  for (const Case& c : {Case{"not json", "is not valid JSON"}, Case{"[1,2]", "is not a JSON object"}}) {
    engine::sdk::RemoteConfig::Reset();
    EXPECT_FALSE(Fetch(c.text)) << c.text;
    EXPECT_TRUE(engine::sdk::RemoteConfig::IsFetched());
    EXPECT_TRUE(engine::sdk::RemoteConfig::Keys().empty());
    EXPECT_TRUE(log.ContainsPart(c.logged)) << c.text;
  }
}

TEST_F(RemoteConfigTest, NoSettingOrNoFileGivesAnEmptyFetch) {
  auto task = engine::sdk::RemoteConfig::FetchAsync();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.Result());
  EXPECT_TRUE(engine::sdk::RemoteConfig::IsFetched());

  engine::sdk::RemoteConfig::Reset();
  ::setenv("VELMORA_REMOTE_CONFIG_FILE", (dataFolder.path() / "missing.json").c_str(), 1);
  auto missing = engine::sdk::RemoteConfig::FetchAsync();
  Settle();
  EXPECT_FALSE(missing.Result());
  EXPECT_TRUE(log.ContainsPart("cannot read the values file"));
}

}  // namespace
