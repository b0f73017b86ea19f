// The loading screen: its text animation on game time, the bar, and the hide
// sequence (completion first, a throwing listener not keeping it up, the fade
// after a second); the screen settings' frame rates.

#include "game/app/screen_loading.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "game/app/screen_settings.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::App {
namespace {

// Builds the smallest screen that has every authored part: canvas group, text, and a bar with its
// fill. They are children or components of one object, as in the real scene.
class ScreenLoadingTest : public EngineFixture {
 protected:
  ScreenLoadingTest() {
    engine::GameObject* object = engine::GameObject::CreateUI("ScreenLoading");
    screen = object->AddComponent<ScreenLoading>();
    screen->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    screen->loadingText = engine::GameObject::CreateUI("LoadingText", object)->AddComponent<engine::Text>();
    engine::GameObject* bar = engine::GameObject::CreateUI("Bar", object);
    screen->progressBarLoading = bar->AddComponent<ZIDeroRor::UI::UIProgressBar>();
    screen->progressBarLoading->fillRect = engine::GameObject::CreateUI("Fill", bar)->rectTransform();
    // With a full width of 100, the fill's width reads directly as a percentage.
    screen->progressBarLoading->fillMaxWidth = 100;
    screen->progressBarLoading->SetProgress(0);
  }
  const std::string& Text() const { return screen->loadingText->text; }
  float FillWidth() const { return screen->progressBarLoading->fillRect->sizeDelta.x; }

  ScreenLoading* screen = nullptr;
};

TEST_F(ScreenLoadingTest, TheLoadingTextCyclesItsDotsEveryHalfSecondOfGameTime) {
  // Showing the screen through the scope also sets the dots back to one, which is the first
  // expected text.
  ShowScreenLoadingDisposable loading(screen);
  const struct {
    double at;
    const char* text;
  } expected[] = {{0, "Loading."}, {0.5, "Loading.."}, {1.0, "Loading..."}, {1.5, "Loading."}, {2.0, "Loading.."}};
  double now = 0;
  for (const auto& step : expected) {
    // Runs the difference to the step before, so the times in the table count from the start: from
    // 1.0 to 1.5 it runs 0.5 s.
    engine.RunFor(step.at - now);
    now = step.at;
    EXPECT_EQ(Text(), step.text) << "at " << step.at << " s";
  }
}

TEST_F(ScreenLoadingTest, TheBarMovesInAThirdOfASecondCappedAtFullWhileASetIsNot) {
  screen->UpdateProgress(1.2f);
  // Half of the 0.3 s move, so the fill must be somewhere in between.
  engine.RunFor(0.15);
  EXPECT_GT(FillWidth(), 0);
  EXPECT_LT(FillWidth(), 100);
  // 0.35 s in total, past the end of the move. The value 1.2 stops at 100 here, while setting it
  // directly below gives 120.
  engine.RunFor(0.2);
  EXPECT_FLOAT_EQ(FillWidth(), 100);
  screen->SetProgressClaim01(1.2f);
  EXPECT_FLOAT_EQ(FillWidth(), 120);
}

TEST_F(ScreenLoadingTest, EmptyTextsReadLoadingDots) {
  ShowScreenLoadingDisposable loading(screen);
  loading.SetLoadingText("");
  EXPECT_EQ(Text(), "Loading...");
  loading.SetProgressClaim01(0.5f, "Unpacking");
  EXPECT_EQ(Text(), "Unpacking");
  EXPECT_FLOAT_EQ(FillWidth(), 50);
}

TEST_F(ScreenLoadingTest, HidingAnnouncesCompletionAtOnceThenFadesAfterASecondEvenPastAThrowingListener) {
  // The optional lets the test end the scope at a chosen point and go on looking at the screen.
  std::optional<ShowScreenLoadingDisposable> loading(screen);
  // No real alpha is -1, so the value also shows if the listener was not called at all.
  float alphaWhenAnnounced = -1;
  screen->OnLoadingComplete.Add(std::function<void()>([&] { alphaWhenAnnounced = screen->canvasGroup->alpha; }));
  screen->OnLoadingComplete.Add(std::function<void()>([] { throw std::runtime_error("a listener failed"); }));
  loading.reset();  // the end of the scope starts the hide
  EXPECT_EQ(alphaWhenAnnounced, 1) << "listeners run while the screen is fully shown";
  EXPECT_TRUE(log.ContainsPart("a listener failed"));

  engine.RunFor(0.9);
  EXPECT_EQ(screen->canvasGroup->alpha, 1);
  EXPECT_TRUE(screen->IsTextAnimating());
  // Now 1.1 s after the hide began: 0.1 s into the fade of 0.5 s, so the screen is still partly
  // visible.
  engine.RunFor(0.2);
  EXPECT_FALSE(screen->IsTextAnimating()) << "the text stops as the fade begins";
  const std::string last = Text();
  EXPECT_GT(screen->canvasGroup->alpha, 0);
  // At 1.6 s the fade, due to end at 1.5 s, is over.
  engine.RunFor(0.5);
  EXPECT_EQ(screen->canvasGroup->alpha, 0);
  EXPECT_FALSE(screen->canvasGroup->blocksRaycasts) << "a faded loading screen lets touches through";
  EXPECT_EQ(Text(), last);
}

TEST(ScreenSettingsTest, TheFrameRateFollowsTheDisplayOnlyWhenAskedAndTheDisplayCanTell) {
  const struct {
    engine::RefreshRate display;
    bool automatic;
    // What the two functions give for the same display: rate rounds to the nearest, provisional
    // cuts off and does not go below 60. So 120000/1001, about 119.88, gives 120 and 119, and 50
    // Hz gives 50 and 60. A zero in either part of the fraction gives 60 from both.
    int rate, provisional;
  } cases[] = {
      {{60000, 1001}, true, 60, 60},  {{120000, 1001}, true, 120, 119}, {{90, 1}, true, 90, 90},
      {{60, 0}, true, 60, 60},        {{0, 1}, true, 60, 60},           {{120, 1}, false, 60, 120},
      {{50, 1}, true, 50, 60},
      {{4000000000u, 1}, true, 2147483647, 2147483647},  // beyond int: its end, not a wrapped rate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.display.numerator) + "/" + std::to_string(c.display.denominator));
    ScreenSettings settings;
    settings.setFrameRateAutomatically = c.automatic;
    EXPECT_EQ(settings.FrameRateFor(c.display), c.rate);
    EXPECT_EQ(FrameRateFromDisplay(c.display), c.provisional);
  }
  // With the automatic choice off, the authored 90 must win over the 120 Hz display set below.
  ScreenSettings authored{false, ScreenSettings::AllowedFrameRates::Rate90};
  engine::Screen::currentRefreshRate = {120, 1};
  authored.Init();
  EXPECT_EQ(engine::Application::targetFrameRate, 90);
  EXPECT_EQ(engine::Screen::sleepTimeout, engine::Screen::NeverSleep);
  // The refresh rate is static, so it is put back for the tests that follow.
  engine::Screen::currentRefreshRate = {};
}

}  // namespace
}  // namespace Velmora::App
