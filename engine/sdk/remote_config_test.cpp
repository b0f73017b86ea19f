/*
 * Runs RemoteConfig against JSON files written to the fixture's data folder and named through an
 * environment variable, stepping the engine until the tasks end. The tests cover the path from
 * fetch to activation, unreadable or unset stores, scripted outcomes, and the reading of text as
 * types.
 */
#include "engine/sdk/remote_config.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/io/background_writer.hpp"
#include "engine/io/files.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using engine::sdk::FetchScript;
using engine::sdk::FetchStatus;
using engine::sdk::RemoteConfig;

class RemoteConfigTest : public EngineFixture {
 protected:
  // The configuration lives in static state that outlasts a test, so it is reset before and after
  // each one.
  void SetUp() override { RemoteConfig::Reset(); }
  void TearDown() override {
    ::unsetenv("VELMORA_REMOTE_CONFIG_FILE");
    RemoteConfig::Reset();
  }

  void UseStore(std::string_view fileText) {
    const auto file = dataFolder.path() / "remote.json";
    ASSERT_TRUE(engine::WriteFileAtomic(file, fileText).Ok());
    ::setenv("VELMORA_REMOTE_CONFIG_FILE", file.c_str(), 1);
  }
  // Lets the worker's read finish and the continuations run on the loop.
  void Settle(int frames = 2) {
    for (int i = 0; i < frames; ++i) {
      // Draining ahead of every step keeps the result from depending on how fast the worker thread
      // reads.
      engine::BackgroundWriter::Shared().Drain();
      Step();
    }
  }
};

TEST_F(RemoteConfigTest, FetchedValuesBecomeActiveOnlyWhenActivated) {
  // Three shapes of member: JSON held as text, which comes back unescaped; a nested object, which
  // comes back as its JSON text; and a bare number, which becomes the text "3".
  UseStore(R"({"level_config":"{\"loopLevel\":true}","gameplay_config":{"levelShowRating":9},"n":3})");
  // "n" is in both layers and shows the active value winning; "only_default" shows the fallback
  // surviving an activation.
  auto defaults = RemoteConfig::SetDefaultsAsync({{"n", "1"}, {"only_default", "d"}});
  auto fetch = RemoteConfig::FetchAsync(0);
  Settle();
  ASSERT_TRUE(fetch.IsCompleted());
  EXPECT_EQ(RemoteConfig::Info().LastFetchStatus, FetchStatus::Success);
  EXPECT_EQ(RemoteConfig::GetValue("n").StringValue(), "1");  // the default until activation
  auto activate = RemoteConfig::ActivateAsync();
  Settle();
  EXPECT_TRUE(activate.Result());
  EXPECT_EQ(RemoteConfig::GetValue("level_config").StringValue(), R"({"loopLevel":true})");
  EXPECT_EQ(RemoteConfig::GetValue("gameplay_config").StringValue(), R"({"levelShowRating":9})");
  EXPECT_EQ(RemoteConfig::GetValue("n").LongValue(), 3);
  EXPECT_EQ(RemoteConfig::GetValue("only_default").StringValue(), "d");
  EXPECT_EQ(RemoteConfig::GetValue("absent").StringValue(), "");
  auto again = RemoteConfig::ActivateAsync();
  Settle();
  EXPECT_FALSE(again.Result());  // nothing new fetched
}

