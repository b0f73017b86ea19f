#include "game/app/native_rating.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/game_object.hpp"
#include "engine/io/prefs.hpp"
#include "engine/io/settings.hpp"
#include "engine/net/web_request.hpp"
#include "engine/platform/in_app_review.hpp"
#include "engine/platform/store_page.hpp"
#include "engine/time/application.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/popup_rating.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/loopback_server.hpp"

namespace ZIDeroRor::NativeRating {
namespace {

using engine::platform::ReviewManager;
using Velmora::Gameplay::GameManager;

// A player record at a chosen level, the level run's win event, the UI and
// the rating prompt started over the review stand-in; the rating level is 14.
class NativeRatingTest : public EngineFixture {
 protected:
  void SetUp() override {
    ReviewManager::Reset();
    RegisterPopupRatingTemplate();
    engine::GameObject* app = engine::GameObject::Create("App");
    auto saves = app->AddComponent<Save::SaveManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, saves));
    users = app->AddComponent<Data::UserDataManager>();
    auto usersInit = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, usersInit));
    ui = app->AddComponent<UI::BaseUIManager>();
    // Needed before StartAt: RegisterEvents hooks nothing without a game manager.
    game = app->AddComponent<GameManager>();
  }
  void TearDown() override {
    engine::Templates::Clear();
    ReviewManager::Reset();
  }

  void StartAt(int level) {
    // Set before Init, because RegisterEvents reads the level during it.
    users->SetCurrentLevel(level);
    rating = engine::GameObject::Create("Rating")->AddComponent<NativeRating>();
    auto config = std::make_shared<Velmora::Gameplay::GamePlayConfig>();
    config->levelShowRating = 14;
    rating->GamePlayConfig = config;
    auto init = rating->Init();
    ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
    RunFrames(2);
  }
  // The level run wins `level` (heard before the level advances).
  void Win(int level) {
    users->SetCurrentLevel(level);
    game->OnWinLevel.Invoke();
    RunFrames(3);
    users->SetCurrentLevel(level + 1);
  }
  PopupRating* Popup() const { return ui->GetExistPopup<PopupRating>(); }
  bool PopupShows() const { return Popup() != nullptr && !Popup()->IsHide(); }

  Data::UserDataManager* users = nullptr;
  UI::BaseUIManager* ui = nullptr;
  GameManager* game = nullptr;
  NativeRating* rating = nullptr;
};

TEST_F(NativeRatingTest, WinningTheRatingLevelShowsThePromptOncePerRun) {
  StartAt(10);
  Win(13);
  EXPECT_FALSE(PopupShows());
  Win(14);
  ASSERT_TRUE(PopupShows());
  // Hidden first, or the popup of the first win would still count as shown.
  Popup()->OnClickHideButtton();
  Win(14);
  EXPECT_FALSE(PopupShows()) << "the prompt stopped listening after it showed";
}

TEST_F(NativeRatingTest, ARunStartedAtLevelFifteenOrLaterNeverPrompts) {
  // Win lowers the level to 14, yet nothing listens: 15 was not below kLastPromptLevel when the
  // prompt started.
  StartAt(15);
  Win(14);
  EXPECT_FALSE(PopupShows());
}

TEST_F(NativeRatingTest, OnlyTheHighRatingAsksForTheReviewUntilOneHasGoneThrough) {
  StartAt(10);
  Win(14);
  ASSERT_TRUE(PopupShows());
  EXPECT_EQ(ReviewManager::Requests(), 1) << "the review info is asked for ahead of time";

  ASSERT_TRUE(engine::UI::Click("LowRatingButton"));
  engine.RunFor(0.25);
  EXPECT_EQ(ReviewManager::Launches(), 0);
  EXPECT_EQ(engine::UI::TextView(), (std::vector<std::string>{"Canvas", "  PopupRating", "    Content2",
                                                               "      Text \"Thank you!\"", "    HideButton [Close] tap"}));

  ReviewManager::FailNextLaunch("offline");
  // From here on Request is called directly, in place of a tap on a high rating.
  rating->Request();
  RunFrames(3);
  EXPECT_EQ(ReviewManager::Launches(), 1);
  EXPECT_FALSE(NativeRating::Showed()) << "a failed flow is not remembered";
  EXPECT_FALSE(rating->PlayReviewInfo()) << "the info served its launch";

  rating->Request();
  RunFrames(4);
  EXPECT_EQ(ReviewManager::Requests(), 2) << "a new info for the next launch";
  EXPECT_EQ(ReviewManager::Launches(), 2);
  EXPECT_TRUE(NativeRating::Showed());
  // The flag is stored as the integer 1; -1 would mean that the key was not written.
  EXPECT_EQ(engine::Prefs::GetInt("InAppReview", -1), 1);

  rating->Request();
  RunFrames(4);
  EXPECT_EQ(ReviewManager::Launches(), 2) << "once through, never again";
}

TEST_F(NativeRatingTest, TheStoreLinksNameTheApplication) {
  StartAt(10);
  engine::platform::StorePage::Reset();
  rating->RateMyApp();
  rating->DirectlyOpen();
  EXPECT_EQ(engine::platform::StorePage::Opened(),
            (std::vector<std::string>{"market://details?id=" + engine::Application::identifier,
                                      "https://play.google.com/store/apps/details?id=" + engine::Application::identifier}));
}

