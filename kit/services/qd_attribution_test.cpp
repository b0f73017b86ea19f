#include "kit/services/qd_attribution.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/io/settings.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor {
namespace {

using engine::sdk::Attribution;

// The attribution started (or not) over the SDK stand-in, with a token for
// "level_win" and the records it would send written to a file.
class AttributionTest : public EngineFixture {
 protected:
  void SetUp() override {
    Attribution::Reset();
    QDAttribution::Reset();
    // The variable is set before the reload, so the settings are read with it in place.
    setenv("VELMORA_ATTRIBUTION_FILE", "attribution.jsonl", 1);
    engine::Settings::Reload();
  }
  void TearDown() override {
    Attribution::Reset();
    QDAttribution::Reset();
    // Removed and reloaded again, so a later test in the same process does not inherit the file
    // name.
    unsetenv("VELMORA_ATTRIBUTION_FILE");
    engine::Settings::Reload();
  }

  // With an empty token Init still completes, so the check at the end holds whether or not the SDK
  // started. An ASSERT in a helper ends only the helper, and the calling test goes on.
  void Start(const std::string& token = "app-token") {
    auto* attribution = engine::GameObject::Create("Attribution")->AddComponent<QDAttribution>();
    attribution->analyticsConfig.AttributionToken_Android = token;
    // The game's event name maps to the token that goes out: tracking "level_win" writes
    // "tok-win".
    attribution->eventTokensAndroid = R"({"level_win":"tok-win"})";
    auto init = attribution->Init(false);
    Step();
    ASSERT_TRUE(init.IsCompleted());
  }
  // A file that was never created opens as a failed stream, so the loop does not run and the
  // result is empty, just as for an empty file.
  std::vector<std::string> Lines() const {
    std::ifstream file(dataFolder.path() / "attribution.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  // Every operation with an effect or an answer, in one go.
  void CallEverything(std::vector<std::string>& answers) {
    // The generic parameter lets one helper serve callbacks of different answer types; only the
    // label is kept. The vector is held by reference, so it must outlive the frames in which
    // answers may come.
    const auto keep = [&answers](std::string what) { return [&answers, what](auto) { answers.push_back(what); }; };
    QDAttribution::SwitchToOfflineMode();
    QDAttribution::SetPushToken("push-1");
    QDAttribution::ProcessDeeplink("velmora://level/7");
    QDAttribution::AddGlobalCallbackParameter("k", "v");
    QDAttribution::TrackThirdPartySharing({true});
    QDAttribution::TrackMeasurementConsent(true);
    QDAttribution::SetTestOptions({"https://test.example", true});
    QDAttribution::Disable();
    QDAttribution::IsEnabled(keep("enabled"));
    QDAttribution::ProcessAndResolveDeeplink("velmora://x", keep("resolved"));
    QDAttribution::GetAdid(keep("adid"));
    QDAttribution::GetAttribution(keep("attribution"));
    QDAttribution::GetGoogleAdId(keep("google"));
    QDAttribution::GetAmazonAdId(keep("amazon"));
    QDAttribution::GetSdkVersion(keep("version"));
    QDAttribution::GetLastDeeplink(keep("deeplink"));
    // Last in the list, since after a started SDK is told to forget the user it stays off.
    QDAttribution::GdprForgetMe();
  }
};

TEST_F(AttributionTest, BeforeTheSdkStartsNoOperationReachesIt) {
  Start("");  // no token: never started
  std::vector<std::string> answers;
  CallEverything(answers);
  // Answers of a started SDK arrive within two frames in the tests below, so three frames without
  // one mean that none was queued.
  RunFrames(3);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(Attribution::IsOffline());
  EXPECT_FALSE(Attribution::PushToken());
  EXPECT_FALSE(Attribution::TestOptions());
  EXPECT_TRUE(Attribution::Tracked().empty());
  EXPECT_TRUE(Lines().empty());
  // A started SDK returns -1 here too, so this value alone does not show the difference; the
  // missing log line below does.
  EXPECT_EQ(QDAttribution::GetAppTrackingAuthorizationStatus(), -1);
  EXPECT_FALSE(log.ContainsPart("iOS only")) << "not started: not even the log";
}

// Parameters are fixed when an event is tracked, not when it is sent. "level_win" still carries
// network n-1 although that parameter is removed while the event waits, and the ad revenue,
// tracked after both were removed, carries none.
TEST_F(AttributionTest, OfflineRecordsWaitAndGoOutInOrderWithTheParametersOfTheirTime) {
  Start();
  QDAttribution::AddGlobalCallbackParameter("player", "p-1");
  QDAttribution::AddGlobalPartnerParameter("network", "n-1");
  QDAttribution::SwitchToOfflineMode();
  QDAttribution::TrackEvent("level_win");
  QDAttribution::RemoveGlobalPartnerParameter("network");
  QDAttribution::TrackThirdPartySharing({false});
  QDAttribution::RemoveGlobalCallbackParameters();
  QDAttribution::TrackAdRevenue({"source", 0.5, "USD", "net", "unit", "home"});
  EXPECT_TRUE(Lines().empty()) << "offline: nothing goes out";
  QDAttribution::SwitchBackToOnlineMode();
  // Sent while online, yet it must be the fourth line: the three waiting records have gone out
  // before it. No frame is stepped, so records are written within the calls.
  QDAttribution::TrackMeasurementConsent(true);
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         R"({"event":"tok-win","callback_params":{"player":"p-1"},"partner_params":{"network":"n-1"}})",
                         R"({"third_party_sharing":false})",
                         R"({"ad_revenue":"source","revenue":0.5,"currency":"USD","network":"net","ad_unit":"unit","placement":"home"})",
                         R"({"measurement_consent":true})"}));
}

