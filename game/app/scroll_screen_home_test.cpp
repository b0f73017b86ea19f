// The home screen in the booted app: the level and its difficulty, the play
// button with and without lives, and the play button after a level.

#include "game/app/scroll_screen_home.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/text_view.hpp"
#include "game/app/boot_test_support.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/hearts/popup_refill_heart.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/screen_soft_loading.hpp"

namespace Velmora::App::Testing {
namespace {

using ZIDeroRor::UI::BaseUIManager;

// Each OpenHomeAt reopens the app and replaces `home`; pointers taken from an earlier session must
// not be used after it.
class ScrollScreenHomeTest : public AppSessionFixture {
 protected:
  // A player at `level` who has played before: the app opens home.
  void OpenHomeAt(int level) {
    home = ReopenHomeAt(level);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(home, nullptr);
    ASSERT_FALSE(home->IsHide());
  }
  bool StripShows() const { return !home->IsHide(); }
  // Matches part of a line, so a test can name a control and its label without spelling out the
  // rest of the view.
  bool Shows(const std::string& line) const {
    const std::vector<std::string> view = engine::UI::TextView();
    return std::any_of(view.begin(), view.end(), [&](const std::string& shown) { return shown.find(line) != std::string::npos; });
  }

  ScrollScreenHome* home = nullptr;
};

TEST_F(ScrollScreenHomeTest, TheHomeScreenShowsTheLevelAndItsDifficulty) {
  // One level for each difficulty; `car` is both the index in listCarObj and the difficulty's
  // value.
  const struct {
    int level;
    bool titleShown;
    const char* title;
    const char* playSprite;
    int car;
  } cases[] = {
      {7, false, "", "play_normal", 0},
      {5, true, "HARD", "play_hard", 1},
      {20, true, "SUPER HARD", "play_superhard", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    OpenHomeAt(c.level);
    EXPECT_EQ(home->currentLevel->text, "Level " + std::to_string(c.level));
    EXPECT_EQ(home->titleDifficult->activeSelf(), c.titleShown);
    // The text is skipped for Normal because ShowDifficulty does not touch it then.
    if (c.titleShown) {
      EXPECT_EQ(home->difficultTxt->text, c.title);
    }
    EXPECT_EQ(home->playBtnSprite->sprite, c.playSprite);
    // Checks all three cars, so a car left on from another difficulty fails as well as a missing
    // one.
    for (int car = 0; car < 3; ++car) EXPECT_EQ(home->listCarObj[static_cast<std::size_t>(car)]->activeSelf(), car == c.car);
    EXPECT_TRUE(home->trafficSignImg->gameObject().activeSelf()) << "chapter 1 shows the traffic sign";
    // Ends the session inside the loop so that the next level starts from a fresh app and not from
    // this one's controls.
    EndSession();
  }
}

TEST_F(ScrollScreenHomeTest, TheHomeScreensEffectsStartWheneverItBecomesTheCurrentScreen) {
  OpenHomeAt(7);
  ASSERT_FALSE(home->particles.empty());
  for (const engine::ParticleSystem* effect : home->particles) EXPECT_TRUE(effect->isPlaying());
  EXPECT_TRUE(Shows("Sparkles (effect)"));

  BaseUIManager* ui = BaseUIManager::Instance();
  ui->ShowScrollScreen("ScrollScreenShop");
  engine->RunFor(1);
  // The effects loop, so without this stop they could still be playing from the first show and the
  // check below would pass without a restart.
  for (engine::ParticleSystem* effect : home->particles) effect->Stop();
  ui->ShowScrollScreen("ScrollScreenHome");
  for (const engine::ParticleSystem* effect : home->particles) EXPECT_TRUE(effect->isPlaying()) << "started again";
}

TEST_F(ScrollScreenHomeTest, AnArtListWithoutTheDifficultyIsLoggedAndTheRestIsShown) {
  OpenHomeAt(5);
  // Leaves only index 0, the Normal art, so Hard at index 1 has no entry.
  home->listButtonImg.resize(1);
  // A marker no art list contains: if it survives the refresh, the sprite was not written.
  home->playBtnSprite->sprite = "before";
  // Keeps the task, which OnBeforeShowScreen discards, so the test can wait for the end of the
  // refresh and see that the short list did not make it fail.
  engine::Task<void> update = home->UpdateUI();
  ASSERT_TRUE(engine->RunUntil([&] { return update.IsCompleted(); }, 5));
  EXPECT_TRUE(update.IsCompletedSuccessfully());
  EXPECT_EQ(home->playBtnSprite->sprite, "before");
  EXPECT_TRUE(log.ContainsPart("listButtonImg has no entry for difficulty 1"));
  EXPECT_EQ(home->difficultTxt->text, "HARD");
}

TEST_F(ScrollScreenHomeTest, PlayWithALifeCoversTheStartWithSoftLoadingAndHidesTheStripAfterHalfASecond) {
  OpenHomeAt(7);
  ASSERT_TRUE(engine::UI::Click("PlayButton"));
  // The checks fall at 0.1, 0.4 and 0.6 s after the tap, on both sides of the 0.5 s wait in
  // OnClickPlay.
  engine->RunFor(0.1);
  const auto* softLoading = BaseUIManager::Instance()->GetExistScreen<ZIDeroRor::UI::ScreenSoftLoading>();
  ASSERT_NE(softLoading, nullptr);
  EXPECT_FALSE(softLoading->IsHide());
  EXPECT_TRUE(StripShows());
  engine->RunFor(0.3);
  EXPECT_TRUE(StripShows());
  engine->RunFor(0.2);
  EXPECT_FALSE(StripShows());
  ASSERT_TRUE(engine->RunUntil([] { return Gameplay::GameManager::Instance()->IsEnterGame(); }, 5));
  EXPECT_FALSE(home->raycast->enabled()) << "the play button takes no touches during the level";

  // Leaving through the game manager is what raises OnLeaveGame, the event that switches the
  // raycaster on again.
  engine::Task<void> leave = Gameplay::GameManager::Instance()->LeaveGame();
  ASSERT_TRUE(engine->RunUntil([&] { return leave.IsCompleted(); }, 5));
  engine->RunFor(1);
  EXPECT_TRUE(StripShows());
  EXPECT_TRUE(home->raycast->enabled()) << "back home, the play button is live again";
  EXPECT_TRUE(Shows("PlayButton [Play] tap"));
}

TEST_F(ScrollScreenHomeTest, PlayWithoutLivesOffersTheRefillAndStartsNothing) {
  OpenHomeAt(7);
  // Emptied after the app has opened, so the next tap is the first to meet the refusal.
  Features::Hearts::HeartManager::Instance()->userHeart->HeartAmount = 0;
  ASSERT_TRUE(engine::UI::Click("PlayButton"));
  engine->RunFor(1);
  const auto* refill = BaseUIManager::Instance()->GetExistPopup<Features::Hearts::PopupRefillHeart>();
  ASSERT_NE(refill, nullptr);
  EXPECT_FALSE(refill->IsHide());
  EXPECT_TRUE(StripShows());
  EXPECT_FALSE(Gameplay::GameManager::Instance()->IsEnterGame());
  // Looks for the source name OnClickPlay passes to OfferLevelStart, in whichever event and
  // parameter it was logged.
  bool tracked = false;
  for (const auto& event : engine::sdk::Analytics::Logged())
    for (const auto& parameter : event.parameters)
      if (const auto* text = std::get_if<std::string>(&parameter.value); text && *text == "ScrollScreenHome") tracked = true;
  EXPECT_TRUE(tracked) << "the empty lives are tracked from the home screen";

  // Closing the offer must not run the deferred start that was handed over with it.
  ASSERT_TRUE(engine::UI::Click("CloseButton"));
  engine->RunFor(1);
  EXPECT_FALSE(Gameplay::GameManager::Instance()->IsEnterGame()) << "a refill given up starts nothing";
}

TEST_F(ScrollScreenHomeTest, BackHomeSlidesTheIconPanelsInOnceASecondRequestMeanwhileIsDropped) {
  OpenHomeAt(7);
  engine::Transform& left = home->panelLeft->transform();
  // Read before the broadcast, which moves the panel away at once.
  const engine::Vector3 target = left.position();
  ListenerManager::Instance().Broadcast(ListenType::BackHome);
  EXPECT_LT(left.position().x, target.x) << "the panel starts off screen";
  engine->RunFor(0.2);
  const float midway = left.position().x;
  EXPECT_LT(midway, target.x);
  ListenerManager::Instance().Broadcast(ListenType::BackHome);
  // A restart would throw the panel back off screen, and 0.05 s would not bring it past `midway`
  // again.
  engine->RunFor(0.05);
  EXPECT_GT(left.position().x, midway) << "the slide goes on instead of starting over";
  // That makes 0.65 s since the first request, enough for the 0.5 s slide, but only 0.45 s since
  // the second, so a restarted slide would still be short of the target.
  engine->RunFor(0.4);
  EXPECT_FLOAT_EQ(left.position().x, target.x);
  EXPECT_FALSE(home->isPlayingAnimation);
}

}  // namespace
}  // namespace Velmora::App::Testing
