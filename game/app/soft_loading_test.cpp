// The soft-loading scope: the screen stays 1.5 s of game time whatever the
// scope's length (the first or a later one), a late first load still ends
// hidden, and when it goes the in-game screen opens (not on level 1).

#include "game/app/show_screen_soft_loading_disposable.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/app/popups.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::App {
namespace {

using ZIDeroRor::UI::BaseUIManager;
using ZIDeroRor::UI::ScreenSoftLoading;

// Sets up the managers the scope works with and counts BackHome broadcasts, which the tests read
// as the number of times the soft-loading screen was hidden.
class SoftLoadingTest : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterTemplates();
    engine::GameObject::Create("GameUpdater")->AddComponent<GameUpdater>(1.0f);
    user = engine::GameObject::Create("UserDataManager")->AddComponent<ZIDeroRor::Data::UserDataManager>();
    // The in-game screen opens on a level other than 1; the level 1 test overrides this value.
    user->SetCurrentLevel(4);
    ui = engine::GameObject::Create("UIManager")->AddComponent<BaseUIManager>();
    ListenerManager::Instance().Register(ListenType::BackHome, Listener(this, &SoftLoadingTest::OnBackHome));
  }
  void TearDown() override {
    // The listener points at this fixture, so it must go before the fixture does. A Listener built
    // from the same object and method names the one registered in SetUp.
    ListenerManager::Instance().Unregister(ListenType::BackHome, Listener(this, &SoftLoadingTest::OnBackHome));
    engine::Templates::Clear();
  }
  void OnBackHome() { ++backHomes; }

  // False both for a screen that was never made and for a hidden one; a test that must tell these
  // apart also checks GetExistScreen.
  bool SoftLoadingShows() const {
    const auto* screen = ui->GetExistScreen<ScreenSoftLoading>();
    return screen != nullptr && !screen->IsHide();
  }
  bool InGameShows() const {
    const auto* screen = ui->GetExistScreen<ScreenInGame>();
    return screen != nullptr && !screen->IsHide();
  }

  ZIDeroRor::Data::UserDataManager* user = nullptr;
  BaseUIManager* ui = nullptr;
  int backHomes = 0;
};

// The checks fall at 0.5, 1.4 and 1.6 s, on both sides of the 1.5 s limit, while the scope itself
// ends at 0.5 s.
TEST_F(SoftLoadingTest, AScopeEndedEarlyStillShowsTheScreenForOneAndAHalfSecondsThenTheGame) {
  std::optional<ShowScreenSoftLoadingDisposable> scope(std::in_place);
  int ended = 0;
  scope->OnHideCallback().Add(std::function<void()>([&] { ++ended; }));
  engine.RunFor(0.5);
  EXPECT_TRUE(SoftLoadingShows());
  scope.reset();
  engine.RunFor(0.9);
  EXPECT_TRUE(SoftLoadingShows()) << "ending the scope early changes nothing";
  EXPECT_FALSE(InGameShows());
  engine.RunFor(0.2);
  EXPECT_FALSE(SoftLoadingShows());
  EXPECT_EQ(ended, 1);
  // The hide callback starts ShowScreen without awaiting it, so the in-game screen gets two frames
  // to appear.
  RunFrames(2);
  EXPECT_TRUE(InGameShows());
  EXPECT_EQ(backHomes, 1);
}

TEST_F(SoftLoadingTest, AScopeOverTheScreenAnEarlierScopeMadeShowsItForItsOneAndAHalfSeconds) {
  { ShowScreenSoftLoadingDisposable first; }
  engine.RunFor(2);
  // The first showing must be over, or the next check would pass without the second scope doing
  // anything.
  ASSERT_FALSE(SoftLoadingShows());
  ShowScreenSoftLoadingDisposable second;
  // No frame runs before this check: the screen object already exists, so the scope shows it at
  // once.
  EXPECT_TRUE(SoftLoadingShows());
  engine.RunFor(1.4);
  EXPECT_TRUE(SoftLoadingShows());
  engine.RunFor(0.2);
  EXPECT_FALSE(SoftLoadingShows());
}

TEST_F(SoftLoadingTest, AScopeThatOutlastsTheCountdownHidesTheScreenOnceMoreAtItsEnd) {
  {
    ShowScreenSoftLoadingDisposable scope;
    engine.RunFor(1.6);
    EXPECT_FALSE(SoftLoadingShows());
    EXPECT_EQ(backHomes, 1);
    // The countdown's own hide at 1.5 s gave the first broadcast; the scope ends at 1.6 + 1.4 = 3
    // s and gives the second.
    engine.RunFor(1.4);
  }
  EXPECT_EQ(backHomes, 2) << "the second hide, on the hidden screen, broadcasts again";
}

TEST_F(SoftLoadingTest, OnLevelOneNoInGameScreenOpens) {
  user->SetCurrentLevel(1);
  { ShowScreenSoftLoadingDisposable scope; }
  // Two seconds carry the run past the hide at 1.5 s, which is when the handler reads the level.
  engine.RunFor(2);
  EXPECT_FALSE(SoftLoadingShows());
  EXPECT_FALSE(InGameShows());
}

TEST_F(SoftLoadingTest, WithTimeStoppedTheCountdownWaits) {
  ShowScreenSoftLoadingDisposable scope;
  engine::Time::SetTimeScale(0);
  // Three seconds at scale 0 are twice the limit and still do not end the countdown; it runs out
  // within the 1.6 s at scale 1 below.
  engine.RunFor(3);
  EXPECT_TRUE(SoftLoadingShows());
  EXPECT_TRUE(scope.IsCounting());
  engine::Time::SetTimeScale(1);
  engine.RunFor(1.6);
  EXPECT_FALSE(SoftLoadingShows());
}

TEST_F(SoftLoadingTest, ACountdownOverBeforeTheFirstLoadHidesTheScreenOnceItShows) {
  ShowScreenSoftLoadingDisposable scope;
  Step(2.0);  // the countdown ends in the frame the screen's template loads
  EXPECT_FALSE(scope.IsCounting());
  RunFrames(2);
  // Checked first, since SoftLoadingShows is also false for a screen that never loaded, which
  // would make the next line pass for the wrong reason.
  ASSERT_NE(ui->GetExistScreen<ScreenSoftLoading>(), nullptr);
  EXPECT_FALSE(SoftLoadingShows()) << "a late screen must not stay over the game";
}

}  // namespace
}  // namespace Velmora::App
