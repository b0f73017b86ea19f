// The season screen and its reward track on a running season: a new season's
// rows and bonus, wins while the screen is hidden filled in at the next show,
// the first-time tutorial's order, and claims through the track's rows.
#include "game/features/master_pass/screen_master_pass.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/features/events/user_event.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/master_pass/master_pass_feature.hpp"
#include "game/features/master_pass/master_pass_icon.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/master_pass/master_pass_popups.hpp"
#include "game/features/master_pass/master_pass_templates.hpp"
#include "game/features/master_pass/master_pass_test_support.hpp"
#include "game/features/master_pass/scroller_controller.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/services/shop_test_support.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/tween/tweens.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::MasterPass {
namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::BaseUIManager;

// Runs a whole season against a stepped engine clock. The fixture owns the season config and the
// event. The pass, ui and audio pointers stay null until Start has run, so a test has to call
// Start before Show, Wins or RankSounds.
class SeasonScreenTest : public ShopSessionFixture {
 protected:
  std::shared_ptr<MasterPassConfig> season = ConfigWithOpenSeason(5);
  SeasonScreenTest() { config.GoldPassPackageId = "GoldPass"; }
  std::unique_ptr<EventMasterPass> event;
  MasterPassManager* pass = nullptr;
  BaseUIManager* ui = nullptr;
  ZIDeroRor::AudioManager* audio = nullptr;

  // Templates are cleared through a static call, not through the session, so they would otherwise
  // still be registered when the next test starts.
  ~SeasonScreenTest() override { engine::Templates::Clear(); }

  // Builds three ranks that need 1, 1 and 5 points, so two wins complete the first two and leave
  // the third in progress. Only the first rank has a premium reward, 100 coins. firstFree replaces
  // its free reward when a test needs several items.
  void Start(bool firstTime, std::vector<ZIDeroRor::Data::Item> firstFree = {{ItemType::Coin, 10}}) {
    season->Items = {{1, firstFree, {{ItemType::Coin, 100}}},
                     {1, {{ItemType::Coin, 20}}, {}},
                     {5, {{ItemType::Coin, 30}}, {}}};
    StartSession(5);
    audio = session->AddComponent<ZIDeroRor::AudioManager>();
    RegisterMasterPassTemplates();
    ui = session->AddComponent<BaseUIManager>();
    event = CreateMasterPassEvent(session);
    // Config and user event are handed over before Init, which builds the manager that is read
    // right after it.
    event->config = season;
    event->userEvent = std::make_shared<Events::UserEvent>();
    auto init = event->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    pass = event->Manager();
    ASSERT_NE(pass, nullptr);
    // Written straight into the manager's data after Init and before any show, because the show is
    // what decides whether the tutorial runs.
    pass->data->IsFirstTimeEvent = firstTime;
  }
  // Waits for the show itself, then two more seconds, so the scroll, the fill and the final reload
  // have settled. Tests that look at the middle of the animation call ShowScreen themselves
  // instead.
  ScreenMasterPass* Show() {
    auto shown = ui->ShowScreen<ScreenMasterPass>();
    EXPECT_TRUE(record_test::Finish(engine, shown));
    engine.RunFor(2);
    return shown.Result();
  }
  // Broadcasts the same request a won level sends, one per win, so points reach the pass through
  // its listener and not by editing its data.
  void Wins(int count) {
    for (int i = 0; i < count; ++i) ListenerManager::Instance().Broadcast(ListenType::RequestUpdateMasterPassOnWin);
  }
  // Counts over everything played since Start, so the result adds up across shows: a test with one
  // completed rank before and one after would read 2.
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
  // Data indices 0 to 2 are the rows and 3 is the footer. The lookups below rely on this order.
  ASSERT_EQ(track.Items().size(), 4u) << "three rows and the footer";
  EXPECT_TRUE(track.Row(0)->IsInProgress);
  // With rank 0 in progress, rank 1 is the one marked as next: it is still locked, but the track
  // tells it apart from the ranks further down.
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
  // The first rank needs 1 point and none is earned yet.
  EXPECT_EQ(screen->progressUI->progressTxt->text, "0/1");

  // The track opens at the current rank, so it is scrolled down before the footer's cell is looked
  // up.
  auto footerScroll = screen->ScrollToFooterAndReloadData();
  ASSERT_TRUE(record_test::Finish(engine, footerScroll, 200));
  auto* footer = dynamic_cast<FooterView*>(track.scroller->GetCellViewAtDataIndex(3));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->progressText->text, "0/10000");
}

