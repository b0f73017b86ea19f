/*
 * Runs the leaderboard manager and the global list against a loopback server inside the engine
 * fixture, with a fake profile but a real save manager and real user records. The fixture prepares
 * the device id, the profile and the records; a test then gives the server rows, a cloud copy or
 * scripted answers, calls Start, and checks both sides: what changed here and what the server
 * received or kept. Whatever the start-up fetch should find has to be on the server before Start,
 * which waits for the manager's start-up to finish. Tasks move on as the engine is stepped, so
 * waiting goes through Await or StepUntil.
 */
#include "game/features/leaderboard/global_leader_board_manager.hpp"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/net/web_request.hpp"
#include "engine/platform/device_id.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/leaderboard/global_leader_board_list.hpp"
#include "game/features/player_profile.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/json_extensions.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/leaderboard_server.hpp"
#include "tests/support/real_wait.hpp"

namespace Velmora::Features::GlobalLeaderBoard {
namespace {

using ZIDeroRor::Data::UserData;
using ZIDeroRor::Data::UserDataManager;

constexpr const char* kKey = "key-for-the-loopback";
// Long enough to tell the shortened forms apart: logs may show "0123", a made-up nickname takes
// "0123456", and the whole id must not appear in the log.
constexpr const char* kDevice = "0123456789abcdef";

// The profile as the leaderboard sees it, recording what it is asked.
class FakeProfile : public PlayerProfile {
 public:
  std::string name;
  bool changed = false;
  bool pending = false;  // a name taken, not yet confirmed
  std::string overwrittenWith;
  int refreshes = 0;
  const std::string& UserName() const override { return name; }
  bool HasChangedName() const override { return changed; }
  void UpdateName(const std::string& value) override {
    name = value;
    changed = true;
  }
  // Sets the name at once, so an upload built while it is pending already carries it; RestoreName
  // has to put back both the name and the changed flag when that upload fails.
  void UpdateNamePending(const std::string& value) override {
    name = value;
    changed = true;
    pending = true;
  }
  void ConfirmName() override { pending = false; }
  void RestoreName(const std::string& value, bool hasChanged) override {
    pending = false;
    name = value;
    changed = hasChanged;
  }
  // The name goes in as it stands, so a test can search the uploaded text for it.
  std::string UserProfileDataJson() const override { return R"({"UserName":")" + name + R"("})"; }
  // Accepts any copy and keeps the text unparsed. The name stays as it was, so a restore shows in
  // overwrittenWith, which is empty as long as no copy was taken over.
  bool TryOverwriteData(const std::string& json) override {
    overwrittenWith = json;
    return true;
  }
  void RefreshData() override { ++refreshes; }
  ProfileImageIndexData GetProfileImageIndexData() const override { return {4, 5, 6}; }
  ProfileImageIndexData GetRandomProfileImageIndexData() override { return {1, 1, 1}; }
  std::string GetAvatarSpriteFromIndex(int id) const override { return "avatar_" + std::to_string(id); }
  std::string GetBackgroundSpriteFromIndex(int id) const override { return "background_" + std::to_string(id); }
  std::vector<std::string> GetRandomNicknames(int count, int) override { return std::vector<std::string>(count, "Bot"); }
};

std::string UserDataAtLevel(int level) {
  UserData record = UserData::Authored();
  record.CurrentLevel = level;
  return JsonExtensions::ToJson(record);
}

// Both records are JSON strings held inside a JSON object, so reading one back takes two steps:
// first the SyncUserData, then the record within it. The default profile names "Cloudy", which no
// local profile here uses.
std::string CloudCopy(int level, const std::string& profileJson = R"({"UserName":"Cloudy"})") {
  return JsonExtensions::ToJson(SyncUserData{profileJson, UserDataAtLevel(level)});
}

class GlobalLeaderBoardTest : public EngineFixture {
 protected:
  LeaderboardServer server{kKey, LeaderboardServer::Mode::Players};
  FakeProfile profile;
  UserDataManager* users = nullptr;
  GlobalLeaderBoardManager* board = nullptr;