TEST_F(AttributionTest, ForgetMeTurnsTheSdkOffForGoodAndDropsWhatWaits) {
  Start();
  QDAttribution::SwitchToOfflineMode();
  QDAttribution::TrackEvent("level_win");
  QDAttribution::GdprForgetMe();
  // Neither going online nor Enable brings the SDK back: the waiting event is dropped, the second
  // one leaves no record, and the forget-me line is the only one in the file.
  QDAttribution::SwitchBackToOnlineMode();
  QDAttribution::Enable();
  QDAttribution::TrackEvent("level_win");
  std::vector<bool> enabled;
  // The question is still answered after the forgetting, exactly once and with false.
  QDAttribution::IsEnabled([&](bool value) { enabled.push_back(value); });
  RunFrames(2);
  EXPECT_EQ(Lines(), std::vector<std::string>{R"({"gdpr_forget_me":true})"});
  EXPECT_EQ(enabled, std::vector<bool>{false});
}

TEST_F(AttributionTest, AnswersComeOnALaterFrame) {
  Start();
  // The third id is empty on purpose: the answer "amazon " below shows that an empty id is still
  // delivered.
  Attribution::SetDeviceIds({"adid-1", "gaid-1", ""});
  std::vector<std::string> answers;
  QDAttribution::ProcessDeeplink("velmora://level/7");
  // Asked between two links, this must answer level/7 even though level/8 is handled before a
  // frame runs, so the link is taken at the time of the call. Resolving a link also makes it the
  // last one, as the next question shows.
  QDAttribution::GetLastDeeplink([&](std::string link) { answers.push_back("last " + link); });
  QDAttribution::ProcessAndResolveDeeplink("velmora://level/8", [&](std::string link) { answers.push_back("resolved " + link); });
  QDAttribution::GetLastDeeplink([&](std::string link) { answers.push_back("last " + link); });
  QDAttribution::GetAdid([&](std::string id) { answers.push_back("adid " + id); });
  QDAttribution::GetGoogleAdId([&](std::string id) { answers.push_back("google " + id); });
  QDAttribution::GetAmazonAdId([&](std::string id) { answers.push_back("amazon " + id); });
  QDAttribution::GetAttribution([&](engine::sdk::AttributionData data) { answers.push_back("from " + data.network); });
  QDAttribution::GetSdkVersion([&](std::string version) { answers.push_back("version " + version); });
  EXPECT_TRUE(answers.empty()) << "no answer within the call";
  RunFrames(2);
  // The answers come in the order of the calls, so the whole list is compared and not just its
  // contents.
  EXPECT_EQ(answers, (std::vector<std::string>{"last velmora://level/7", "resolved velmora://level/8",
                                               "last velmora://level/8", "adid adid-1", "google gaid-1", "amazon ",
                                               "from Organic", std::string("version ") + Attribution::kSdkVersion}));
}

// Of the five operations, four take a callback that must stay uncalled and one returns -1 at once;
// each leaves a log line with its own name and writes no record.
TEST_F(AttributionTest, TheOtherPlatformsOperationsOnlySaySo) {
  Start();
  int answered = 0;
  QDAttribution::RequestAppTrackingAuthorization([&](int) { ++answered; });
  QDAttribution::UpdateSkanConversionValue(3, "high", false, [&](std::string) { ++answered; });
  QDAttribution::GetIdfa([&](std::string) { ++answered; });
  QDAttribution::GetIdfv([&](std::string) { ++answered; });
  EXPECT_EQ(QDAttribution::GetAppTrackingAuthorizationStatus(), -1);
  RunFrames(2);
  EXPECT_EQ(answered, 0);
  for (const char* operation : {"RequestAppTrackingAuthorization", "UpdateSkanConversionValue", "GetIdfa", "GetIdfv",
                                "GetAppTrackingAuthorizationStatus"})
    EXPECT_TRUE(log.Contains(std::string("[Attribution] ") + operation + " applies to iOS only")) << operation;
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace ZIDeroRor
