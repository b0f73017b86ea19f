/*
 * Checks how remote values reach config objects, through the loader, the default-giving reader and
 * the level download that waits for the fetch. Tests of single passes set the values directly and
 * call GetValues; start-up tests write a store file, run the dependency check and step frames
 * until the background cycle ends. The services keep static state, so the fixture resets it around
 * each test. Most checks compare the whole config after a pass and search the log for what was
 * refused.
 */
#include "kit/services/qd_remote_config.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/io/assets_folder.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/config_resource.hpp"
#include "engine/io/files.hpp"
#include "engine/json/json.hpp"
#include "engine/sdk/analytics.hpp"
#include "engine/sdk/remote_config.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/ads_config.hpp"
#include "kit/services/analytics_service_initializer.hpp"
#include "kit/services/global_leader_board_config.hpp"
#include "kit/services/qd_cloud_data_manager.hpp"
#include "kit/services/qd_cloud_level_config.hpp"
#include "kit/services/remote_config_manager.hpp"
#include "kit/services/shop_free_pack.hpp"
#include "kit/services/shop_package_remote_config.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/outside_values.hpp"

namespace {

using engine::sdk::FetchScript;
using engine::sdk::RemoteConfig;
using ZIDeroRor::Offers::OfferRemoteConfigPacks;

// A config with a list, a number and a flag: what the remote values overwrite.
struct SampleConfig {
  // These defaults are the authored values the tests expect back when a member is absent or
  // refused.
  int Count = 5;
  bool Active = true;
  std::vector<int> Steps{1, 5, 10};
  // Eight characters long, which is the length the wrong-type case expects in its log line.
  std::string Name = "authored";
};
// Names the members that the JSON utility reads and writes, so the JSON member names in the tests
// must match them exactly.
VELMORA_FIELDS(SampleConfig, Count, Active, Steps, Name)

class RemoteConfigServicesTest : public EngineFixture {
 protected:
  // The values, the dependency status and the completion event are static: without the resets a
  // test would start from what the one before it left.
  void SetUp() override {
    RemoteConfig::Reset();
    engine::sdk::Analytics::Reset();
    AnalyticsServiceInitializer::Reset();
    QDRemoteConfig::OnCompleteFetchData.Clear();
    RemoteConfigManager::ResetDefaults();
  }
  void TearDown() override {
    ::unsetenv("VELMORA_REMOTE_CONFIG_FILE");
    RemoteConfig::Reset();
    AnalyticsServiceInitializer::Reset();
    // Tests add handlers that capture local counters by reference; they have to go before another
    // test raises the event.
    QDRemoteConfig::OnCompleteFetchData.Clear();
  }
  // Sets the values directly, with no fetch or activation, so the next pass sees them at once.
  static void SetRemote(const char* json) { RemoteConfig::SetValues(engine::json::Parse(json)); }
  // Puts the values in a file that a fetch reads through the environment variable. Nothing is
  // active until a cycle has fetched and activated it, so call this before Init.
  void UseStore(std::string_view text) {
    const auto file = dataFolder.path() / "remote.json";
    ASSERT_TRUE(engine::WriteFileAtomic(file, text).Ok());
    ::setenv("VELMORA_REMOTE_CONFIG_FILE", file.c_str(), 1);
  }
  // Run before a loader starts, this makes the status known, so OnInited calls Init directly
  // instead of waiting for the callback.
  void CheckDependencies() {
    auto check = AnalyticsServiceInitializer::Init();
    Step();
    ASSERT_TRUE(check.IsCompleted());
  }
  // Drains the background writer before each frame, so that work queued there is done when the
  // frame runs. Start-up takes several waits in a row, hence several frames.
  void Settle(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      engine::BackgroundWriter::Shared().Drain();
      Step();
    }
  }
  // Each loader gets its own game object, which a test destroys before it makes the next loader.
  QDRemoteConfig* NewLoader() { return engine::GameObject::Create("Remote")->AddComponent<QDRemoteConfig>(); }
};