  // The device id and the profile are replaced before any component exists. The save manager is
  // initialised before the user records, and the board is left to Start so that a test can first
  // set levels and server answers.
  void SetUp() override {
    engine::platform::DeviceId::SetOverride(kDevice);
    PlayerProfile::SetCurrent(&profile);
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    ASSERT_TRUE(record_test::Finish(engine, saves->Init()));
    users = app->AddComponent<UserDataManager>();
    ASSERT_TRUE(record_test::Finish(engine, users->Init()));
  }
  // Both overrides are global, and the profile is a member of this fixture, so the pointer to it
  // must be cleared before the fixture goes away.
  void TearDown() override {
    PlayerProfile::SetCurrent(nullptr);
    engine::platform::DeviceId::SetOverride(std::nullopt);
  }

  // The manager started against `url` (the loopback server by default).
  // The board at `url` (the loopback server's when none is given; "": no server set).
  void Start(bool overwrite = true, std::optional<std::string> url = std::nullopt) {
    board = engine::GameObject::Create("Board")->AddComponent<GlobalLeaderBoardManager>();
    // A fresh config replaces the shared shipped instance, so values set here do not carry over to
    // other users of it. It has to be filled before Init, which runs the start-up fetch.
    board->config = std::make_shared<GlobalLeaderBoardConfig>();
    // An empty url still counts as given, so it does not fall back to the loopback server; only
    // nullopt does.
    board->config->BaseURL = url ? *url : server.BaseUrl();
    board->config->ShareKey = kKey;
    board->config->ActiveOverwriteUserData = overwrite;
    Await(board->Init());
  }
  template <class T>
  T Await(engine::Task<T> task) {
    // Steps the engine until the task is done, since a blocked thread would leave the engine's
    // work standing still. A task without a value just ends here.
    EXPECT_TRUE(StepUntil(engine, [&] { return task.IsCompleted(); }));
    if constexpr (!std::is_void_v<T>) return task.Result();
  }
  // Matches method and path exactly. The start-up fetch (POST) and the upload (PUT) share
  // "/players/sync", so the method is what tells them apart.
  std::vector<LeaderboardServer::Received> RequestsTo(const std::string& method, const std::string& path) {
    std::vector<LeaderboardServer::Received> found;
    for (auto& request : server.Requests())
      if (request.method == method && request.path == path) found.push_back(request);
    return found;
  }
  // Looks for a part of the text in entries of every level, so a secret fails the test wherever it
  // was logged.
  bool Logged(const std::string& text) {
    for (const auto& entry : log.Entries())
      if (entry.text.find(text) != std::string::npos) return true;
    return false;
  }
};

// Both conditions for a takeover hold: version 7 is above the local 0 and level 40 is above 1. The
// profile part is handed over as well and refreshed once, all from a single signed fetch.
TEST_F(GlobalLeaderBoardTest, AReinstallAtLevelOneRestoresTheFurtherAlongCloudCopy) {
  server.SetPlayer(kDevice, {7, CloudCopy(40)});
  Start();
  EXPECT_EQ(users->CurrentLevel(), 40);
  EXPECT_EQ(users->DataVersion(), 7);
  EXPECT_EQ(profile.overwrittenWith, R"({"UserName":"Cloudy"})");
  EXPECT_EQ(profile.refreshes, 1);
  ASSERT_EQ(RequestsTo("POST", "/players/sync").size(), 1u);
  EXPECT_TRUE(RequestsTo("POST", "/players/sync")[0].signatureValid);
}

// The copy is heard but not taken over, so the device stays at level 1 while knowing of level 40.
// The upload must be held back here, before any PUT, and the server's version stays 7.
TEST_F(GlobalLeaderBoardTest, WithoutOverwriteTheDeviceNeverUploadsItsLevelOneOverTheCloudCopy) {
  server.SetPlayer(kDevice, {7, CloudCopy(40)});
  Start(/*overwrite=*/false);
  EXPECT_EQ(users->CurrentLevel(), 1);
  EXPECT_FALSE(Await(board->UpdateUserData()));
  EXPECT_TRUE(RequestsTo("PUT", "/players/sync").empty());
  EXPECT_EQ(server.PlayerOf(kDevice)->version, 7);
  EXPECT_TRUE(Logged("further along than level 1"));
}

// Version 9 beats the local 0, but level 12 against 12 is not further along. Equal progress keeps
// the local records, and the local version is not raised to the server's either.
TEST_F(GlobalLeaderBoardTest, ACloudCopyNotFurtherAlongIsRefusedWhateverItsVersion) {
  users->SetCurrentLevel(12);
  server.SetPlayer(kDevice, {9, CloudCopy(12)});
  Start();
  EXPECT_EQ(users->CurrentLevel(), 12);
  EXPECT_EQ(users->DataVersion(), 0);
  EXPECT_TRUE(profile.overwrittenWith.empty());
}

// An answer that does not decipher or read whole changes nothing, and the
// device does not upload over the copy it could not read.
TEST_F(GlobalLeaderBoardTest, AnAnswerThatDoesNotReadWholeChangesNothing) {
  // The string opened after "data" is never closed, so this text deciphers properly and then fails
  // to parse, unlike the wrong-key case, which fails a step earlier.
  const std::string inner = R"({"version":7,"data":")" + std::string("{\\\"userData\\\":") + "}";
  const std::string cases[] = {
      R"({"version":7,"data":"abc"})",                                                        // odd hex
      R"({"version":7,"data":")" + LeaderboardServer::Encipher("other key", "{}") + R"("})",  // wrong key
      R"({"version":7,"data":")" + LeaderboardServer::Encipher(kKey, inner) + R"("})",        // cut short
      R"({"version":7,"data":")" +
          LeaderboardServer::Encipher(kKey, R"({"version":7,"data":"{\"userData\":null,\"userProfile\":null}"})") +
          R"("})",  // no records
      R"({"version":7)",
  };
  for (const std::string& answer : cases) {
    server.ClearScripts();
    // The script stays in force, so the further fetch that UpdateUserData makes before uploading
    // gets the same unreadable answer and the upload is still refused.
    server.Script("POST /players/sync", {200, answer});
    Start();
    EXPECT_EQ(users->CurrentLevel(), 1) << answer;
    EXPECT_EQ(users->DataVersion(), 0) << answer;
    EXPECT_TRUE(profile.overwrittenWith.empty()) << answer;
    EXPECT_FALSE(board->syncUserData) << answer;
    EXPECT_EQ(board->DataVersion, 0) << answer;
    EXPECT_FALSE(Await(board->UpdateUserData())) << answer;
    EXPECT_TRUE(RequestsTo("PUT", "/players/sync").empty()) << answer;
    // The manager is a singleton component, so the old one is destroyed and a frame stepped before
    // the next case creates its own.
    engine::Destroy(&board->gameObject());
    Step();
  }
}