TEST_F(RemoteConfigTest, AFetchThatCannotReadTheStoreFailsAndKeepsTheActiveValues) {
  RemoteConfig::SetValues(engine::json::Parse(R"({"k":"kept"})"));
  // The first text fails in the parser; the second is valid JSON but an array, so the separate
  // object check refuses it.
  for (const char* text : {"not json", "[1,2]"}) {
    UseStore(text);
    // SetValues has just recorded a successful fetch, so a large expiration would return early
    // without reading the file; 0 avoids that.
    auto fetch = RemoteConfig::FetchAsync(0);
    Settle();
    ASSERT_TRUE(fetch.IsCompleted()) << text;
    EXPECT_THROW(fetch.Result(), std::runtime_error) << text;
    EXPECT_EQ(RemoteConfig::Info().LastFetchStatus, FetchStatus::Failure) << text;
    EXPECT_EQ(RemoteConfig::GetValue("k").StringValue(), "kept") << text;
  }
  ::unsetenv("VELMORA_REMOTE_CONFIG_FILE");
  // Drops what the fetches above logged, so the counts below cover only the two fetches without a
  // file.
  log.Clear();
  // Two fetches are needed to show that the message is logged once per state and not once per
  // fetch.
  for (int fetchNumber = 0; fetchNumber < 2; ++fetchNumber) {
    auto unset = RemoteConfig::FetchAsync(0);
    Settle();
    EXPECT_THROW(unset.Result(), std::runtime_error);
  }
  // No values file is the shipped default: said once, and not as a warning.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info).size(), 1u);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(RemoteConfigTest, ScriptedFetchesEndLateNeverOrFail) {
  UseStore(R"({"k":"v"})");
  RemoteConfig::ScriptNextFetch({FetchScript::Outcome::Succeed, 1200});
  auto late = RemoteConfig::FetchAsync(0);
  // The scripted delay starts only after the file has been read, so the read is settled first. The
  // 1.0 s run then falls short of the 1.2 s delay, and 0.3 s more passes it.
  Settle();
  engine.RunFor(1.0);
  EXPECT_FALSE(late.IsCompleted());
  engine.RunFor(0.3);
  EXPECT_TRUE(late.IsCompleted());

  RemoteConfig::ScriptNextFetch({FetchScript::Outcome::Never});
  engine::CancellationTokenSource cancel;
  auto never = RemoteConfig::FetchAsync(0, cancel.Token());
  engine.RunFor(10);
  EXPECT_FALSE(never.IsCompleted());
  // Cancelling is the one way out of the Never outcome; the frames after it let the waiting
  // coroutine resume and throw.
  cancel.Cancel();
  Settle();
  EXPECT_THROW(never.Result(), engine::OperationCanceledException);
  EXPECT_EQ(RemoteConfig::Info().LastFetchStatus, FetchStatus::Success);  // a cancelled fetch changes nothing

  // The status is still Success from the first fetch, so the Failure checked below must come from
  // this one.
  RemoteConfig::ScriptNextFetch({FetchScript::Outcome::Fail});
  auto failed = RemoteConfig::FetchAsync(0);
  Settle();
  EXPECT_EQ(RemoteConfig::Info().LastFetchStatus, FetchStatus::Failure);
}

TEST_F(RemoteConfigTest, ValuesReadAsTheirTypesOrRefuse) {
  using engine::sdk::ConfigValue;
  using engine::sdk::ConfigValueError;
  EXPECT_EQ(ConfigValue("-42").LongValue(), -42);
  EXPECT_EQ(ConfigValue("9223372036854775807").LongValue(), INT64_MAX);
  EXPECT_DOUBLE_EQ(ConfigValue("2.5").DoubleValue(), 2.5);
  // In turn: no digits, a trailing letter, a fraction, and one more than the largest 64-bit value.
  for (const char* bad : {"", "4x", "1.5", "9223372036854775808"})
    EXPECT_THROW(ConfigValue(bad).LongValue(), ConfigValueError) << bad;
  // The parser itself accepts "nan"; the finite check is what refuses it.
  EXPECT_THROW(ConfigValue("nan").DoubleValue(), ConfigValueError);
  for (const char* yes : {"1", "TRUE", "yes", "On"}) EXPECT_TRUE(ConfigValue(yes).BooleanValue()) << yes;
  // Empty text is false as a boolean although LongValue refuses it above.
  for (const char* no : {"0", "False", "no", ""}) EXPECT_FALSE(ConfigValue(no).BooleanValue()) << no;
  EXPECT_THROW(ConfigValue("maybe").BooleanValue(), ConfigValueError);
}

}  // namespace