TEST_F(RemoteConfigServicesTest, APassChangesOnlyPresentMembersAndSkipsAnInvalidKey) {
  struct Case {
    const char* name;
    const char* value;
    SampleConfig expected;
    const char* logged;  // a part of the error logged; null: none
  };
  // Expected configs are the defaults with the readable members replaced: {"Count":9} gives 9 and
  // leaves the flag, list and name. A list is not merged, so [2] replaces {1, 5, 10} entirely. In
  // the wrong-type case Count becomes 7 although Name is refused. Cut-off JSON fails as a whole,
  // and the empty text is skipped without an error.
  const Case cases[] = {
      {"some members", R"({"Count":9})", {9, true, {1, 5, 10}, "authored"}, nullptr},
      {"a list replaced whole", R"({"Steps":[2]})", {5, true, {2}, "authored"}, nullptr},
      {"unknown members ignored", R"({"Nope":1,"Active":false})", {5, false, {1, 5, 10}, "authored"}, nullptr},
      {"a wrong type keeps that member, the rest applies", R"({"Count":7,"Name":3})", {7, true, {1, 5, 10}, "authored"},
       "[Config] game_config /Name: Expected a string at /Name, found number 3; kept a text of 8 characters"},
      {"not JSON: nothing applies", R"({"Count":)", {5, true, {1, 5, 10}, "authored"},
       "Error Remote config for key game_config: "},
      {"empty", "", {5, true, {1, 5, 10}, "authored"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is shared by the cases, so an error from an earlier one would satisfy or break the
    // checks below.
    log.Clear();
    SampleConfig first;
    SampleConfig next;
    engine::json::Json values = engine::json::Json::object();
    // Stored as a string that itself contains JSON: the service hands out the text and the target
    // parses it. This is how broken JSON can sit inside a valid set of values.
    values["game_config"] = c.value;
    values["level_config"] = R"({"Count":1})";
    RemoteConfig::SetValues(values);
    QDRemoteConfig* loader = NewLoader();
    loader->SetTarget("level_config", &next);
    loader->SetTarget("game_config", &first);
    loader->GetValues();
    // Compared as JSON text, which covers the four listed fields at once.
    EXPECT_EQ(engine::json::utility::ToJson(first), engine::json::utility::ToJson(c.expected));
    EXPECT_EQ(next.Count, 1);  // the next key still applies
    if (c.logged) {
      EXPECT_TRUE(log.ContainsPart(c.logged));
    } else {
      EXPECT_FALSE(log.ContainsPart("[Config] game_config"));
      EXPECT_FALSE(log.ContainsPart("Error Remote config for key game_config"));
    }
    // The loader holds raw pointers to first and next, so it is destroyed before they leave scope.
    engine::DestroyImmediate(&loader->gameObject());
  }
}

TEST_F(RemoteConfigServicesTest, OfferConfigsNeedAKnownTypeAndNullChangesNothing) {
  struct Case {
    const char* value;
    const char* logged;  // nullptr: no error
    std::size_t offers;
  };
  // The list holds one offer in each case, so the size alone does not tell a replaced list from a
  // kept one; the package id does. An element without a known type refuses the whole list, and the
  // authored offer stays.
  const Case cases[] = {
      {"null", nullptr, 1},
      {R"({"Offers":[{"$type":"OfferConfig","PackageId":"remote","Rewards":[{"Type":1,"Amount":50}]}]})", nullptr, 1},
      {R"({"Offers":[{"PackageId":"x"}]})", "Missing $type field.", 1},
      {R"({"Offers":[{"$type":"std::filesystem::path","PackageId":"x"}]})", "Unknown type: std::filesystem::path", 1},
      {R"({"Offers":[{"$type":"","PackageId":"x"}]})", "Unknown type: ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    log.Clear();
    OfferRemoteConfigPacks offers;
    // An authored offer is put in first, so that a refused or null value has something to keep.
    offers.Offers.push_back(std::make_shared<ZIDeroRor::Offers::OfferConfig>());
    offers.Offers[0]->PackageId = "authored";
    SampleConfig after;
    engine::json::Json values = engine::json::Json::object();
    values["offer_config"] = c.value;
    values["lives_config"] = R"({"Count":2})";
    RemoteConfig::SetValues(values);
    QDRemoteConfig* loader = NewLoader();
    loader->SetTarget("offer_config", &offers);
    loader->SetTarget("lives_config", &after);
    loader->GetValues();
    ASSERT_EQ(offers.Offers.size(), c.offers);
    // Derived from the text: the one value that contains "remote" is the one that should apply.
    const bool applied = std::string_view(c.value).find("remote") != std::string_view::npos;
    EXPECT_EQ(offers.Offers[0]->PackageId, applied ? "remote" : "authored");
    if (applied) {
      // The number 1 in the JSON reads as ItemType::Coin, so the reward is 50 coins.
      EXPECT_EQ(offers.Offers[0]->Rewards, (std::vector<ZIDeroRor::Data::Item>{{ZIDeroRor::Data::ItemType::Coin, 50}}));
    }
    if (c.logged) {
      EXPECT_TRUE(log.ContainsPart(std::string("[Config] offer_config /Offers: ") + c.logged)) << "the list is kept";
    } else {
      EXPECT_FALSE(log.ContainsPart("offer_config /"));
    }
    // The key beside the offers applies in each case, also after a refused list.
    EXPECT_EQ(after.Count, 2);
    engine::DestroyImmediate(&loader->gameObject());
  }
}

// The kit's keys over their shipped configs: a hostile member is logged by
// key and path and keeps the shipped value, the rest of the value applies.
// An offer element starts from an offer's defaults, as a member it leaves
// out would.
TEST_F(RemoteConfigServicesTest, HostileValuesOfTheKitsKeysKeepTheShippedOnes) {
  const auto list = outside_values::ListText;
  const std::string offer = R"({"$type":"OfferConfig","PackageId":"RemoveAdsBundle")";
  // A text of 257 characters that the ShareKey member refuses. Its first 16 are searched for in
  // the log at the end of each case.
  const std::string secret(257, 's');
  // A case gives the key, its value, the paths that must be logged and, optionally, one path with
  // the JSON it must hold afterwards. In the first, 2147483647 is refused and logged while
  // win_count_show_ad becomes 3. Limits differ by member: -1 is accepted for win_count_show_ad but
  // refused for ad_start_at_level, and -2 is refused for both counts. Some rules span members:
  // RewardAmount 20 with ResetMinutes 0 refuses the pair, while 0 with 30 reads.
  const outside_values::RemoteCase cases[] = {
      {"ad_config", R"({"ad_start_at_level":2147483647,"win_count_show_ad":3})", {"/ad_start_at_level"},
       "/win_count_show_ad", "3"},
      {"ad_config", R"({"ad_start_at_level":-1})", {"/ad_start_at_level"}},
      {"ad_config", R"({"win_count_show_ad":-1})", {}, "/win_count_show_ad", "-1"},  // never on the win flow
      {"ad_config", R"({"lose_count_show_ad":-2147483648,"win_count_show_ad":-2})",
       {"/lose_count_show_ad", "/win_count_show_ad"}},
      {"ad_config", R"({"interstitialTimeInterval":1e308,"time_in_background_can_show_ad":"30"})",
       {"/interstitialTimeInterval", "/time_in_background_can_show_ad"}},
      {"ad_config", R"({"break_ads_start_at_level":9223372036854775807})", {"/break_ads_start_at_level"}},
      {"ad_config", R"({"win_levels_force_show_ad":)" + list(1001, "5") + "}", {"/win_levels_force_show_ad"}},
      {"shop_free_pack_config", R"({"Config":{"RewardAmount":20,"ResetMinutes":0}})", {"/Config"}},
      {"shop_free_pack_config", R"({"Config":{"RewardAmount":-50,"ResetMinutes":-10}})",
       {"/Config/RewardAmount", "/Config/ResetMinutes"}},
      {"package_config", R"({"ShopFreePack":{"RewardAmount":50,"ResetMinutes":0}})", {"/ShopFreePack"}},
      {"package_config", R"({"ShopFreePack":{"RewardAmount":0,"ResetMinutes":30}})", {}, "/ShopFreePack/ResetMinutes",
       "30"},  // overrides nothing, but reads
      {"offer_config", R"({"Offers":[)" + offer + R"(,"LevelUnlock":-5,"VisibleDurationInMinutes":1e308,"Type":1000}]})",
       {"/Offers/0/LevelUnlock", "/Offers/0/VisibleDurationInMinutes", "/Offers/0/Type"}, "/Offers/0/LevelUnlock", "0"},
      {"offer_config", R"({"Offers":[)" + offer + R"(,"Rewards":)" + list(31, R"({"Type":1,"Amount":1})") + "}]}",
       {"/Offers/0/Rewards"}, "/Offers/0/Rewards", "[]"},
      {"offer_config", R"({"Offers":[{"$type":"OfferConfig","PackageId":")" + std::string(65, 'p') + R"("}]})",
       {"/Offers/0/PackageId"}, "/Offers/0/PackageId", R"("")"},
      {"offer_config", R"({"Offers":)" + list(101, offer + "}") + "}", {"/Offers"}},
      {"cloud_level_config", R"({"LevelConfigFileChecksum":")" + std::string(33, 'f') + R"(","LevelConfigFileURL":"abc"})",
       {"/LevelConfigFileChecksum"}, "/LevelConfigFileURL", R"("abc")"},
      {"cloud_level_config", R"({"LevelDataPath":")" + std::string(257, 'd') + R"(","LevelConfigKey":[]})",
       {"/LevelDataPath", "/LevelConfigKey"}},
      {"cloud_level_config", R"({"LevelConfigFileURL":null})", {}},
      {"global_leader_board_config", R"({"ShareKey":")" + secret + R"(","BaseURL":1e308,"Active":false})",
       {"/ShareKey", "/BaseURL"}, "/Active", "false"},
  };
  for (const outside_values::RemoteCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value.substr(0, 120));
    log.Clear();
    const auto ads = ShippedConfig<ZIDeroRor::AdsConfig>();
    const auto freePack = ShippedConfig<ShopFreePack>();
    const auto packages = ShippedConfig<ShopPackageRemoteConfig>();
    const auto offers = ShippedConfig<OfferRemoteConfigPacks>();
    const auto cloud = ShippedConfig<QDCloudLevelConfig>();
    const auto board = ShippedConfig<GlobalLeaderBoardConfig>();
    // Checked before any remote value is set, so that lines found later come from the pass and not
    // from loading the shipped files.
    EXPECT_FALSE(log.ContainsPart("[Config]")) << "the shipped values read";
    QDRemoteConfig* loader = NewLoader();
    // An aliasing pointer: the target is the interstitial member, while the handle keeps the whole
    // AdsConfig that contains it alive.
    loader->SetTarget("ad_config", std::shared_ptr<ZIDeroRor::InterstitialAdConfig>(ads, &ads->InterstitialAdConfig));
    loader->SetTarget("shop_free_pack_config", freePack);
    loader->SetTarget("package_config", packages);
    loader->SetTarget("offer_config", offers);
    loader->SetTarget("cloud_level_config", cloud);
    loader->SetTarget("global_leader_board_config", board);
    // Taken before the pass, as the target is overwritten in place and the shipped state could not
    // be read afterwards.
    const engine::json::Json shipped = loader->CurrentValue(c.key);
    engine::json::Json values = engine::json::Json::object();
    values[c.key] = c.value;
    RemoteConfig::SetValues(values);
    loader->GetValues();
    const engine::json::Json after = loader->CurrentValue(c.key);
    // Starts from the shipped JSON and changes the one named member: for
    // {"ad_start_at_level":2147483647,"win_count_show_ad":3} it is the shipped config with
    // win_count_show_ad set to 3. A refused member that had changed would therefore show as a
    // difference.
    engine::json::Json expected = shipped;
    if (c.changed) {
      const engine::json::Json::json_pointer member(c.changed);
      // An absent path reads as JSON null here, so the check fails with a comparison instead of an
      // exception.
      EXPECT_EQ(after.value(member, engine::json::Json()), engine::json::Parse(c.changedTo));
      // An offer is new: only the member is compared.
      if (shipped.contains(member)) expected[member] = engine::json::Parse(c.changedTo);
      else expected = after;
    }
    EXPECT_EQ(after, expected) << "every other member as shipped";
    for (const char* member : c.logged)
      EXPECT_TRUE(log.ContainsPart(std::string("[Config] ") + c.key + " " + member + ":")) << member;
    // Covers values that are accepted or ignored in silence, such as a null LevelConfigFileURL,
    // which changes nothing and logs nothing.
    if (c.logged.empty()) EXPECT_FALSE(log.ContainsPart("[Config]"));
    EXPECT_FALSE(log.ContainsPart(secret.substr(0, 16))) << "a refused text is never quoted";
    engine::DestroyImmediate(&loader->gameObject());
  }
}

TEST_F(RemoteConfigServicesTest, ConfigsHeldByKeyAreLoadedAtStartSharedWithTheirReadersAndAuthoredAgainOnceAllRelease) {
  const auto assets = dataFolder.path() / "assets";
  // The files hold 7 and 3, so a Count of 9 later can only come from the remote value.
  ASSERT_TRUE(engine::WriteFileAtomic(assets / "resources/Config/Lives.json", R"({"Count":7})").Ok());
  ASSERT_TRUE(engine::WriteFileAtomic(assets / "resources/Config/Ads.json", R"({"Count":3})").Ok());
  engine::AssetsFolder::SetPath(assets);
  // The inner quotes are escaped because each key's value is a string of JSON, not an object.
  SetRemote(R"({"lives_config":"{\"Count\":9}","ad_config":"{\"Active\":false}"})");
  QDRemoteConfig* loader = NewLoader();
  int loads = 0;
  // Counts its calls, to show that registering does not load and that start-up loads once.
  loader->SetTargetByKey<SampleConfig>("lives_config", [&] {
    ++loads;
    return ShippedConfigByKey<SampleConfig>("Lives");
  });
  loader->SetTarget("ad_config", engine::LoadSharedConfig<SampleConfig>("Config/Ads", "Ads"));
  EXPECT_EQ(loads, 0);  // not before the loader starts
  EXPECT_EQ(loader->KeysHeldByKey(), std::vector<std::string>{"lives_config"});
  // This test runs no dependency check itself; the values it expects are those of the pass
  // OnInited makes right after loading.
  loader->Init().Forget();
  Settle();
  EXPECT_EQ(loads, 1);
  // Takes a second share of the loader's object. After ReleaseAllHandles this pointer is what
  // keeps it alive.
  std::shared_ptr<SampleConfig> reader = ShippedConfigByKey<SampleConfig>("Lives");
  EXPECT_EQ(reader->Count, 9);  // the manager's own load is the loader's object
  EXPECT_EQ(engine::LoadSharedConfig<SampleConfig>("Config/Ads", "Ads")->Active, false);

  loader->ReleaseAllHandles();
  EXPECT_FALSE(loader->Holds("lives_config"));
  EXPECT_TRUE(loader->Holds("ad_config"));  // authored: held for the run
  loader->GetValues();                       // a pass after the release still reaches a held config
  EXPECT_EQ(reader->Count, 9);
  // Drops the last share, so the loader's weak pointer expires and its target has nothing left to
  // write to.
  reader.reset();
  loader->GetValues();  // and passes over one nobody holds
  // Loaded afresh from the file: 7, not the 9 written into the object that is gone.
  EXPECT_EQ(ShippedConfigByKey<SampleConfig>("Lives")->Count, 7);
  // The folder path is static, so it is cleared before other tests load configs.
  engine::AssetsFolder::SetPath({});
}

// Start-up passes twice (the last activated values, then the fetched ones):
// a value a pass already applied is not applied or logged again; a changed
// value is.
TEST_F(RemoteConfigServicesTest, AKeptFieldIsLoggedOncePerValueHoweverManyPasses) {
  // Counts the warnings about the refused Name; each match adds 1.
  const auto kept = [&] {
    int count = 0;
    for (const std::string& text : log.Texts(engine::LogLevel::Warning)) count += text.starts_with("[Config] game_config /Name");
    return count;
  };
  SetRemote(R"({"game_config":"{\"Count\":7,\"Name\":3}"})");
  SampleConfig config;
  QDRemoteConfig* loader = NewLoader();
  loader->SetTarget("game_config", &config);
  loader->GetValues();
  // The text equals the one recorded by the first pass, so it returns before apply and logs no
  // second warning.
  loader->GetValues();
  EXPECT_EQ(kept(), 1);
  EXPECT_EQ(config.Count, 7);
  // Changing Count from 7 to 8 changes the whole text, which is what the loader compares. The
  // value is applied again, and the unchanged bad Name is logged a second time.
  SetRemote(R"({"game_config":"{\"Count\":8,\"Name\":3}"})");
  loader->GetValues();
  EXPECT_EQ(kept(), 2);
  EXPECT_EQ(config.Count, 8);
}

TEST_F(RemoteConfigServicesTest, ValuesAreLoggedByKeyNeverByText) {
  // SampleConfig has no ShareKey member, so the value changes nothing; what matters is that its
  // log line gives the key and the length.
  SetRemote(R"({"global_leader_board_config":"{\"ShareKey\":\"s3cr3t-shared\"}"})");
  SampleConfig config;
  QDRemoteConfig* loader = NewLoader();
  loader->SetTarget("global_leader_board_config", &config);
  loader->GetValues();
  EXPECT_TRUE(log.ContainsPart("global_leader_board_config"));
  EXPECT_FALSE(log.ContainsPart("s3cr3t"));
}

TEST_F(RemoteConfigServicesTest, ALateActivationAppliesNothingYetEndsTheCycleOnce) {
  UseStore(R"({"game_config":"{\"Count\":42}"})");
  CheckDependencies();
  SampleConfig config;
  QDRemoteConfig* loader = NewLoader();
  loader->SetTarget("game_config", &config);
  int raised = 0;
  QDRemoteConfig::OnCompleteFetchData.Add(std::function<void()>([&] { ++raised; }));
  // A fetch of 1200 against the default timeout of 1000: IsTimeOut is set first, the fetch then
  // ends and activates, and the pass that follows returns at once.
  RemoteConfig::ScriptNextFetch({FetchScript::Outcome::Succeed, 1200});
  auto init = loader->Init();
  Settle();
  EXPECT_TRUE(init.IsCompleted());  // the cycle goes on in the background
  EXPECT_FALSE(loader->IsInitialized);
  // Goes past both the timeout and the end of the fetch.
  engine.RunFor(1.5);
  Settle();
  EXPECT_TRUE(loader->IsTimeOut);
  EXPECT_TRUE(loader->IsInitialized);
  EXPECT_EQ(raised, 1);
  // Still the authored 5, although the activated value says 42.
  EXPECT_EQ(config.Count, 5);
  EXPECT_EQ(RemoteConfig::GetValue("game_config").StringValue(), R"({"Count":42})");  // readers see it at once
}

TEST_F(RemoteConfigServicesTest, AnInTimeFetchAppliesAndAFailedCheckEndsTheCycleAtOnce) {
  UseStore(R"({"game_config":"{\"Count\":42}"})");
  CheckDependencies();
  SampleConfig config;
  QDRemoteConfig* loader = NewLoader();
  loader->SetTarget("game_config", &config);
  loader->Init().Forget();
  // No delay is scripted, so the fetch ends well within the timeout and its pass applies 42.
  Settle(5);
  EXPECT_TRUE(loader->IsInitialized);
  EXPECT_EQ(config.Count, 42);
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));

  RemoteConfig::Reset();
  AnalyticsServiceInitializer::Reset();
  // Set before the second check, which reads it. The reset above is needed first, because the
  // earlier check has already recorded its status.
  engine::sdk::Analytics::SetDependencyStatus(engine::sdk::DependencyStatus::UnavailableMissing);
  CheckDependencies();
  EXPECT_TRUE(log.Contains("DependencyStatus err: UnavailableMissing"));
  int raised = 0;
  // Added after the first loader's cycle has ended, so the count belongs to the offline loader
  // alone.
  QDRemoteConfig::OnCompleteFetchData.Add(std::function<void()>([&] { ++raised; }));
  engine::DestroyImmediate(&loader->gameObject());
  QDRemoteConfig* offline = NewLoader();
  // The status is known, so OnInited reaches Init before its yield and the cycle ends inside this
  // call, before a frame runs.
  auto init = offline->Init();
  EXPECT_TRUE(offline->IsInitialized);  // before its own initialisation has ended
  EXPECT_EQ(raised, 1);
  Settle();
  EXPECT_TRUE(init.IsCompleted());
}

