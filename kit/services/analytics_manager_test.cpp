/*
 * Runs the analytics manager and the attribution component against the SDK classes' recorded
 * state, then checks the events, properties and preferences they leave behind. Start() plays one
 * launch of the app, and a test may call it again after destroying the manager to play the next
 * launch. The event log carries on across such launches. Since Start itself can log a session
 * event, tests note the log size beforehand where they care only about later events.
 */
#include "kit/services/analytics_manager.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "engine/io/prefs.hpp"
#include "engine/sdk/analytics.hpp"
#include "engine/sdk/attribution.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_service_initializer.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor {
namespace {

using engine::sdk::Analytics;
using engine::sdk::Parameter;
using Data::Item;
using Data::ItemType;

// The names of all logged events, oldest first.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& event : Analytics::Logged()) names.push_back(event.name);
  return names;
}

// Supplies a player record and a way to launch the manager; the manager itself is left to each
// test, because the build flag and attribution have to be chosen before its Init.
class AnalyticsManagerTest : public EngineFixture {
 protected:
  // These classes hold static state that would otherwise pass from one test to the next, so it is
  // reset here and again in TearDown.
  void SetUp() override {
    Analytics::Reset();
    engine::sdk::Attribution::Reset();
    QDAttribution::Reset();
    AnalyticsServiceInitializer::Reset();
    user = engine::GameObject::Create("User")->AddComponent<Data::UserDataManager>();
  }
  void TearDown() override {
    Analytics::Reset();
    engine::sdk::Attribution::Reset();
    QDAttribution::Reset();
    AnalyticsServiceInitializer::Reset();
  }

  // A start of the app: the dependency check, then the manager's Init.
  AnalyticsManager* Start(bool isRelease = true, QDAttribution* attribution = nullptr) {
    auto check = AnalyticsServiceInitializer::Init();
    Step();
    auto* manager = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    // Set before Init, which already uses both fields: it passes the release flag to attribution
    // and logs the session event.
    manager->buildConfig.isRelease = isRelease;
    manager->attribution = attribution;
    auto init = manager->Init();
    Step();
    RunFrames(3);
    // An EXPECT, because the ASSERT macros of GoogleTest return without a value and cannot be used
    // in a function that returns a pointer.
    EXPECT_TRUE(init.IsCompleted());
    return manager;
  }

  Data::UserDataManager* user = nullptr;
};

