#include "game/app/native_rating.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/io/prefs.hpp"
#include "engine/platform/in_app_review.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/popup_rating.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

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
    game = app->AddComponent<GameManager>();
  }
  void TearDown() override {
    engine::Templates::Clear();
    ReviewManager::Reset();
  }

  void StartAt(int level) {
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
  Popup()->OnClickHideButtton();
  Win(14);
  EXPECT_FALSE(PopupShows()) << "the prompt stopped listening after it showed";
}

TEST_F(NativeRatingTest, ARunStartedAtLevelFifteenOrLaterNeverPrompts) {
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
  EXPECT_EQ(engine::Prefs::GetInt("InAppReview", -1), 1);

  rating->Request();
  RunFrames(4);
  EXPECT_EQ(ReviewManager::Launches(), 2) << "once through, never again";
}

}  // namespace
}  // namespace ZIDeroRor::NativeRating