TEST_F(GlobalLeaderBoardTest, AWinUploadsTheRowAndTheCloudCopySignedWithoutLoggingSecrets) {
  Start();
  users->SetCurrentLevel(13);  // the level has advanced before the broadcast
  ListenerManager::Instance().Broadcast(ListenType::RequestUpdateLeaderBoardOnWin);
  // Three requests in all: the start-up fetch, the board row and the cloud copy. The last two go
  // side by side, so the test counts them rather than relying on their order.
  ASSERT_TRUE(StepUntil(engine, [&] { return server.Requests().size() == 3; }));
  // A request counted by the server may still be awaiting its answer here; the checks below wait
  // until none is in flight.
  StepUntil(engine, [] { return engine::WebRequest::InFlight() == 0; });

  const auto rows = RequestsTo("PUT", "/leader-boards/");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].signatureValid);
  const auto row = engine::json::utility::FromJson<QDAPI::PutScoreToLeaderBoardData>(rows[0].body);
  EXPECT_EQ(row.score, 13);
  // "user_" and the first 7 characters of the device id give "user_0123456". Making the name also
  // stores it in the profile, which is why changed turns true.
  EXPECT_EQ(row.name, "user_0123456") << "an empty name is made from the device id";
  EXPECT_TRUE(profile.changed);
  EXPECT_EQ(row.deviceId, kDevice);
  EXPECT_EQ(rows[0].body.find("metadata"), std::string::npos);

  const auto copies = RequestsTo("PUT", "/players/sync");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(copies[0].signatureValid);
  // Neither side had a version, so the first upload raises 0 to 1, and server and device agree on
  // it.
  EXPECT_EQ(server.PlayerOf(kDevice)->version, 1);
  EXPECT_EQ(users->DataVersion(), 1);
  const auto sent = engine::json::library::FromJson<SyncUserData>(server.PlayerOf(kDevice)->data);
  EXPECT_EQ(engine::json::utility::FromJson<UserData>(*sent.userData).CurrentLevel, 13);

  EXPECT_FALSE(Logged(kKey));
  EXPECT_FALSE(Logged(kDevice));
  EXPECT_TRUE(Logged("UserID 0123"));
  EXPECT_FALSE(Logged("user_0123456"));
}