// Each row calls one tracking method and compares the complete parameter list, so a changed order,
// type or name fails as surely as a changed value.
TEST_F(AnalyticsManagerTest, TrackingOperationsSendTheirNamesAndOrderedTypedParameters) {
  AnalyticsManager* analytics = Start();
  user->SetCurrentLevel(4);
  // One type that has an EarnName and one that is reported by its own name, so the track_play rows
  // cover both kinds of naming.
  user->GetItems() = {Item(ItemType::Coin, 120), Item(ItemType::GoodsDeliveryBox, 2)};
  const AdRequest request("PopupWin", AdsFormat::rewarded_ad, AdsReason::win_x2_reward);
  struct Case {
    const char* name;
    std::function<void()> track;
    std::string event;
    std::vector<Parameter> parameters;
  };
  // The lambdas capture by reference and run in the loop below, while analytics and request are
  // still in scope.
  const Case cases[] = {
      {"play", [&] { analytics->KW_Track_Play(LevelStatus::level_win); }, "track_play",
       {{"screen_name", "ScreenInGame"}, {"level", 4}, {"level_status", "level_win"}, {"coin", 120},
        {"GoodsDeliveryBox", 2}}},
      {"progression", [&] { analytics->KW_Track_Play_Level_Progression(40); }, "track_play",
       {{"screen_name", "ScreenInGame"}, {"level", 4}, {"level_status", "level_progression"}, {"progression", 40},
        {"coin", 120}, {"GoodsDeliveryBox", 2}}},
      {"use item", [&] { analytics->KW_Track_Use_Item(ToolName::magnet); }, "track_use_item",
       {{"screen_name", "ScreenInGame"}, {"level", 4}, {"tool_name", "magnet"}}},
      {"soft currency", [&] { analytics->KW_Track_Soft_Currency("PopupLose", SpendName::coin, 900, EarnName::continue_game, 1); },
       "track_soft_currency",
       {{"screen_name", "PopupLose"}, {"level", 4}, {"spend_name", "coin"}, {"spend_value", 900},
        {"earn_name", "continue_game"}, {"earn_value", 1}}},
      {"ads, revenue as floating point", [&] { analytics->KW_Track_Ads(request, AdsStatus::ads_success, 0.25); }, "track_ads",
       {{"screen_name", "PopupWin"}, {"level", 4}, {"ad_format", "rewarded_ad"}, {"ad_status", "ads_success"},
        {"ad_revenue", 0.25}, {"ad_reason", "win_x2_reward"}}},
      {"ads failed", [&] { analytics->KW_Track_Ads_Failed(AdsStatus::ads_fail, {ErrorCode::NoFill, "no fill"}, 0); },
       "track_ads",
       {{"level", 4}, {"ad_status", "ads_fail"}, {"ad_revenue", 0.0}, {"fail_reason", "NoFill"},
        {"fail_message", "no fill"}}},
      {"feature reward", [&] { analytics->KW_Track_Feature_Reward("PopupDaily", FeatureName::daily_reward, Item(ItemType::Magnet, 3)); },
       "track_feature_reward",
       {{"screen_name", "PopupDaily"}, {"level", 4}, {"feature_name", "daily_reward"}, {"magnet", 3}}},
      {"heart empty", [&] { analytics->KW_Track_Heart_Empty("ScrollScreenHome"); }, "track_heart_empty",
       {{"screen_name", "ScrollScreenHome"}, {"level", 4}, {"coin", 120}}},
      {"level end, bool as 1", [&] { analytics->CC_Log_LevelEnd(7, true, CC_LevelEnd_Reason::win); }, "level_end",
       {{"level", 7}, {"success", 1}, {"reason", "win"}}},
      {"level start", [&] { analytics->CC_Log_LevelStart(7); }, "level_start", {{"level", 7}}},
  };
  for (const Case& c : cases) {
    // Adds the row's label to failure messages, since all rows share the same checks.
    SCOPED_TRACE(c.name);
    const std::size_t before = Analytics::Logged().size();
    c.track();
    // Exactly one event per call. This is an ASSERT because back() would otherwise show an event
    // from an earlier row.
    ASSERT_EQ(Analytics::Logged().size(), before + 1);
    EXPECT_EQ(Analytics::Logged().back().name, c.event);
    EXPECT_EQ(Analytics::Logged().back().parameters, c.parameters);
  }
}

// Launches nine times, two more than are counted, so the eighth and ninth have to leave both the
// log and the counter alone.
TEST_F(AnalyticsManagerTest, TheFirstSevenStartsAreCountedOnceEach) {
  std::vector<std::string> expected;
  for (int start = 1; start <= 9; ++start) {
    AnalyticsManager* analytics = Start();
    // Removes the manager at once, so the next Start creates a new one that has only the stored
    // preferences to go by.
    engine::DestroyImmediate(&analytics->gameObject());
    if (start <= 7) expected.push_back("session_count_" + std::to_string(start));
  }
  // Compares the whole log, which also proves that a launch sends no other event.
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(engine::Prefs::GetInt(AnalyticsManager::kSessionCountKey), 7);
}

TEST_F(AnalyticsManagerTest, FunnelsAreSentOnceAndTheLevelFunnelOnlyUpwards) {
  AnalyticsManager* analytics = Start();
  // Marks the counted starts as used up, so the second Start below adds no session event.
  engine::Prefs::SetInt("data_session_count_path", 7);
  const std::size_t before = Analytics::Logged().size();
  analytics->Try_KW_Track_Funnel(FunnelName::fn_tut_end);
  analytics->Try_KW_Track_Funnel(FunnelName::fn_tut_end);
  // 1 is too low, 5 is sent, 3 lies below the recorded 5, and the second 5 equals it.
  for (int level : {1, 5, 3, 5}) analytics->Try_KW_Track_Funnel_Level(level);
  std::vector<std::string> names = Names();
  // Cuts off what Start logged, which leaves the events of the funnel calls.
  names.erase(names.begin(), names.begin() + static_cast<long>(before));
  EXPECT_EQ(names, (std::vector<std::string>{"fn_tut_end", "fn_level_5"}));
  // The level funnel is stored as a JSON object, so its field name is part of the saved format.
  EXPECT_EQ(engine::Prefs::GetString("Funnel_Level"), R"({"LevelAt":5})");

  engine::DestroyImmediate(&analytics->gameObject());
  analytics = Start();  // the next start reads the level funnel back
  analytics->Try_KW_Track_Funnel_Level(5);
  const std::vector<std::string> all = Names();
  // Counts over both launches: the one match comes from the first, so the second has read level 5
  // back and stayed silent.
  EXPECT_EQ(std::count(all.begin(), all.end(), "fn_level_5"), 1);
}

