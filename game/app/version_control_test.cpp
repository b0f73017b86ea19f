/*
 * Checks the update decision at three depths: the parsing of AppVersion, CompareVersions on a
 * table of version pairs, and Init reading a remote value from a file. The fixture resets the
 * process-wide services around each test and builds a fresh UI manager. Tests of Init first call
 * StartRemote, which writes the value and waits for the remote-configuration manager, and then run
 * a few frames so that an unawaited popup can appear. The popup is then judged by its visible
 * text, its buttons and the store pages it opened.
 */
#include "game/app/version_control.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/io/files.hpp"
#include "engine/json/json.hpp"
#include "engine/platform/store_page.hpp"
#include "engine/sdk/analytics.hpp"
#include "engine/sdk/remote_config.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/popup_force_update.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_template.hpp"
#include "kit/services/analytics_service_initializer.hpp"
#include "kit/services/remote_config_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::VersionControl {
namespace {

using UI::BaseUIManager;

// Builds remote values as well as installed ones; the store address and the close flag keep their
// defaults unless a test sets them.
VersionControlConfig Installed(std::string version, std::string build) {
  VersionControlConfig config;
  config.Version = std::move(version);
  config.BuildNumber = std::move(build);
  return config;
}

TEST(AppVersionTest, PartsParseLikeThePlatformsVersionsAndPrintWithTheirBuild) {
  EXPECT_EQ(AppVersion("1.2.3", "45").ToString(), "1.2.3 (Build 45)");
  // A missing third part prints as 0, although it does not compare equal to 0; see
  // MissingPartCountsBelowZero below.
  EXPECT_EQ(AppVersion("1.2", "7").ToString(), "1.2.0 (Build 7)");
  // One unreadable part turns the whole version into 0.0.0 and does not just drop that part; the
  // build is parsed on its own and falls to 0.
  EXPECT_EQ(AppVersion("1.x.3", "4b").ToString(), "0.0.0 (Build 0)");
  EXPECT_EQ(AppVersion("1.2.3.4.5", "").ToString(), "0.0.0 (Build 0)");
  // A single number is no version, while the build is a signed integer and keeps its minus sign.
  EXPECT_EQ(AppVersion("7", "-3").ToString(), "0.0.0 (Build -3)");
  // Builds compare as numbers, so a leading zero makes no difference.
  EXPECT_EQ(AppVersion("1.2.3", "45"), AppVersion("1.2.3", "045"));
}

TEST(VersionControlConfigTest, LogJsonGivesTheRemoteValueToCopy) {
  engine::CapturedLog log;
  VersionControlConfig config = Installed("2.0.1", "77");
  config.StoreUrl = "https://store.example/app";
  config.ShowCloseButton = false;
  config.LogJson();
  const std::vector<std::string> lines = log.Texts(engine::LogLevel::Info);
  ASSERT_EQ(lines.size(), 1u);
  const std::string prefix = "Copy to clipboard: ";
  ASSERT_TRUE(lines[0].starts_with(prefix)) << lines[0];
  // Reading the logged text back proves that it can be pasted as a remote value, whatever the
  // order or spacing of its fields.
  const auto copied = engine::json::library::FromJson<VersionControlConfig>(lines[0].substr(prefix.size()));
  EXPECT_EQ(copied.Version, "2.0.1");
  EXPECT_EQ(copied.BuildNumber, "77");
  EXPECT_EQ(copied.StoreUrl, "https://store.example/app");
  EXPECT_FALSE(copied.ShowCloseButton);
}

// The popup's template and a UI manager, read as a player reads the screen.
class VersionControlTest : public EngineFixture {
 protected:
  void SetUp() override {
    // These services keep static state that outlives a test, so a value left by an earlier one
    // would otherwise decide this one's popup.
    engine::sdk::RemoteConfig::Reset();
    engine::sdk::Analytics::Reset();
    AnalyticsServiceInitializer::Reset();
    RemoteConfigManager::ResetDefaults();
    engine::platform::StorePage::Reset();
    RegisterPopupForceUpdateTemplate();
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
  }
  void TearDown() override {
    ::unsetenv("VELMORA_REMOTE_CONFIG_FILE");
    engine::sdk::RemoteConfig::Reset();
    AnalyticsServiceInitializer::Reset();
    engine::Templates::Clear();
  }

  // The remote store holds `value` under "version_control_config"; the
  // remote-configuration manager has started over it.
  void StartRemote(const std::string& value) {
    // The value is pasted in as raw JSON, so a string must bring its own quotes: null gives
    // {"version_control_config":null}.
    const auto file = dataFolder.path() / "remote.json";
    ASSERT_TRUE(engine::WriteFileAtomic(file, R"({"version_control_config":)" + value + "}").Ok());
    ::setenv("VELMORA_REMOTE_CONFIG_FILE", file.c_str(), 1);
    // The file and the environment variable have to be in place before the services start, because
    // the remote values come from there.
    auto check = AnalyticsServiceInitializer::Init();
    Step();
    auto* remote = engine::GameObject::Create("Remote")->AddComponent<RemoteConfigManager>();
    auto init = remote->Init();
    // Once this returns with success the values can be read, so a test may call
    // VersionControl::Init straight away.
    ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 5));
  }

  PopupForceUpdate* Popup() const { return ui->GetExistPopup<PopupForceUpdate>(); }
  // A popup that was never made and one that was closed both count as not showing.
  bool PopupShows() const { return Popup() != nullptr && !Popup()->IsHide(); }

  BaseUIManager* ui = nullptr;
};