TEST_F(GlobalLeaderBoardTest, AFailedUploadIsReportedAndTheRaisedVersionIsSaved) {
  Start();
  server.Script("PUT /players/sync", {503, R"({"error":"down"})"});
  EXPECT_FALSE(Await(board->UpdateUserData()));
  EXPECT_EQ(users->DataVersion(), 1);
  // Read back from storage into a new record, since the manager's own copy would show the raised
  // version even if it had not been saved.
  UserData saved;
  saved.Init();
  ASSERT_TRUE(record_test::Finish(engine, saved.Load()));
  EXPECT_EQ(saved.DataVersion, 1) << "saved with the upload";

  server.ClearScripts();
  EXPECT_TRUE(Await(board->UpdateUserData()));
  // Version 1 was used up by the failed upload, so the next one goes out as 2; a number is not
  // used twice even when the server did not take it.
  EXPECT_EQ(server.PlayerOf(kDevice)->version, 2);
}

// The failed sync is said once; the rest of the run sends nothing and says nothing more.
TEST_F(GlobalLeaderBoardTest, AClosedPortGivesNoCloudCopyAndNoUpload) {
  Start(true, "http://127.0.0.1:" + std::to_string(ClosedPort()));
  EXPECT_FALSE(board->syncUserData);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_FALSE(Await(board->UpdateUserData()));
  EXPECT_FALSE(Await(board->SavePlayerScoreToLeaderBoard()));
  EXPECT_FALSE(Await(board->GetGlobalLeaderBoard()));
  // The count is the same as after Start, so the three refused calls added no error of their own.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(GlobalLeaderBoardTest, WithoutAServerNothingIsSentAndOneInfoLineSaysSo) {
  Start(true, "");
  EXPECT_FALSE(Await(board->UpdateUserData()));
  EXPECT_FALSE(Await(board->SavePlayerScoreToLeaderBoard()));
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  EXPECT_EQ(log.Count("[GlobalLeaderBoard] No leaderboard server is set (the setting \"server_url\"); nothing is sent"), 1);
}

// Two uploads that reach the server out of order: the newer version stays.
TEST_F(GlobalLeaderBoardTest, AnOlderUploadNeverWinsOverANewerOne) {
  Start();
  server.ScriptOnce("PUT /players/sync", {0, "", 400});
  users->SetCurrentLevel(5);
  // Not awaited yet: this upload takes version 1 with level 5, and the next takes version 2 with
  // level 6 while this one is still unanswered. Awaiting the second first shows that the late
  // version 1 is turned down and level 6 stays.
  auto first = board->UpdateUserData();
  // The older one reaches the server first, whatever the load on the machine.
  EXPECT_TRUE(StepUntil(engine, [&] { return !RequestsTo("PUT", "/players/sync").empty(); }));
  users->SetCurrentLevel(6);
  auto second = board->UpdateUserData();
  EXPECT_TRUE(Await(std::move(second)));
  EXPECT_FALSE(Await(std::move(first))) << "the server refused the older version";
  EXPECT_EQ(server.PlayerOf(kDevice)->version, 2);
  const auto kept = engine::json::library::FromJson<SyncUserData>(server.PlayerOf(kDevice)->data);
  EXPECT_EQ(engine::json::utility::FromJson<UserData>(*kept.userData).CurrentLevel, 6);
}