// Separates what the build flag stops from what it leaves running: the log stays empty while the
// funnel flag, the start counter and the user properties still change.
TEST_F(AnalyticsManagerTest, ADebugBuildSendsNothingButKeepsCountersAndProperties) {
  AnalyticsManager* analytics = Start(false);
  analytics->Try_KW_Track_Funnel(FunnelName::fn_loading_start);
  // Chosen because this method also refreshes the user properties, which the last check relies on.
  analytics->KW_Track_Use_Item(ToolName::shuffle);
  EXPECT_TRUE(Analytics::Logged().empty());
  EXPECT_TRUE(PrefsExtension::GetBool("fn_loading_start"));
  EXPECT_EQ(engine::Prefs::GetInt(AnalyticsManager::kSessionCountKey), 1);
  EXPECT_EQ(Analytics::UserProperties().at("user_type"), "free");
}

TEST_F(AnalyticsManagerTest, UserPropertiesReportAmountsWithoutAddingItems) {
  AnalyticsManager* analytics = Start();
  analytics->heartProperty = [] { return std::optional<std::string>("Infinite"); };
  user->SetCurrentLevel(12);
  // Coin, ExtraSlot and Shuffle are missing on purpose: they have to be reported as "0", and the
  // RemoveAds entry has to turn ads_off into "yes".
  user->GetItems() = {Item(ItemType::Magnet, 2), Item(ItemType::RemoveAds, 1)};
  analytics->SetAllUserProperties();
  const std::map<std::string, std::string> expected{
      {"user_type", "free"}, {"best_level", "12"}, {"coin_number", "0"}, {"inter_count", "0"},
      {"reward_count", "0"}, {"ads_off", "yes"},   {"bst_extra_slot", "0"}, {"bst_magnet", "2"},
      {"bst_shuffle", "0"},  {"lives_number", "Infinite"}};
  // Comparing whole maps means that an additional property fails the test just as a missing one
  // does.
  EXPECT_EQ(Analytics::UserProperties(), expected);
  // Still the two items from above, so reading the missing types has not created entries for them.
  EXPECT_EQ(user->GetItems().size(), 2u);
}

TEST_F(AnalyticsManagerTest, TheInstanceIdArrivesOnTheMainThread) {
  std::vector<std::string> announced;
  // The event is static and may still hold handlers from elsewhere, so it is emptied before this
  // test adds its own.
  AnalyticsTrackingEvents::OnGetAnalyticsInstanceId.Clear();
  const std::thread::id main = std::this_thread::get_id();
  // The handler has to be in place before Start, because the id is announced during the launch.
  AnalyticsTrackingEvents::OnGetAnalyticsInstanceId.Add(std::function<void(std::string)>([&](std::string id) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    announced.push_back(id);
  }));
  Start();
  // Checked with ASSERT because the next lines read element 0.
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].size(), 32u);
  EXPECT_EQ(AnalyticsTrackingEvents::AnalyticsInstanceId, announced[0]);
  // The handler refers to locals of this test, so it has to be removed before they go out of
  // scope.
  AnalyticsTrackingEvents::OnGetAnalyticsInstanceId.Clear();
}

// Checks the order and the full parameters: the first and third events are identical except for
// their names, while the second has no precision and starts with the level as text.
TEST_F(AnalyticsManagerTest, AdRevenueSendsThreeEventsInOrder) {
  AnalyticsManager* analytics = Start();
  user->SetCurrentLevel(3);
  // The session event from Start is already in the log, so the three events are found relative to
  // this index.
  const std::size_t before = Analytics::Logged().size();
  analytics->Log_AdRevenue({"unit-1", "REWARDED", "AdMob", "p", "placement", 0.5, "exact"});
  const std::vector<Parameter> admob{{"ad_platform", "AppLovin"}, {"value", 0.5},           {"currency", "USD"},
                                     {"ad_format", "REWARDED"},   {"ad_unit_name", "unit-1"}, {"ad_source", "AdMob"},
                                     {"precision", "exact"}};
  ASSERT_EQ(Analytics::Logged().size(), before + 3);
  const auto& logged = Analytics::Logged();
  EXPECT_EQ(logged[before].name, "admob_sdk");
  EXPECT_EQ(logged[before].parameters, admob);
  EXPECT_EQ(logged[before + 1].name, "ad_revenue_sdk");
  EXPECT_EQ(logged[before + 1].parameters,
            (std::vector<Parameter>{{"level", "3"}, {"ad_platform", "AppLovin"}, {"value", 0.5}, {"currency", "USD"},
                                    {"ad_format", "REWARDED"}, {"ad_unit_name", "unit-1"}, {"ad_source", "AdMob"}}));
  EXPECT_EQ(logged[before + 2].name, "ad_impression");
  EXPECT_EQ(logged[before + 2].parameters, admob);
}

