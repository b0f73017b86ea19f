// The season screen and its reward track on a running season: a new season's
// rows and bonus, wins while the screen is hidden filled in at the next show,
// the first-time tutorial's order, and claims through the track's rows.
#include "game/features/master_pass/screen_master_pass.hpp"

#include <gtest/gtest.h>

#include "game/features/events/user_event.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/master_pass/master_pass_feature.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/master_pass/master_pass_popups.hpp"
#include "game/features/master_pass/master_pass_templates.hpp"
#include "game/features/master_pass/master_pass_test_support.hpp"
#include "game/features/master_pass/scroller_controller.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/shop_test_support.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::MasterPass {
namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::BaseUIManager;

class SeasonScreenTest : public ShopSessionFixture {
 protected:
  std::shared_ptr<MasterPassConfig> season = ConfigWithOpenSeason(5);
  std::unique_ptr<EventMasterPass> event;
  MasterPassManager* pass = nullptr;
  BaseUIManager* ui = nullptr;
  ZIDeroRor::AudioManager* audio = nullptr;

  ~SeasonScreenTest() override { engine::Templates::Clear(); }

  void Start(bool firstTime) {
    season->Items = {{1, {{ItemType::Coin, 10}}, {{ItemType::Coin, 100}}},
                     {1, {{ItemType::Coin, 20}}, {}},
                     {5, {{ItemType::Coin, 30}}, {}}};
    StartSession(5);
    audio = session->AddComponent<ZIDeroRor::AudioManager>();
    RegisterMasterPassTemplates();
    ui = session->AddComponent<BaseUIManager>();
    event = CreateMasterPassEvent(session);
    event->config = season;
    event->userEvent = std::make_shared<Events::UserEvent>();
    auto init = event->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    pass = event->Manager();
    ASSERT_NE(pass, nullptr);
    pass->data->IsFirstTimeEvent = firstTime;
  }
  ScreenMasterPass* Show() {
    auto shown = ui->ShowScreen<ScreenMasterPass>();
    EXPECT_TRUE(record_test::Finish(engine, shown));
    engine.RunFor(2);
    return shown.Result();
  }
  void Wins(int count) {
    for (int i = 0; i < count; ++i) ListenerManager::Instance().Broadcast(ListenType::RequestUpdateMasterPassOnWin);
  }
  int RankSounds() const {
    int count = 0;
    for (const ZIDeroRor::SoundType sound : audio->Played())
      count += sound == ZIDeroRor::SoundType::MasterPassRankComplete ? 1 : 0;
    return count;
  }
};

TEST_F(SeasonScreenTest, ANewSeasonShowsTheFirstRankInProgressAndTheBonusFromZero) {
  Start(false);
  ScreenMasterPass* screen = Show();
  ASSERT_NE(screen, nullptr);
  ScrollerController& track = *screen->scrollController;
  ASSERT_EQ(track.Items().size(), 4u) << "three rows and the footer";
  EXPECT_TRUE(track.Row(0)->IsInProgress);
  EXPECT_TRUE(track.Row(1)->NextActiveRank);
  EXPECT_FALSE(track.Row(1)->IsInProgress);
  auto* first = dynamic_cast<CellViewRow*>(track.scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->indicatorRankTxt->text, "");
  EXPECT_FALSE(first->freeLockMask->activeSelf());
  auto* second = dynamic_cast<CellViewRow*>(track.scroller->GetCellViewAtDataIndex(1));
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->freeLockMask->activeSelf());
  EXPECT_TRUE(second->lineLockGO->activeSelf());
  EXPECT_EQ(screen->progressUI->progressTxt->text, "0/1");

  auto footerScroll = screen->ScrollToFooterAndReloadData();
  ASSERT_TRUE(record_test::Finish(engine, footerScroll, 200));
  auto* footer = dynamic_cast<FooterView*>(track.scroller->GetCellViewAtDataIndex(3));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->progressText->text, "0/10000");
}

TEST_F(SeasonScreenTest, WinsWhileHiddenAreFilledInAtTheNextShowWithTheRankSoundPerCompletedRow) {
  Start(false);
  ScreenMasterPass* screen = Show();
  screen->Hide();
  engine.RunFor(1);
  Wins(2);
  EXPECT_EQ(RankSounds(), 0);
  EXPECT_GT(screen->scrollController->PendingUpdates(), 0u);
  EXPECT_FALSE(screen->scrollController->Row(0)->IsFreeUnlocked) << "kept for the next show";
  Show();
  EXPECT_EQ(screen->scrollController->PendingUpdates(), 0u);
  EXPECT_EQ(RankSounds(), 2);
  EXPECT_TRUE(screen->scrollController->Row(1)->IsFreeUnlocked);
  EXPECT_TRUE(screen->scrollController->Row(2)->IsInProgress);
  EXPECT_TRUE(screen->claimAllBtnGO->activeSelf());
}

TEST_F(SeasonScreenTest, TheFirstShowRunsThePreviewThenTheExplanationThenCompletesTheFirstRank) {
  Start(true);
  ScreenMasterPass* screen = Show();
  ASSERT_NE(screen, nullptr);
  auto* preview = ui->GetExistPopup<PopupPreviewMasterPass>();
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(preview->IsHide());
  EXPECT_EQ(ui->GetExistPopup<PopupTutorialMasterPass>(), nullptr);
  EXPECT_EQ(pass->Data().CompletedRanks(), 0);
  preview->OnClickPlay();
  engine.RunFor(1);
  auto* explanation = ui->GetExistPopup<PopupTutorialMasterPass>();
  ASSERT_NE(explanation, nullptr);
  EXPECT_FALSE(explanation->IsHide());
  EXPECT_EQ(pass->Data().CompletedRanks(), 0);
  explanation->OnClickClose();
  engine.RunFor(2);
  EXPECT_EQ(pass->Data().CompletedRanks(), 1);
  EXPECT_FALSE(pass->Data().IsFirstTimeEvent);
  EXPECT_EQ(RankSounds(), 1);

  // The first free claim points the hand at the first row's premium reward;
  // tapping it takes the hand away.
  screen->scrollController->Row(0)->ClaimFreeHandler();
  engine.RunFor(3);
  EXPECT_EQ(Amount(ItemType::Coin), 10);
  EXPECT_TRUE(screen->HasTutorialCleanUps());
  auto* first = dynamic_cast<CellViewRow*>(screen->scrollController->scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(first, nullptr);
  first->PremiumRewardBtn->onClick.Invoke();
  EXPECT_FALSE(screen->HasTutorialCleanUps());
}

TEST_F(SeasonScreenTest, AnEndedSeasonNeverRunsTheFirstTimeTutorial) {
  Start(true);
  pass->EnterEndPhase();
  Show();
  EXPECT_EQ(ui->GetExistPopup<PopupPreviewMasterPass>(), nullptr);
  EXPECT_EQ(pass->Data().CompletedRanks(), 0);
}

}  // namespace
}  // namespace Velmora::Features::MasterPass