TEST_F(GlobalLeaderBoardTest, ANameIsRefusedUnlessItPassesEveryRuleAndKeptOnlyWhenTheServerTookIt) {
  profile.name = "User1234";
  Start();
  // "Ana" is accepted further down, so "ab" and "Ana!" differ from a good name by little more than
  // length or one sign. A refused name sends nothing, as the empty list of uploads shows.
  for (const char* bad : {"", "   ", "Damn It", "ab", "Ana!"}) {
    EXPECT_FALSE(Await(board->UpdateUserNameData(bad))) << bad;
    EXPECT_EQ(profile.name, "User1234") << bad;
  }
  EXPECT_TRUE(RequestsTo("PUT", "/players/sync").empty());

  // The name is valid this time, so it is uploaded and the server's 500 undoes it: "User1234"
  // comes back and changed is false again, as before the attempt.
  server.Script("PUT /players/sync", {500, "{}"});
  EXPECT_FALSE(Await(board->UpdateUserNameData("Ana")));
  EXPECT_EQ(profile.name, "User1234");
  EXPECT_FALSE(profile.changed);

  server.ClearScripts();
  EXPECT_TRUE(Await(board->UpdateUserNameData("Ana")));
  EXPECT_EQ(profile.name, "Ana");
  EXPECT_TRUE(profile.changed);
  EXPECT_NE(server.PlayerOf(kDevice)->data.find("Ana"), std::string::npos);
}

// The global list over a viewport of six rows.
GlobalLeaderBoardScrollController* MakeList() {
  engine::GameObject* board = engine::GameObject::CreateUI("Board");
  auto* list = board->AddComponent<GlobalLeaderBoardScrollController>();
  engine::GameObject* rows = engine::GameObject::CreateUI("List", board);
  // The height sets how far the list can scroll: with 100 rows and six in view, the first visible
  // index is at most 94.
  rows->rectTransform()->sizeDelta = {1080, 6 * GlobalLeaderBoardScrollController::kRowHeight};
  list->scroller = rows->AddComponent<engine::RecyclingList>();
  list->cellViewTemplate = {"Row", [](engine::GameObject* parent) {
                              engine::GameObject* object = engine::GameObject::CreateUI("Row", parent);
                              auto* view = object->AddComponent<UserCellView>();
                              // Every text the row view points to gets its own object before the
                              // view is returned, so the list can fill it straight away.
                              for (engine::Text** text : {&view->rank, &view->userName, &view->score, &view->look,
                                                          &view->picture, &view->yourMark})
                                *text = engine::GameObject::CreateUI("Text", object)->AddComponent<engine::Text>();
                              return view;
                            }};
  return list;
}

TEST_F(GlobalLeaderBoardTest, TheListShowsTheFirstHundredInOrderWithTheOwnRowAndKeepsThemOnAFailedLoad) {
  for (int i = 0; i < 250; ++i)
    server.SetRow({"device-" + std::to_string(i), "android", "com.velmora", "US", "P" + std::to_string(i), 1000 - i, i});
  // Scores 1000 down to 962 belong to P0 to P38, so 39 rows are above 961. P39 ties at 961, and
  // the own row is still expected before it, at index 39.
  server.SetRow({kDevice, "android", "com.velmora", "US", "Me", 961, 0});  // place 40
  Start();
  GlobalLeaderBoardScrollController* list = MakeList();
  Await(list->LoadData(false));
  ASSERT_EQ(list->cellData.size(), 100u);
  EXPECT_EQ(list->cellData[0].userName, "P0");
  // The rank in the data counts from 0, so the last of the 100 rows kept has 99, while the row
  // objects and the shown rank count from 1 ("Row40" for index 39).
  EXPECT_EQ(list->cellData[99].rank, 99);
  const UserCellData& own = list->cellData[39];
  EXPECT_TRUE(own.isYourScore);
  EXPECT_EQ(own.userName, "Me");
  // The 4 comes from the local profile's image data, not from the row on the server.
  EXPECT_EQ(own.avatarIndex, 4);
  const std::vector<int> shown = list->scroller->VisibleDataIndices();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 37) << "the own row two rows below the top";
  const auto* ownView = static_cast<UserCellView*>(list->scroller->GetCellViewAtDataIndex(39));
  ASSERT_NE(ownView, nullptr);
  EXPECT_EQ(ownView->gameObject().name(), "Row40");
  EXPECT_EQ(ownView->look->text, "you");
  EXPECT_EQ(std::count_if(list->cellData.begin(), list->cellData.end(), [](auto& r) { return r.isYourScore; }), 1);

  Await(list->LoadData(false));
  EXPECT_EQ(RequestsTo("POST", "/leader-boards/").size(), 1u) << "within 5 s: no second load";

  server.Script("POST /leader-boards/", {503, "{}"});
  // True asks for a load even within the 5 s, so the second request does go out and its 503 is
  // what the list has to survive.
  Await(list->LoadData(true));
  EXPECT_EQ(RequestsTo("POST", "/leader-boards/").size(), 2u);
  EXPECT_EQ(list->cellData.size(), 100u) << "the last good list stays";
  EXPECT_TRUE(list->cellData[39].isYourScore);
  EXPECT_EQ(list->scroller->VisibleDataIndices(), shown) << "and stays where it was";
}

