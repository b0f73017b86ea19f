/*
 * Plays whole levels through taps and checks what a win, a loss and each kind of continue do to
 * the player's items, the popups, the parking slots and the event bus. LevelRunFixture builds the
 * scene and records the states; LoseFixture adds a board that fills the slots. The tests step the
 * engine's time themselves, so delays are checked from both sides of their limit. A test calls
 * Start before Play, and taps only after both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/sdk/mediation.hpp"
#include "game/app/popups.hpp"
#include "game/features/shop/scroll_screen_shop.hpp"
#include "kit/ui/notify_message.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/prefs_extension.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

using ZIDeroRor::Data::ItemType;

// The events the analytics sink received; track_play with its level status.
std::vector<std::string> EventNames() {
  std::vector<std::string> names;
  for (const auto& event : engine::sdk::Analytics::Logged()) {
    std::string name = event.name;
    // The value is read as a string only for track_play's level_status; std::get throws when a
    // variant holds another type.
    for (const auto& parameter : event.parameters)
      if (event.name == "track_play" && parameter.name == "level_status")
        name += " " + std::get<std::string>(parameter.value);
    names.push_back(name);
  }
  return names;
}

// Notes, in order, the bus keys a win asks the features through.
class WinBroadcasts {
 public:
  // Registration lasts as long as the object. The listeners carry its address, so it has to stay
  // where it was built, as a local of the test does.
  WinBroadcasts() { ForEach(&ListenerManager::Register); }
  ~WinBroadcasts() { ForEach(&ListenerManager::Unregister); }
  std::vector<std::string> heard;

 private:
  void MasterPass() { heard.push_back("RequestUpdateMasterPassOnWin"); }
  void Leagues() { heard.push_back("RequestUpdateLeaguesOnWin"); }
  void LeaderBoard() { heard.push_back("RequestUpdateLeaderBoardOnWin"); }
  void UnlockFeature() { heard.push_back("CheckUnlockFeature"); }
  // Taking the bus method as an argument keeps registering and unregistering on the same four key
  // and handler pairs.
  void ForEach(void (ListenerManager::*apply)(ListenType, const Listener<void()>&)) {
    ListenerManager& bus = ListenerManager::Instance();
    (bus.*apply)(ListenType::RequestUpdateMasterPassOnWin, Listener(this, &WinBroadcasts::MasterPass));
    (bus.*apply)(ListenType::RequestUpdateLeaguesOnWin, Listener(this, &WinBroadcasts::Leagues));
    (bus.*apply)(ListenType::RequestUpdateLeaderBoardOnWin, Listener(this, &WinBroadcasts::LeaderBoard));
    (bus.*apply)(ListenType::CheckUnlockFeature, Listener(this, &WinBroadcasts::UnlockFeature));
  }
};

TEST_F(LevelRunFixture, AWinningTapOrderWinsAdvancesTheLevelAndPaysTheStars) {
  WinBroadcasts broadcasts;
  Start({"R R R"});
  Play();
  EXPECT_EQ(states, (std::vector<GameState>{GameState::Initial, GameState::GameStart}));
  Tap(0, 0);
  Tap(1, 0);
  Tap(2, 0);
  // The wait ends as soon as GameWon is published, so the 500 ms below are measured from there.
  ASSERT_TRUE(engine.RunUntil([&] { return states.back() == GameState::GameWon; }, 10));
  // Input is blocked for 500 ms before the win handler runs.
  EXPECT_TRUE(scene.ui->IsBlocked());
  EXPECT_EQ(scene.user->CurrentLevel(), 1);
  engine.RunFor(0.45);
  EXPECT_TRUE(scene.ui->IsBlocked());
  EXPECT_EQ(scene.user->CurrentLevel(), 1);
  // 0.45 s was still inside the 0.5 s block; another 0.1 s makes 0.55 s, by which time the win
  // handler has run and level 2 is current.
  engine.RunFor(0.1);
  EXPECT_FALSE(scene.ui->IsBlocked());
  EXPECT_EQ(scene.user->CurrentLevel(), 2);
  EXPECT_EQ(broadcasts.heard, (std::vector<std::string>{"RequestUpdateMasterPassOnWin", "RequestUpdateLeaguesOnWin",
                                                          "RequestUpdateLeaderBoardOnWin", "CheckUnlockFeature"}));
  RunFrames(2);
  EXPECT_EQ(scene.game->GameResult(), GameResult::Win);
  // One merge of three gives one star, which has moved from the level's temporary count to the
  // player's items.
  EXPECT_EQ(scene.user->GetAmountItem(ItemType::Star), 1);
  EXPECT_EQ(scene.game->TempStarCollected(), 0);
  auto* popup = engine::Find<App::PopupWin>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(scene.ui->CurPopup(), popup);
  EXPECT_TRUE(popup->IsContinueToTheNextLevel());
  const std::vector<std::string> names = EventNames();
  const std::vector<std::string> expected{"track_play level_start",       "track_play level_progression",
                                         "track_play level_progression", "track_play level_progression",
                                         "track_play level_progression", "track_play level_win",
                                         "fn_tut_end"};
  std::vector<std::string> level;
  // Other events in the log are left out, so the comparison covers just the level's statuses and
  // the fn_ events, in order.
  std::copy_if(names.begin(), names.end(), std::back_inserter(level),
               [](const std::string& n) { return n.starts_with("track_play level_") || n.starts_with("fn_"); });
  EXPECT_EQ(level, expected);
}

TEST_F(LevelRunFixture, AWonLevelIsNeitherWonAgainNorLost) {
  Start({"R R R"});
  Play();
  for (int x : {0, 1, 2}) Tap(x, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return scene.user->CurrentLevel() == 2; }, 10));
  RunFrames(2);
  // Three late endings are tried: a direct win, a direct loss and a win over the bus. The two
  // seconds that follow outlast both the 500 ms win delay and the 300 ms lose delay, so a wrongly
  // started sequence would show.
  scene.game->WinLevel();
  scene.game->LoseLevel(LoseReason::NoMoreParkingSlot);
  ListenerManager::Instance().Broadcast(ListenType::Win);
  engine.RunFor(2);
  EXPECT_EQ(scene.user->CurrentLevel(), 2);
  EXPECT_EQ(states.back(), GameState::GameWon);
  EXPECT_EQ(scene.game->GameResult(), GameResult::Win);
  EXPECT_EQ(engine::FindAll<App::PopupLose>(true).size(), 0u);
}

// Seven colours fill the slots; the rest of the row waits on the board.
constexpr const char* kFillRow = "R G B Y P K O N D C R G B";

class LoseFixture : public LevelRunFixture {
 protected:
  void LoseByFullSlots() {
    Start({kFillRow});
    Play();
    for (int x = 0; x < 7; ++x) Tap(x, 0);
    // Waiting for the loss first keeps the second wait from passing before the ending has begun.
    // The popup is kept in a member because a function using ASSERT macros has to return void.
    ASSERT_TRUE(engine.RunUntil([&] { return scene.game->IsGameLose(); }, 20));
    ASSERT_TRUE(engine.RunUntil([&] { return !scene.game->IsEndingLevel(); }, 5));
    popup = engine::Find<App::PopupLose>();
    ASSERT_NE(popup, nullptr);
  }
  App::PopupLose* popup = nullptr;
};

TEST_F(LoseFixture, FullSlotsShowThePopupAfter300MsAndTheFreeContinueOnce) {
  Start({kFillRow});
  Play();
  for (int x = 0; x < 7; ++x) Tap(x, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return scene.game->IsGameLose(); }, 20));
  // 0.25 s is just short of the 300 ms delay, and the further 0.1 s brings it to 0.35 s, just past
  // it.
  engine.RunFor(0.25);
  EXPECT_EQ(engine::Find<App::PopupLose>(), nullptr);
  engine.RunFor(0.1);
  popup = engine::Find<App::PopupLose>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Shown()->Message, "Free 3 cars to continue");
  EXPECT_TRUE(popup->ShowsFreeContinue());
  EXPECT_EQ(scene.audio->Played().back(), ZIDeroRor::SoundType::LevelFailed);

  popup->OnClickFreeContinue();
  RunFrames(2);
  EXPECT_EQ(scene.parking->GetBonusCars().size(), 3u) << "the extra-slot effect";
  // Three of the seven parked cars became bonus cars, which leaves four.
  EXPECT_EQ(scene.parking->GetCarsInParkingSlot().size(), 4u);
  EXPECT_FALSE(!popup->IsHide());
  // The fallback is true, so this passes only if a false value was really stored.
  EXPECT_FALSE(PrefsExtension::GetBool(LoseHandler::FREE_PLAY_ON, true));

  // The next loss offers only the paid continues.
  for (int x = 7; x < 10; ++x) Tap(x, 0);
  // Four parked cars and the three just tapped fill the seven slots again. The colours N, D and C
  // match none of the first seven, so nothing merges. The popup pointer still serves because the
  // same popup is shown again.
  ASSERT_TRUE(engine.RunUntil([&] { return !popup->IsHide(); }, 20));
  EXPECT_FALSE(popup->ShowsFreeContinue());
}

class CoinContinueTest : public LoseFixture, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// Each pair holds the coins owned and whether the continue goes through. A refusal must leave the
// coins untouched, keep the popup up, say why and open the shop; a success must do none of that.
TEST_P(CoinContinueTest, ACoinContinueNeedsTheWholePrice) {
  const auto [coins, continues] = GetParam();
  LoseByFullSlots();
  scene.user->SetItem(ItemType::Coin, coins);
  popup->OnClickPlayOnByCoins();
  RunFrames(2);
  EXPECT_EQ(scene.user->GetAmountItem(ItemType::Coin), continues ? 0 : coins);
  EXPECT_EQ(!popup->IsHide(), !continues);
  EXPECT_EQ(scene.parking->GetBonusCars().size(), continues ? 3u : 0u);
  const auto* toast = scene.ui->GetExistNotify<ZIDeroRor::UI::NotifyMessage>();
  // The toast may be missing or hidden, so the null check comes first and all the conditions
  // together count as shown.
  EXPECT_EQ(toast != nullptr && !toast->IsHide() && toast->Message() == "Not enough coins", !continues);
  const auto* shop = scene.ui->GetExistScrollScreen<Features::Shop::ScrollScreenShop>();
  EXPECT_EQ(shop != nullptr && shop->IsShowOverlay() && !shop->IsHide(), !continues) << "the shop over the level";
}

// The two values sit on either side of the price: 899 stays 899, while 900 is spent down to 0.
INSTANTIATE_TEST_SUITE_P(Prices, CoinContinueTest,
                         ::testing::Values(std::pair{899, false}, std::pair{900, true}));

TEST_F(LoseFixture, ARewardedAdvertisementContinuesOnlyWhenItPays) {
  using engine::sdk::AdKind;
  using engine::sdk::Mediation;
  LoseByFullSlots();
  // The advertisement now ends only when the test says so, which lets it be closed first without
  // and then with a reward.
  Mediation::SetFinishByItself(false);
  popup->OnClickPlayOnByWatchAds();
  RunFrames(2);
  ASSERT_EQ(Mediation::Showing(AdKind::Rewarded), std::optional<std::string>("velmora-rewarded"));
  Mediation::Hide(AdKind::Rewarded);
  RunFrames(2);
  EXPECT_TRUE(!popup->IsHide()) << "an advertisement closed early pays nothing";
  EXPECT_TRUE(scene.parking->GetBonusCars().empty());

  popup->OnClickPlayOnByWatchAds();
  RunFrames(2);
  // The reward arrives before the closing, the step that was left out of the first attempt.
  Mediation::Reward(AdKind::Rewarded);
  Mediation::Hide(AdKind::Rewarded);
  RunFrames(2);
  EXPECT_FALSE(!popup->IsHide());
  EXPECT_EQ(scene.parking->GetBonusCars().size(), 3u) << "the extra-slot effect";
  // Two advertisements were opened, but only the rewarded one is counted.
  EXPECT_EQ(scene.user->RewardAdsWatched(), 1u);
}

TEST_F(LoseFixture, WithoutALoadedAdvertisementTheContinueSaysSoAndKeepsThePopup) {
  // Switched off before LoseByFullSlots starts the scene, so the level is played without an
  // advertisement to offer.
  engine::sdk::Mediation::SetFill(engine::sdk::AdKind::Rewarded, false);
  LoseByFullSlots();
  popup->OnClickPlayOnByWatchAds();
  RunFrames(2);
  EXPECT_TRUE(!popup->IsHide());
  const auto* toast = scene.ui->GetExistNotify<ZIDeroRor::UI::NotifyMessage>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->Message(), "No ads available!");
}

TEST_F(LoseFixture, AContinueThatCannotFreeTheBoardKeepsTheCoinsAndThePopup) {
  LoseByFullSlots();
  // Two extra slots leave one bonus position: a third cannot act.
  for (int round = 0; round < 2; ++round) {
    // The balance is set to exactly one continue's price each round, so every continue can be paid
    // for and nothing is carried over.
    scene.user->SetItem(ItemType::Coin, 900);
    popup->OnClickPlayOnByCoins();
    RunFrames(2);
    // Round 0 taps columns 7 to 9 and round 1 columns 10 to 12, the last three cars of the row.
    for (int x = 7 + 3 * round; x < 10 + 3 * round; ++x) Tap(x, 0);
    if (round == 1) {
      for (int x : {0, 1, 2}) Tap(x, 0);
    }
    ASSERT_TRUE(engine.RunUntil([&] { return !popup->IsHide() && !scene.game->IsEndingLevel(); }, 30));
  }
  scene.user->SetItem(ItemType::Coin, 900);
  popup->OnClickPlayOnByCoins();
  RunFrames(2);
  // The player could pay, yet the balance stays at 900: a continue that cannot act must not cost
  // anything.
  EXPECT_EQ(scene.user->GetAmountItem(ItemType::Coin), 900);
  EXPECT_TRUE(!popup->IsHide());
  ASSERT_NE(scene.ui->GetExistNotify<ZIDeroRor::UI::NotifyMessage>(), nullptr);
  EXPECT_EQ(scene.ui->GetExistNotify<ZIDeroRor::UI::NotifyMessage>()->Message(), "Fail to continue game");
}

TEST_F(LevelRunFixture, EveryStartBuildsFromFreshLevelData) {
  Start({"vRRR .",
         ".    ."});
  Play();
  // The reference is read from the built board and not from the input rows, so both sides of the
  // later comparisons have the same text form.
  const std::vector<std::string> fresh = BoardText::Rows(*scene.board.grid);
  std::vector<TapResult> taps;
  scene.gameplay->OnTapHandled.Add(std::function<void(Cell*, TapResult)>([&](Cell*, TapResult r) { taps.push_back(r); }));
  engine.RunFor(1);
  Tap(0, 0);
  // Exactly one handled tap, with the result Moving, shows that the car really set off before the
  // board is compared.
  ASSERT_EQ(taps, std::vector<TapResult>{TapResult::Moving});
  Settle();
  EXPECT_NE(BoardText::Rows(*scene.board.grid), fresh) << "the tunnel released a car";
  scene.game->ReplayGame();
  // The board was shown to differ just before, so reaching the first layout again means the replay
  // rebuilt it, with the released car back in its tunnel.
  ASSERT_TRUE(engine.RunUntil([&] { return BoardText::Rows(*scene.board.grid) == fresh; }, 5));
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