// Completed ranks wait in the track's queue while the screen is hidden. The sound belongs to the
// fill of a row, so it must stay silent until the next show and then play once for each of the two
// rows.
TEST_F(SeasonScreenTest, WinsWhileHiddenAreFilledInAtTheNextShowWithTheRankSoundPerCompletedRow) {
  Start(false);
  ScreenMasterPass* screen = Show();
  screen->Hide();
  engine.RunFor(1);
  Wins(2);
  EXPECT_EQ(RankSounds(), 0);
  EXPECT_GT(screen->scrollController->PendingUpdates(), 0u);
  // The manager has already completed the rank here. Only the track's copy lags behind, which is
  // what lets the next show animate the change.
  EXPECT_FALSE(screen->scrollController->Row(0)->IsFreeUnlocked) << "kept for the next show";
  Show();
  EXPECT_EQ(screen->scrollController->PendingUpdates(), 0u);
  EXPECT_EQ(RankSounds(), 2);
  EXPECT_TRUE(screen->scrollController->Row(1)->IsFreeUnlocked);
  // Two wins use up the 1 + 1 points of the first two ranks, so the third, which needs 5, is the
  // current one.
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
  // The popup must not even have been created yet: the flow waits for the preview to be played
  // before it goes on to the explanation.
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
  // No win was broadcast in this test, so the completed rank can only come from the tutorial flow.
  EXPECT_EQ(pass->Data().CompletedRanks(), 1);
  EXPECT_FALSE(pass->Data().IsFirstTimeEvent);
  EXPECT_EQ(RankSounds(), 1);

  // The first free claim points the hand at the first row's premium reward;
  // tapping it takes the hand away.
  screen->scrollController->Row(0)->ClaimFreeHandler();
  engine.RunFor(3);
  // Only the free lane has paid its 10 coins. The first row's 100 premium coins stay out because
  // the tier is not active.
  EXPECT_EQ(Amount(ItemType::Coin), 10);
  EXPECT_TRUE(screen->HasTutorialCleanUps());
  auto* first = dynamic_cast<CellViewRow*>(screen->scrollController->scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(first, nullptr);
  first->PremiumRewardBtn->onClick.Invoke();
  EXPECT_FALSE(screen->HasTutorialCleanUps());
}

// A rank completed while the screen was hidden fills at the next show, and
// its free lane's status shrinks away while its claim button grows in; a
// claim of several rewards opens the lane's gift box (the emphasis haptic as
// it opens), then closes it, while the track's header bar fades out for the
// game header and back once the claim has played.
TEST_F(SeasonScreenTest, AClaimOfSeveralRewardsOpensTheGiftBoxWhileTheHeaderBarMakesWay) {
  // Two free rewards are the smallest number that AnimateRewards puts through the gift box; a
  // single one flies without it.
  Start(false, {{ItemType::Coin, 10}, {ItemType::Star, 2}});
  ScreenMasterPass* screen = Show();
  screen->Hide();
  engine.RunFor(1);
  Wins(1);
  // Shown without the helper, since its two extra seconds would run past the tweens checked next.
  auto shown = ui->ShowScreen<ScreenMasterPass>();
  ASSERT_TRUE(record_test::Finish(engine, shown));
  ScrollerController& track = *screen->scrollController;
  auto* row = dynamic_cast<CellViewRow*>(track.scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(row, nullptr);
  const auto moving = [](engine::Component* part) { return engine::Tweens::PlayingNames(part->gameObject()); };
  // The whole list is compared, so the button has to be playing the show tween and nothing else at
  // that moment.
  EXPECT_TRUE(engine.RunUntil([&] { return moving(row->claimFreeBtn) == std::vector<std::string>{"ClaimFreeShow"}; }, 3));
  engine.RunFor(2);
  EXPECT_TRUE(row->claimFreeBtn->gameObject().activeSelf());
  EXPECT_FALSE(row->freeStatusImg->gameObject().activeSelf());
  EXPECT_TRUE(row->freeRewardBoxGO->activeSelf()) << "two rewards sit in a box";

  if (!ZIDeroRor::QDHapticsManager::HasInstance()) session->AddComponent<ZIDeroRor::QDHapticsManager>();
  // The haptic log is shared by the process, so plays from the show before it are dropped to let
  // the count start at zero.
  engine::platform::HapticFeedback::Reset();
  const auto emphases = [] {
    const auto& played = engine::platform::HapticFeedback::Played();
    return std::count_if(played.begin(), played.end(), [](const auto& play) { return play.kind == "emphasis"; });
  };
  row->OnClaimFree();
  EXPECT_TRUE(engine.RunUntil([&] { return moving(track.headerBar) == std::vector<std::string>{"HeaderBarFadeOut"}; }, 1));
  // Interaction is switched off as the fade sequence is built, not when it ends, so taps are
  // refused while the bar is still visible.
  EXPECT_FALSE(track.headerBar->interactable);
  ASSERT_TRUE(engine.RunUntil([&] { return row->freeRewardBoxAnim->State() == "Open"; }, 1));
  EXPECT_EQ(emphases(), 0) << "the box takes 2/3 s to open";
  // Close is set only after OpenGiftBox has finished its wait, so by then the emphasis has been
  // played exactly once.
  ASSERT_TRUE(engine.RunUntil([&] { return row->freeRewardBoxAnim->GetBool("Close"); }, 2));
  EXPECT_EQ(emphases(), 1);
  engine.RunFor(3);
  // One trigger in the whole claim: the box opens by trigger but closes by the Close flag, which
  // therefore does not show up here.
  EXPECT_EQ(row->freeRewardBoxAnim->Triggers(), std::vector<std::string>{"Open"});
  EXPECT_EQ(row->freeRewardBoxAnim->State(), "Close");
  EXPECT_FALSE(row->freeRewardBoxAnim->GetBool("Close")) << "cleared after 2/3 s";
  EXPECT_FLOAT_EQ(track.headerBar->alpha, 1);
  EXPECT_TRUE(track.headerBar->interactable);
  EXPECT_EQ(Amount(ItemType::Coin), 10);
  EXPECT_EQ(Amount(ItemType::Star), 2);
}

TEST_F(SeasonScreenTest, AnEndedSeasonNeverRunsTheFirstTimeTutorial) {
  Start(true);
  // The first-time flag is still set, so it is the ended state alone that has to keep the preview
  // away and the first rank uncompleted.
  pass->EnterEndPhase();
  Show();
  EXPECT_EQ(ui->GetExistPopup<PopupPreviewMasterPass>(), nullptr);
  EXPECT_EQ(pass->Data().CompletedRanks(), 0);
}

TEST_F(SeasonScreenTest, DestroyingTheScreenMidFillStopsTheTrackWithoutTouchingIt) {
  Start(false);
  ScreenMasterPass* screen = Show();
  screen->Hide();
  engine.RunFor(1);
  Wins(2);
  auto shown = ui->ShowScreen<ScreenMasterPass>();
  ASSERT_TRUE(record_test::Finish(engine, shown));
  engine.RunFor(0.2);  // the scroll and the fill are under way
  // Destroyed at once, with the scroll and fill coroutines suspended and their tweens running.
  // Whatever resumes in the next two seconds must cope with the screen being gone.
  engine::DestroyImmediate(&screen->gameObject());
  engine.RunFor(2);
  Wins(1);  // the manager no longer reaches the track
  engine.RunFor(1);
  // The third win adds 1 of the 5 points the last rank needs, so the count stays at 2 while the
  // manager still handles the win.
  EXPECT_EQ(pass->Data().CompletedRanks(), 2);
}

TEST_F(SeasonScreenTest, TheIconBadgeShowsOneForAFirstTimeSeasonThenTheClaimableCount) {
  Start(true);
  engine::GameObject* holder = engine::GameObject::CreateUI("Icons", session);
  auto* icon = dynamic_cast<MasterPassIcon*>(MasterPassIconTemplate().build(holder));
  ASSERT_NE(icon, nullptr);
  engine.RunFor(1.5);
  EXPECT_TRUE(icon->badge->activeSelf());
  // The badge reads 1 although nothing can be claimed yet: a first-time season counts as one thing
  // to look at.
  EXPECT_EQ(icon->badgeText->text, "1");
  EXPECT_NE(icon->timerText->text, "");
  pass->data->IsFirstTimeEvent = false;
  // Clearing the flag does not refresh the badge by itself; the notification does, and with
  // nothing claimable the badge goes.
  pass->InvokeNotifyAvailableClaimableRewards();
  EXPECT_FALSE(icon->badge->activeSelf());
  Wins(2);
  EXPECT_TRUE(icon->badge->activeSelf());
  // Two completed ranks give two free rewards. The first rank's premium reward is not counted
  // while the tier is inactive.
  EXPECT_EQ(icon->badgeText->text, "2");
}

TEST_F(SeasonScreenTest, AnEndedSeasonOffersWhatIsLeftThenTheBonusAtTheFirstShowOfTheRun) {
  Start(false);
  Wins(2);
  pass->ActivatePremiumPass();
  // Set by hand, since 1200 points would take as many wins. At 10 coins per point this makes a
  // bonus of 12000.
  pass->data->TotalLevelPassed = 1200;
  pass->EnterEndPhase();
  Show();
  auto* endOfSession = ui->GetExistPopup<PopupEndOfSessionMasterPass>();
  ASSERT_NE(endOfSession, nullptr);
  ASSERT_FALSE(endOfSession->IsHide());
  endOfSession->OnClickClaimAll();
  EXPECT_TRUE(endOfSession->IsHide());
  EXPECT_EQ(Amount(ItemType::Coin), 0) << "the claim follows the hide";
  engine.RunFor(0.2);
  // The free 10 and 20 of the two completed ranks plus the first rank's premium 100. The bonus is
  // not part of this claim and gets its own popup.
  EXPECT_EQ(Amount(ItemType::Coin), 130);
  engine.RunFor(1.5);
  auto* bonus = ui->GetExistPopup<PopupBonusCaseMasterPass>();
  ASSERT_NE(bonus, nullptr);
  ASSERT_FALSE(bonus->IsHide());
  EXPECT_EQ(bonus->progressText->text, "12000/10000");
  bonus->OnClickCollect();
  engine.RunFor(0.5);
  // The 130 coins already held plus the 12000 of the bonus.
  EXPECT_EQ(Amount(ItemType::Coin), 12130);
  // A second tap on collect must not pay again.
  bonus->OnClickCollect();
  EXPECT_EQ(Amount(ItemType::Coin), 12130);
}

// The bonus popup's number is the amount its collect pays, also where the
// points times the coins per point pass what a player's coins can hold.
struct BonusCase {
  const char* name;
  int points;
  const char* text;
  int paid;
  friend void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }
};
// Derives from the season fixture, so each case gets its own session, season and empty wallet.
class BonusTextTest : public SeasonScreenTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusTextTest, TheBonusPopupShowsTheCoinsItsCollectPays) {
  const BonusCase& c = GetParam();
  // No wins are played, so no rank reward is left over and the bonus popup comes without the
  // end-of-session one before it.
  Start(false);
  pass->ActivatePremiumPass();
  pass->data->TotalLevelPassed = c.points;
  pass->EnterEndPhase();
  Show();
  engine.RunFor(2);
  auto* bonus = ui->GetExistPopup<PopupBonusCaseMasterPass>();
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->progressText->text, c.text);
  const int before = Amount(ItemType::Coin);
  bonus->OnClickCollect();
  engine.RunFor(0.5);
  EXPECT_EQ(Amount(ItemType::Coin) - before, c.paid);
}