TEST_F(GlobalLeaderBoardTest, TheReloadLimitCountsGameTimeWhicheverWayTheClockMoves) {
  auto clock = std::make_shared<engine::ManualClock>(engine::DateTime(2027, 3, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
  engine::ScopedDeviceClock scoped(clock);
  server.SetRow({kDevice, "android", "com.velmora", "US", "Me", 961, 0});
  Start();
  GlobalLeaderBoardScrollController* list = MakeList();
  Await(list->LoadData(false));
  // Two hours on the device clock would pass any limit measured by it, yet no frames' worth of
  // game time has gone by.
  clock->Advance(engine::TimeSpan::FromHours(2));
  Await(list->LoadData(false));
  EXPECT_EQ(RequestsTo("POST", "/leader-boards/").size(), 1u) << "a clock moved on makes no reload within 5 s";
  clock->Advance(-engine::TimeSpan::FromHours(3));
  // The clock now stands an hour before its start, and the frames run take game time past the 5 s,
  // so the load must go out.
  RunFrames(6 * 60);
  Await(list->LoadData(false));
  EXPECT_EQ(RequestsTo("POST", "/leader-boards/").size(), 2u) << "a clock moved back holds no reload";
}

TEST_F(GlobalLeaderBoardTest, TheListOpensWithTheOwnRowTwoRowsBelowTheTopAsFarAsTheListGoes) {
  struct Case {
    int ownPlace;  // 0: not on the board
    int firstShown;
    const char* ownLook;
  };
  // The first shown index is the own index less 2, held between 0 and 94: place 2 gives -1, so 0;
  // place 40 gives 37; place 100 gives 97, so 94. Places 2 and 3 show their medal look instead of
  // "you".
  const Case cases[] = {{0, 0, ""}, {2, 0, "silver"}, {3, 0, "bronze"}, {40, 37, "you"}, {100, 94, "you"}};
  for (const Case& c : cases) {
    GlobalLeaderBoardScrollController* list = MakeList();
    for (int i = 0; i < 100; ++i) list->cellData.push_back({i, "P" + std::to_string(i), 1000 - i, i + 1 == c.ownPlace});
    // The list is filled by hand without LoadData, so the data source and the reload must be in
    // place before the jump.
    list->scroller->dataSource = list;
    list->scroller->ReloadData(0);
    list->JumpToJourRank();
    EXPECT_EQ(list->scroller->VisibleDataIndices().front(), c.firstShown) << c.ownPlace;
    if (c.ownPlace == 0) continue;
    const auto* own = static_cast<UserCellView*>(list->scroller->GetCellViewAtDataIndex(c.ownPlace - 1));
    ASSERT_NE(own, nullptr) << c.ownPlace;
    EXPECT_EQ(own->look->text, c.ownLook) << c.ownPlace;
    EXPECT_EQ(own->rank->text, std::to_string(c.ownPlace));
  }
}

}  // namespace
}  // namespace Velmora::Features::GlobalLeaderBoard