TEST_F(AnalyticsManagerTest, EachEventIsOneJsonLineInTheSettingsFile) {
  ::setenv("VELMORA_ANALYTICS_FILE", "events.jsonl", 1);
  AnalyticsManager* analytics = Start();
  analytics->CC_Log_LevelStart(2);
  ::unsetenv("VELMORA_ANALYTICS_FILE");
  // The file name was set as a relative path, and the file is expected inside the test's data
  // folder.
  std::ifstream file(dataFolder.path() / "events.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // The first line comes from Start. An event logged without parameters is still written with an
  // empty object.
  EXPECT_EQ(lines, (std::vector<std::string>{R"({"event":"session_count_1","parameters":{}})",
                                             R"({"event":"level_start","parameters":{"level":2}})"}));
}

// Plays two setups: a component without an app token, where nothing may start or be tracked, and
// one with a token, where single events can still be skipped.
TEST_F(AnalyticsManagerTest, AttributionStartsOnlyWithATokenAndSkipsEventsWithoutOne) {
  using engine::sdk::Attribution;
  auto* empty = engine::GameObject::Create("Attribution")->AddComponent<QDAttribution>();
  // The event has a token but the app has none, so this shows that an event token alone is not
  // enough.
  empty->eventTokensAndroid = R"({"ad_banner_request":"tok1"})";
  Start(true, empty);
  QDAttribution::TrackEvent(AttributionEventNames::ad_banner_request);
  QDAttribution::TrackAdRevenueAmount({"unit", "BANNER", "AdMob", "", "home", 0.1, "exact"});
  EXPECT_FALSE(Attribution::IsStarted());
  EXPECT_TRUE(Attribution::Tracked().empty());

  auto* withToken = engine::GameObject::Create("Attribution2")->AddComponent<QDAttribution>();
  withToken->analyticsConfig.AttributionToken_Android = "app-token";
  withToken->eventTokensAndroid = R"({"ad_banner_request":"tok1","ad_did_earn_reward":""})";
  // Initialised directly instead of through a manager; passing false for the release flag is what
  // leads to the sandbox environment checked below.
  auto init = withToken->Init(false);
  Step();
  // Has to hold before StartedWith() is dereferenced.
  ASSERT_TRUE(init.IsCompleted());
  EXPECT_EQ(Attribution::StartedWith()->environment, engine::sdk::AttributionEnvironment::Sandbox);
  QDAttribution::TrackEvent(AttributionEventNames::ad_banner_request);
  QDAttribution::TrackEvent(AttributionEventNames::ad_did_earn_reward);  // empty token
  QDAttribution::TrackEvent(AttributionEventNames::ad_open_request);     // no token
  QDAttribution::TrackAdRevenueAmount({"unit", "BANNER", "AdMob", "", "home", 0.1, "exact"});
  // Four calls leave two records: the event with a token and the ad revenue, which needs no event
  // token. The events with an empty or absent token leave no entry, so the revenue sits at index
  // 1.
  ASSERT_EQ(Attribution::Tracked().size(), 2u);
  EXPECT_EQ(Attribution::Tracked()[0].event->eventToken, "tok1");
  const engine::sdk::AdRevenue& revenue = *Attribution::Tracked()[1].adRevenue;
  EXPECT_EQ(revenue.source, "applovin_max_sdk");
  EXPECT_EQ(revenue.currency, "USD");
  EXPECT_EQ(revenue.adRevenueNetwork, "AdMob");
  EXPECT_EQ(revenue.adRevenuePlacement, "home");
}

}  // namespace
}  // namespace ZIDeroRor
