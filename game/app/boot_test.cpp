// Start-up as a whole: the steps of the boot chain in their order with the
// managers' Inits, the loading bar and the pauses; a failing Init; the
// open-app step on level 1 and on later levels and sessions.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/time/time.hpp"
#include "game/app/boot_test_support.hpp"
#include "game/app/event_flow_manager.hpp"
#include "game/app/native_rating.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/collection/collection_manager.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/leaderboard/global_leader_board_manager.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/offers/offer_controller.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/tutorials/tutorial_system.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::App::Testing {
namespace {

using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;

// Adds probes and a frame-by-frame recording to the session fixture. A probe takes a manager's
// place, leaves an "init" line in the log when its turn comes and can be told to fail, which makes
// the order of start-up visible as text.
class BootTest : public AppSessionFixture {
 protected:
  // Every later manager the gameplay scene does not hold itself.
  void ProbeEveryLaterManager(bool leaderBoardFails = false, bool heartFails = false, bool shopFails = false) {
    Probe<Features::Chapters::ChapterManager>();
    // The three flags pick the probes whose Init fails; the remaining ones succeed.
    Probe<Features::GlobalLeaderBoard::GlobalLeaderBoardManager>(leaderBoardFails);
    Probe<Features::Hearts::HeartManager>(heartFails);
    Probe<::ShopManager>(shopFails);
    Probe<Features::Offers::OfferController>();
    Probe<Features::Events::EventController>();
    Probe<EventFlow::EventFlowManager>();
    Probe<Features::Collection::CollectionManager>();
    Probe<Features::Leagues::LeaguesManager>();
    Probe<Particles::VelmoraParticleSystem>();
    Probe<::Velmora::Tutorials::TutorialSystem>();
    Probe<ZIDeroRor::NativeRating::NativeRating>();
  }