struct CompareCase {
  const char* name;
  const char* installedVersion;
  const char* installedBuild;
  const char* remoteVersion;
  const char* remoteBuild;
  bool updates;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
  // raw bytes.
  friend void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the fixture to the parameter interface, so that TEST_P bodies can use PopupShows and the
// UI manager.
class VersionCompareTest : public VersionControlTest, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(VersionCompareTest, AnOlderInstallShowsTheUpdatePopup) {
  const CompareCase& c = GetParam();
  VersionControl control(Installed(c.installedVersion, c.installedBuild));
  VersionControlConfig remote = Installed(c.remoteVersion, c.remoteBuild);
  // Calls the comparison directly, so no remote store is needed and only the two versions decide.
  control.CompareVersions(control.currentVersion, AppVersion(remote.Version, remote.BuildNumber), remote);
  // The frames run for the negative cases too, so a popup that came late would still be caught.
  RunFrames(3);
  EXPECT_EQ(PopupShows(), c.updates);
}

// The parts are compared from the left and the first difference decides: 2.0 beats 1.9.9 although
// its build is 1 against 99. A part left out ranks below a written 0, so 1.2 is older than 1.2.0.
// An install that does not parse is 0.0.0 build 0, hence older than 0.0.1.
INSTANTIATE_TEST_SUITE_P(Versions, VersionCompareTest,
                         ::testing::Values(CompareCase{"NewerBuild", "1.2.3", "45", "1.2.3", "46", true},
                                           CompareCase{"SameBuild", "1.2.3", "45", "1.2.3", "45", false},
                                           CompareCase{"OlderPatchHigherBuild", "1.2.3", "45", "1.2.2", "99", false},
                                           CompareCase{"MissingPartCountsBelowZero", "1.2", "45", "1.2.0", "45", true},
                                           CompareCase{"NewerMajor", "1.9.9", "99", "2.0", "1", true},
                                           CompareCase{"UnreadableInstallIsZero", "dev", "x", "0.0.1", "0", true}));

TEST_F(VersionControlTest, TheRemoteValueSaysWhereTheStoreIsAndWhetherThePopupCloses) {
  StartRemote(R"({"Version":"1.1.0","BuildNumber":"2","StoreUrl":"https://store.example/velmora","ShowCloseButton":false})");
  auto init = VersionControl(Installed("1.0.0", "9")).Init();
  EXPECT_TRUE(init.IsCompleted()) << "the check never waits for the popup";
  RunFrames(3);
  ASSERT_TRUE(PopupShows());
  // The whole list is compared, so a close button that appeared in spite of ShowCloseButton being
  // false would fail here.
  EXPECT_EQ(engine::UI::TextView(), (std::vector<std::string>{
                                        "Canvas",
                                        "  PopupForceUpdate",
                                        "    Title \"Update Available\"",
                                        "    Message \"A new version is ready in the store.\"",
                                        "    UpdateButton [Update] tap",
                                    }));
  // With the store button present the panel keeps its full height; the next test covers the raised
  // bottom edge.
  EXPECT_EQ(Popup()->panelRect->offsetMin().y, 0);

  EXPECT_TRUE(engine::UI::Click("UpdateButton"));
  EXPECT_EQ(engine::platform::StorePage::Opened(), std::vector<std::string>{"https://store.example/velmora"});
  EXPECT_TRUE(PopupShows()) << "the update button leaves the popup up";
}

TEST_F(VersionControlTest, WithoutAStoreAddressOnlyTheCloseButtonShowsAndClosesIt) {
  Velmora::UI::Header::GameHeaderBuilder::Init();
  Velmora::UI::Header::GameHeaderView* header = Velmora::UI::Header::CreateGameHeader();
  header->Init().Forget();
  // StoreUrl and ShowCloseButton are left out, so they keep the defaults of VersionControlConfig,
  // and the default of the flag is true.
  StartRemote(R"({"Version":"1.1.0","BuildNumber":"2"})");
  VersionControl(Installed("1.0.0", "9")).Init().Forget();
  RunFrames(3);
  ASSERT_TRUE(PopupShows());
  EXPECT_FALSE(header->gameObject().activeSelf()) << "no header bar over the update popup";
  EXPECT_EQ(Popup()->panelRect->offsetMin().y, PopupForceUpdate::kBottomWithoutStore);
  // Click reports false when there is no such button to press, which shows that the update button
  // is gone.
  EXPECT_FALSE(engine::UI::Click("UpdateButton"));
  EXPECT_TRUE(engine::UI::Click("CloseButton"));
  EXPECT_FALSE(PopupShows());
  // Closing the popup must bring back the header that it hid.
  EXPECT_TRUE(header->gameObject().activeSelf());
  EXPECT_TRUE(engine::platform::StorePage::Opened().empty());
}

TEST_F(VersionControlTest, ARemoteValueWithoutAVersionOrBuildOrThatDoesNotReadShowsNothing) {
  // The first two values each lack one of the required texts, the third is a string where an
  // object is expected, and the last is null. Version 9.0.0 is far above the installed 1.0.0, so a
  // popup would show if half a value were enough.
  for (const char* value : {R"({"Version":"9.0.0"})", R"({"BuildNumber":"99"})", R"("not a config")", R"(null)"}) {
    StartRemote(value);
    VersionControl(Installed("1.0.0", "1")).Init().Forget();
    RunFrames(3);
    EXPECT_FALSE(PopupShows()) << value;
    // StartRemote adds a new RemoteConfigManager on each pass, so the one from this pass has to go
    // first.
    engine::Destroy(RemoteConfigManager::Instance());
    Step();
  }
}

}  // namespace
}  // namespace ZIDeroRor::VersionControl