TEST_F(RemoteConfigServicesTest, TheReaderGivesDefaultsUntilInitialisedAndForUnreadableValues) {
  // Numbers and flags are given as text, since the reader converts them; cfg is a plain object,
  // with a Name of the wrong type.
  UseStore(R"({"n":"12","big":"4294967297","text":"abc","f":"2.5","b":"yes","cfg":{"Count":3,"Name":7},"empty":""})");
  CheckDependencies();
  auto* manager = engine::GameObject::Create("Manager")->AddComponent<RemoteConfigManager>();
  EXPECT_EQ(manager->GetInt("n", -1), -1);  // before Init
  auto init = manager->Init();
  Settle(5);
  ASSERT_TRUE(init.IsCompleted());
  EXPECT_EQ(manager->GetInt("n", -1), 12);
  // 4294967297 is 2^32 + 1, so 1 remains. The loader's GetIntValue throws for such a value
  // instead.
  EXPECT_EQ(manager->GetInt("big", -1), 1);  // the low 32 bits
  EXPECT_EQ(manager->GetInt("text", -1), -1);
  EXPECT_EQ(manager->GetInt("empty", -1), -1);
  EXPECT_EQ(manager->GetInt("", -1), -1);
  EXPECT_FLOAT_EQ(manager->GetFloat("f", 0), 2.5f);
  // The text "yes" counts as true. "abc" is no flag, so the next line gets its default back.
  EXPECT_TRUE(manager->GetBool("b", false));
  EXPECT_TRUE(manager->GetBool("text", true));
  EXPECT_EQ(manager->GetString("absent", "fallback"), "fallback");
  SampleConfig authored;
  // Differs from the default {1, 5, 10}, so the check below can tell a kept list from a newly
  // built one.
  authored.Steps = {9};
  // Cleared so that the count of exactly one error below covers this read alone.
  log.Clear();
  SampleConfig& read = manager->Get("cfg", authored);
  EXPECT_EQ(&read, &authored);  // filled in place
  EXPECT_EQ(authored.Count, 3);
  EXPECT_EQ(authored.Name, "authored");  // a member that does not read is skipped, and logged by type
  EXPECT_EQ(authored.Steps, std::vector<int>{9});
  ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error)[0].find("SampleConfig does not read: ") != std::string::npos);
  // Without an authored object the reader returns an optional, which is empty for an empty, absent
  // or unreadable value.
  EXPECT_FALSE(manager->Get<SampleConfig>("empty").has_value());
  EXPECT_FALSE(manager->Get<SampleConfig>("absent").has_value());
  log.Clear();
  EXPECT_FALSE(manager->Get<SampleConfig>("n").has_value());  // 12 is not an object
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error)[0].find("SampleConfig does not read: ") != std::string::npos);
  EXPECT_TRUE(manager->CheckForValidCachedData());
}

TEST_F(RemoteConfigServicesTest, TheLevelDownloadWaitsForTheRemoteFetch) {
  CheckDependencies();
  auto* remote = NewLoader();
  auto* cloud = engine::GameObject::Create("Cloud")->AddComponent<QDCloudDataManager>();
  // Started before the loader's cycle, so it has to wait; the three frames that follow show that
  // it does not finish by itself.
  auto download = cloud->DownloadLevelConfigFromRemote();
  RunFrames(3);
  EXPECT_FALSE(download.IsCompleted());
  // The end of this cycle is what releases the waiting download.
  remote->Init().Forget();
  Settle(4);
  EXPECT_TRUE(download.IsCompleted());
  EXPECT_TRUE(cloud->DownloadLevelConfigFromRemote().IsCompleted());  // fetched already: no wait
}

}  // namespace