  // Per frame until the app has opened: the game time at which each log line
  // and each new value of the bar first appeared.
  struct Timeline {
    std::map<std::string, double> lineAt;
    std::vector<float> bar;
    // Stays -1 if loading never completes, which then fails the lower bound on the last pause.
    double loadingCompleteAt = -1;
  };
  Timeline RunRecording() {
    Timeline timeline;
    boot->screenLoading->OnLoadingComplete.Add(std::function<void()>([&] { timeline.loadingCompleteAt = engine::Time::time(); }));
    // Index of the first log line not yet recorded, so each frame looks only at new ones. It
    // relies on the log not being cleared during the run.
    std::size_t seen = 0;
    // Gives up after 1800 frames, so a boot that hangs ends in a failed expectation and not in an
    // endless loop.
    for (int frame = 0; frame < 60 * 30 && !boot->IsOpenAppDone(); ++frame) {
      Step();
      const std::vector<std::string> texts = log.Texts(engine::LogLevel::Info);
      // emplace ignores a key that is already there, so a repeated line keeps the time of its
      // first appearance.
      for (; seen < texts.size(); ++seen) timeline.lineAt.emplace(texts[seen], engine::Time::time());
      const float progress = boot->screenLoading->Progress();
      // The bar is read once per frame. A value overwritten within the same frame would be missed,
      // so the expected list also requires every value to stand for at least a frame.
      if (progress > 0 && (timeline.bar.empty() || timeline.bar.back() != progress)) timeline.bar.push_back(progress);
    }
    return timeline;
  }
};

TEST_F(BootTest, AFullBootMarksItsStepsBetweenTheManagersInitsInOrderWithTheBarAndThePauses) {
  StartSession([&] { ProbeEveryLaterManager(); });
  const Timeline timeline = RunRecording();
  ASSERT_TRUE(boot->IsBootCompleted());

  // Only probed managers leave an "init" line. Marks that follow each other directly, such as 7, 8
  // and 9, can therefore still have a manager's Init between them.
  const std::vector<std::string> expected = {
      "[BOOT] 1", "[BOOT] 2", "[BOOT] 3", "[BOOT] 4", "[BOOT] 5", "[BOOT] 6", "init ChapterManager", "[BOOT] 7",
      "[BOOT] 8", "[BOOT] 9", "init GlobalLeaderBoardManager", "[BOOT] 10", "init HeartManager",
      "[BOOT] 11", "[BOOT] 12", "[BOOT] 13", "init ShopManager", "[BOOT] 14", "init OfferController", "[BOOT] 15",
      "init EventController", "[BOOT] 16", "init EventFlowManager", "[BOOT] 17", "[BOOT] 18", "[BOOT] 19", "[BOOT] 20", "[BOOT] 21",
      "init CollectionManager", "init LeaguesManager", "[BOOT] 22", "[BOOT] 23", "[BOOT] 24", "[BOOT] 25",
      "init VelmoraParticleSystem", "init TutorialSystem", "[BOOT] 26", "init NativeRating"};
  EXPECT_EQ(BootTrace(), expected);
  EXPECT_EQ(timeline.bar, (std::vector<float>{0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
  // The small tolerance absorbs rounding in the summed frame times. The upper bound leaves about a
  // tenth of a second for the frames around the one-second delay.
  EXPECT_GE(timeline.lineAt.at("init OfferController") - timeline.lineAt.at("[BOOT] 14"), 1.0 - 1e-6);
  EXPECT_LT(timeline.lineAt.at("init OfferController") - timeline.lineAt.at("[BOOT] 14"), 1.1);
  // Covers the 200 ms delay after the bar is full, together with the rating manager's Init and the
  // version check, which also fall between these two points.
  EXPECT_GE(timeline.loadingCompleteAt - timeline.lineAt.at("[BOOT] 26"), 0.2 - 1e-6);
  EXPECT_LT(timeline.loadingCompleteAt - timeline.lineAt.at("[BOOT] 26"), 0.3);
  EXPECT_EQ(engine::sdk::OnlineServices::Environments(), std::vector<std::string>{"production"});
}

TEST_F(BootTest, AFeatureThatFailsToStartIsLeftOffAndTheBootGoesOn) {
  struct Case {
    const char* name;
    bool leaderBoardFails, heartFails, shopFails;
    const char* logged;
  };
  // One failing feature per case, taken from three different steps of the chain: after the player
  // record, after mark 10 and after mark 13.
  const Case cases[] = {
      {"leaderboard fails", true, false, false, "GlobalLeaderBoardManager failed to start"},
      {"lives fail", false, true, false, "[Features] Hearts did not start and is off for this run: HeartManager failed to start"},
      {"shop fails", false, false, true, "[Features] Shop did not start and is off for this run: ShopManager failed to start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one log, so lines from the previous session would otherwise satisfy the
    // checks of this one.
    log.Clear();
    StartSession([&] { ProbeEveryLaterManager(c.leaderBoardFails, c.heartFails, c.shopFails); });
    RunUntilOpened();
    std::vector<std::string> steps;
    for (const std::string& line : BootTrace())
      if (line.starts_with("[BOOT]")) steps.push_back(line);
    // Guards the call to back() below, which must not be made on an empty list.
    ASSERT_FALSE(steps.empty());
    // The last mark comes long after each of the three failures, so reaching it shows that the
    // chain went on.
    EXPECT_EQ(steps.back(), "[BOOT] 26");
    EXPECT_TRUE(boot->IsBootCompleted());
    EXPECT_TRUE(log.ContainsPart(c.logged));
    // The loading screen goes whatever happened: after its second and fade
    // it is see-through and lets touches through.
    engine->RunFor(2);
    EXPECT_EQ(boot->screenLoading->canvasGroup->alpha, 0);
    EXPECT_FALSE(boot->screenLoading->canvasGroup->blocksRaycasts);
    // Ends this case's session so that the next one starts afresh.
    EndSession();
  }
}

TEST_F(BootTest, AfterAFailedStartTheOpenAppStepCallsNoManagerThatDidNotStart) {
  // The event controller is awaited after mark 15. By then the player record has started but the
  // game manager's turn has not come, so the open-app step gets past its record check and stops at
  // the level itself.
  StartSession([&] { Probe<Features::Events::EventController>(true); });
  RunUntilOpened();
  ASSERT_FALSE(boot->IsBootCompleted());
  // PlayGame is not awaited by the boot, so this second gives a level started by mistake time to
  // show itself.
  engine->RunFor(1);
  EXPECT_FALSE(Gameplay::GameManager::Instance()->IsEnterGame()) << "level 1 must not start on a half-started game";
  EXPECT_TRUE(log.ContainsPart("level 1 not started"));
}

TEST_F(BootTest, AFirstInstallOnLevelOneGoesStraightIntoTheLevel) {
  StartSession();
  RunUntilOpened();
  engine->RunFor(1);
  BaseUIManager* ui = BaseUIManager::Instance();
  // Checks every scroll screen, since the boot hides them all on level 1 and not just the home
  // screen.
  for (const auto& [name, screen] : ui->Elements(ZIDeroRor::UI::UIType::ScrollScreen))
    EXPECT_TRUE(screen->IsHide()) << name;
  EXPECT_TRUE(Gameplay::GameManager::Instance()->IsEnterGame());
  // The tutorial funnel precedes the loading-end one because the open-app step starts while the
  // loading screen is being disposed of, before the end is tracked.
  EXPECT_EQ(Funnels(), (std::vector<std::string>{"fn_loading_start", "fn_tut_start", "fn_loading_end"}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Boot::kGamePlayScene);
  EXPECT_FALSE(engine::sdk::Mediation::Showing(engine::sdk::AdKind::AppOpen)) << "no open ad in the first session";
}

TEST_F(BootTest, ALaterSessionOnLevelFiveOpensHomeThenShowsTheOpenAdOnce) {
  StartSession();
  RunUntilOpened();
  // The first session exists only to leave a saved record at level 5. It has to be saved before
  // the session ends, because the second one reads its level and session count from storage.
  UserDataManager::Instance()->SetCurrentLevel(5);
  UserDataManager::Instance()->Save();
  EndSession();

  log.Clear();
  // An ad that does not finish by itself is still showing when it is checked a second later.
  engine::sdk::Mediation::SetFinishByItself(false);
  StartSession();
  engine::sdk::Mediation::SetFinishByItself(false);
  RunUntilOpened();
  engine->RunFor(1);
  EXPECT_EQ(UserDataManager::Instance()->Session(), 2);
  EXPECT_FALSE(Gameplay::GameManager::Instance()->IsEnterGame());
  EXPECT_FALSE(BaseUIManager::Instance()->CurScrollScreen()->IsHide()) << "home is shown";
  EXPECT_TRUE(engine::sdk::Mediation::Showing(engine::sdk::AdKind::AppOpen));
  // One load in all, so the ad was not requested again after it had been shown.
  EXPECT_EQ(engine::sdk::Mediation::LoadCount(engine::sdk::AdKind::AppOpen), 1);
  EXPECT_TRUE(Funnels().empty()) << "each funnel goes once per install";
}

}  // namespace
}  // namespace Velmora::App::Testing