// The second case is worth 300000000 x 10 = 3000000000 coins, above the largest 32-bit int, so
// text and payout must both stop at 2147483647 and not wrap to a negative number.
INSTANTIATE_TEST_SUITE_P(Bonus, BonusTextTest,
                         ::testing::Values(BonusCase{"PointsTimesCoins", 1200, "12000/10000", 12000},
                                           BonusCase{"SaturatedAtTheCoinsLimit", 300000000, "2147483647/10000",
                                                     2147483647}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonScreenTest, TheFirstTapOnALockedPremiumRewardOffersTheGoldPassLaterTapsPopItsBubble) {
  Start(false);
  ScreenMasterPass* screen = Show();
  RowData* row = screen->scrollController->Row(1);
  // True means the tap was answered with the gold pass offer, so the caller should not also pop
  // the reward bubble.
  ASSERT_TRUE(row->ShowPremiumPassPrompt());
  engine.RunFor(1);
  auto* gold = ui->GetExistPopup<PopupGoldPass>();
  ASSERT_NE(gold, nullptr);
  EXPECT_FALSE(gold->IsHide());
  EXPECT_FALSE(pass->Data().IsFirstTimeClickPremiumItem);
  gold->OnClickTake();
  engine.RunFor(1);
  EXPECT_TRUE(pass->Data().IsPremium);
  EXPECT_TRUE(gold->IsHide()) << "it hides itself once the tier is active";
  // The row still holds the prompt it was loaded with before the purchase. It declines now because
  // the first-tap flag has been used up.
  EXPECT_FALSE(row->ShowPremiumPassPrompt());
  EXPECT_FALSE(screen->premiumPassBtnGO->activeSelf());

  // Past the prompt, a tap on the rewards pops their bubble, which goes by itself.
  auto* cell = dynamic_cast<CellViewRow*>(screen->scrollController->scroller->GetCellViewAtDataIndex(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->premiumBubbleView->gameObject().activeSelf());
  cell->ShowPremiumBubble();
  EXPECT_TRUE(cell->premiumBubbleView->gameObject().activeSelf());
  cell->ShowFreeBubble();
  EXPECT_TRUE(cell->freeBubbleView->gameObject().activeSelf());
  engine.RunFor(3);
  EXPECT_FALSE(cell->premiumBubbleView->gameObject().activeSelf());
  EXPECT_FALSE(cell->freeBubbleView->gameObject().activeSelf());
}

}  // namespace
}  // namespace Velmora::Features::MasterPass