// The other store's lookup service on a loopback host: it fails with a
// status as many times as asked, then gives its answer.
class StoreLookupTest : public NativeRatingTest {
 protected:
  // Installs the handler, starts the host and puts its address into the setting. With failures 2
  // and status 503, the first two requests get a 503 and later ones get the body.
  void Serve(int failures, int status, std::string body) {
    lookup.server().Get("/lookup", [this, failures, status, body](const httplib::Request& request,
                                                                  httplib::Response& response) {
      EXPECT_EQ(request.get_param_value("bundleId"), engine::Application::identifier);
      if (requests++ < failures) {
        response.status = status;
        return;
      }
      response.set_content(body, "application/json");
    });
    lookup.Start();
    setenv("VELMORA_STORE_LOOKUP_URL", (lookup.BaseUrl() + "/lookup?bundleId=").c_str(), 1);
    engine::Settings::Reload();
  }
  void TearDown() override {
    // The variable belongs to the whole process; left in place, it would send later tests to a
    // host that is gone.
    unsetenv("VELMORA_STORE_LOOKUP_URL");
    engine::Settings::Reload();
    NativeRatingTest::TearDown();
  }
  // Game time stands still while the host answers, so the waits count exactly.
  void RunSettled(double seconds) {
    // 60 steps make a second, and the added half rounds to the nearest frame: 0.1 s gives 6 steps,
    // 1.8 s gives 108.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      engine::WebRequest::WaitUntilIdle(std::chrono::seconds(10));
      Step();
    }
  }

  LoopbackServer lookup;
  // Counted in the host's handler and read by the test, hence atomic.
  std::atomic<int> requests{0};
};

// The checks fall at about 0.1, 1.9, 2.2, 5.9 and 6.4 seconds, just before and after the retries
// due near 2 and 2 + 4 = 6 seconds.
TEST_F(StoreLookupTest, FailuresAreTriedAgainAfterTwoThenFourSecondsUntilTheAnswerComes) {
  Serve(2, 503, R"({"resultCount":1,"results":[{"trackId":1234567,"trackViewUrl":"https://store.example/app/1234567"}]})");
  StartAt(10);
  engine::Task<void> lookingUp = rating->GetIOSTrackId();
  RunSettled(0.1);
  EXPECT_EQ(requests, 1);
  RunSettled(1.8);
  EXPECT_EQ(requests, 1) << "the first retry waits two seconds";
  RunSettled(0.3);
  EXPECT_EQ(requests, 2);
  RunSettled(3.7);
  EXPECT_EQ(requests, 2) << "the second waits four";
  RunSettled(0.5);
  ASSERT_TRUE(lookingUp.IsCompleted());
  EXPECT_EQ(requests, 3);
  EXPECT_EQ(rating->retryAttempt, 2);
  EXPECT_EQ(rating->IOSTrackId, "1234567");
  EXPECT_EQ(rating->IOSTrackViewUrl, "https://store.example/app/1234567");

  rating->GetIOSTrackId().Forget();
  RunSettled(0.5);
  EXPECT_EQ(requests, 3) << "a known id is not looked up again";
}

TEST_F(StoreLookupTest, AfterTheLastAttemptItStopsForGood) {
  Serve(1000, 404, "");
  StartAt(10);
  rating->maxAttempt = 3;
  engine::Task<void> lookingUp = rating->GetIOSTrackId();
  // Covers the waits of 2, 4 and 8 seconds; the last one follows the third failure, and only then
  // does the task complete.
  RunSettled(2 + 4 + 8 + 0.5);
  ASSERT_TRUE(lookingUp.IsCompleted());
  EXPECT_EQ(requests, 3);
  EXPECT_EQ(rating->retryAttempt, 3);
  EXPECT_EQ(rating->IOSTrackId, "");
  // retryAttempt is still 3, so a new call ends without a request.
  rating->GetIOSTrackId().Forget();
  RunSettled(0.5);
  EXPECT_EQ(requests, 3);
}

struct LookupAnswer {
  const char* name;
  const char* body;
  const char* trackId;
  const char* trackViewUrl;
  // Set only for a body that does not parse; an empty result list is valid JSON and logs nothing.
  bool logsError;
};

class StoreLookupAnswerTest : public StoreLookupTest, public ::testing::WithParamInterface<LookupAnswer> {};

// An answer that came back is read once, whatever it holds; nothing is retried.
TEST_P(StoreLookupAnswerTest, AnAnswerIsReadOnceWithEmptyTextsWhereMembersAreAbsent) {
  Serve(0, 200, GetParam().body);
  StartAt(10);
  engine::Task<void> lookingUp = rating->GetIOSTrackId();
  RunSettled(0.5);
  ASSERT_TRUE(lookingUp.IsCompleted());
  EXPECT_EQ(rating->IOSTrackId, GetParam().trackId);
  EXPECT_EQ(rating->IOSTrackViewUrl, GetParam().trackViewUrl);
  EXPECT_EQ(rating->retryAttempt, 0);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(log.Contains("[NativeRating] The store lookup's answer is not JSON"), GetParam().logsError);
}

// The cases take in an id sent as text and one sent as a number. Each name becomes part of a
// test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, StoreLookupAnswerTest,
    ::testing::Values(LookupAnswer{"TextMembers", R"({"results":[{"trackId":"42","trackViewUrl":"https://s/42"}]})", "42",
                                   "https://s/42", false},
                      LookupAnswer{"NoResults", R"({"resultCount":0,"results":[]})", "", "", false},
                      LookupAnswer{"NoViewUrl", R"({"results":[{"trackId":7}]})", "7", "", false},
                      LookupAnswer{"NotJson", "<html>busy</html>", "", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZIDeroRor::NativeRating
