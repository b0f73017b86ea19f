/*
 * Plays small levels through the level-run fixture and checks the in-game screen from the outside:
 * the text view's lines, the toast, the popups and the amounts the player holds. The booster tests
 * share StartWithMagnetFrom, which configures the magnet, starts the level and finds the button.
 * Others follow the header into a level and back, and the difficulty title over several levels. A
 * derived fixture adds a device with a notch and a banner to check where the panels land. Actions
 * take effect over frames, so the tests run some before they look.
 */
#include "game/app/screen_in_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sdk/mediation.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/popup_settings.hpp"
#include "game/app/popups.hpp"
#include "game/features/shop/scroll_screen_shop.hpp"
#include "game/boosters/in_game_tool_controllers.hpp"
#include "game/boosters/popup_in_game_tool_base.hpp"
#include "engine/time/application.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/ui/banner_room.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/safe_area.hpp"

namespace Velmora::App {
namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::InGameToolControllerBase;
using ZIDeroRor::UI::PopupMagnet;

// Compares whole lines, leading spaces included, so an expected line also fixes how deep the
// element sits in the view.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A level of two red pairs apart: a parked red car lets the magnet pull the
// other two. The magnet unlocks at `unlock` for 300 coins a pack of three.
class InGameScreenTest : public Gameplay::Testing::LevelRunFixture {
 protected:
  // The tool list is replaced between Start and Play, so the level begins with the magnet as its
  // one configured booster. The screen is looked up after two frames, once the level has brought
  // it up.
  void StartWithMagnetFrom(int unlock) {
    Start({"R G R R G"});
    scene.game->gamePlayConfig->toolConfigs = {
        Gameplay::ToolConfig{.itemType = ItemType::Magnet, .levelUnlock = unlock, .coinsRefill = 300, .amountRefill = 3}};
    Play();
    RunFrames(2);
    screen = scene.ui->GetExistScreen<ScreenInGame>();
    ASSERT_NE(screen, nullptr);
    auto found = std::find_if(screen->toolControllers.begin(), screen->toolControllers.end(),
                              [](const InGameToolControllerBase* tool) { return tool->ItemType() == ItemType::Magnet; });
    ASSERT_NE(found, screen->toolControllers.end());
    magnet = *found;
  }
  // A toast that is hidden, or was never made, reads as an empty string.
  std::string Toast() {
    const auto* toast = scene.ui->GetExistNotify<ZIDeroRor::UI::NotifyMessage>();
    return toast != nullptr && !toast->IsHide() ? toast->Message() : "";
  }
  // A closed popup is still found here, so tests ask IsHide to learn whether it is open; null
  // means it was never created.
  PopupMagnet* BuyPopup() { return scene.ui->GetExistPopup<PopupMagnet>(); }
  int Held(ItemType type) { return scene.user->GetAmountItem(type); }

  ScreenInGame* screen = nullptr;
  InGameToolControllerBase* magnet = nullptr;
};

TEST_F(InGameScreenTest, ALockedBoosterSaysFromWhichLevelAndOpensNothing) {
  StartWithMagnetFrom(5);
  // The player is still below level 5 here, so the button shows its lock.
  EXPECT_TRUE(Has(engine::UI::TextView(), "      Lock \"Level 5\""));
  magnet->OnClickButton();
  RunFrames(2);
  EXPECT_EQ(Toast(), "Unlocked at level 5!!");
  EXPECT_EQ(BuyPopup(), nullptr);
}

TEST_F(InGameScreenTest, WithNoneHeldTheBoosterSellsAPackForItsPriceThenUsesOneATap) {
  StartWithMagnetFrom(1);
  std::vector<std::string> view = engine::UI::TextView();
  EXPECT_TRUE(Has(view, "      Badge <badge_green>")) << "none held: no count";
  magnet->OnClickButton();
  RunFrames(2);
  PopupMagnet* buy = BuyPopup();
  ASSERT_TRUE(buy != nullptr && !buy->IsHide());
  EXPECT_EQ(buy->coinsToUseTool->text, "300");
  EXPECT_EQ(buy->title->text, "Magnet");

  // One coin short of the price of 300: the purchase must be refused with nothing taken.
  scene.user->SetItem(ItemType::Coin, 299);
  buy->OnUseCoinButtonClick();
  RunFrames(2);
  EXPECT_EQ(Toast(), "Not enough coins");
  EXPECT_FALSE(buy->IsHide());
  EXPECT_EQ(Held(ItemType::Magnet), 0);
  EXPECT_EQ(Held(ItemType::Coin), 299);
  const auto* shop = scene.ui->GetExistScrollScreen<Features::Shop::ScrollScreenShop>();
  // The refusal also opens the shop as an overlay, while the popup stays open behind it for
  // another try.
  EXPECT_TRUE(shop != nullptr && shop->IsShowOverlay()) << "the shop over the level";

  // Exactly the price: 300 - 300 leaves 0 coins, and the magnets go from 0 to the pack's 3.
  scene.user->SetItem(ItemType::Coin, 300);
  buy->OnUseCoinButtonClick();
  RunFrames(2);
  EXPECT_TRUE(buy->IsHide());
  EXPECT_EQ(Held(ItemType::Coin), 0);
  EXPECT_EQ(Held(ItemType::Magnet), 3);
  view = engine::UI::TextView();
  EXPECT_TRUE(Has(view, "      Badge <badge_red>"));
  EXPECT_TRUE(Has(view, "        Amount \"3\""));

  magnet->OnClickButton();
  RunFrames(2);
  EXPECT_EQ(Toast(), "Can not use magnet now") << "no red car parked yet";
  // A use that is turned down costs nothing.
  EXPECT_EQ(Held(ItemType::Magnet), 3);

  // Parks the red car at the start of the row, which gives the magnet a colour to pull.
  Tap(0, 0);
  Settle();
  magnet->OnClickButton();
  Settle();
  EXPECT_EQ(Held(ItemType::Magnet), 2);
  // Of the five cars the three reds are gone, one by the tap and two by the magnet, which leaves
  // the two green ones.
  EXPECT_EQ(scene.board.grid->GetActiveCars().size(), 2u) << "the three reds merged";
}

TEST_F(InGameScreenTest, AnAdBuysExactlyOneWhateverThePackHolds) {
  StartWithMagnetFrom(1);
  magnet->OnClickButton();
  RunFrames(2);
  BuyPopup()->OnWatchAdsButtonClick();
  RunFrames(5);
  // The pack is set to three in the fixture, so 1 shows that the ad's amount does not come from
  // amountRefill.
  EXPECT_EQ(Held(ItemType::Magnet), 1);
  EXPECT_TRUE(BuyPopup()->IsHide());
}

TEST_F(InGameScreenTest, AnAdWatchedToItsEndPaysAlsoWhenThePopupClosedMeanwhile) {
  StartWithMagnetFrom(1);
  magnet->OnClickButton();
  RunFrames(2);
  // Keeps the ad open until the test ends it by hand, which leaves time to close the popup while
  // the ad is still running.
  engine::sdk::Mediation::SetFinishByItself(false);
  BuyPopup()->OnWatchAdsButtonClick();
  RunFrames(2);
  BuyPopup()->OnClickCloseButton();
  RunFrames(2);
  ASSERT_TRUE(BuyPopup()->IsHide());

  // The reward arrives with the popup already closed, and must still reach the player's items
  // without opening the popup again.
  engine::sdk::Mediation::Reward(engine::sdk::AdKind::Rewarded);
  engine::sdk::Mediation::Hide(engine::sdk::AdKind::Rewarded);
  RunFrames(5);
  EXPECT_EQ(Held(ItemType::Magnet), 1);
  EXPECT_TRUE(BuyPopup()->IsHide());
  EXPECT_TRUE(Has(engine::UI::TextView(), "      Badge <badge_red>"));
}

// The header bar's lines of the text view.
std::vector<std::string> HeaderLines() {
  const std::vector<std::string> view = engine::UI::TextView();
  const auto header = std::find(view.begin(), view.end(), "GameHeader");
  // Takes everything after the header's own line, so comparing the whole list also catches an
  // element that should not be there. With no header in the view the list is empty.
  return header == view.end() ? std::vector<std::string>{} : std::vector<std::string>(header + 1, view.end());
}

TEST_F(InGameScreenTest, InALevelTheHeaderHoldsTheStarsAndSettingsAndLeavingGivesHomeItsHeaderBack) {
  Start({"R G R R G"});
  // The pointer is kept across the level, so the same button is measured before and after.
  engine::RectTransform* settings = UI::Header::GameHeaderView::Instance()->SettingsView()->gameObject().rectTransform();
  const engine::Vector2 size = settings->sizeDelta;

  Play();
  engine.RunFor(1);
  EXPECT_EQ(HeaderLines(), (std::vector<std::string>{"  Stars \"0\"", "  SettingsButton [Settings] tap"}));
  // Changed on purpose: without this the size would match at the end even if leaving the level
  // restored nothing.
  settings->sizeDelta = {size.x * 2, size.y * 2};

  Await(scene.game->LeaveGame());
  engine.RunFor(1);
  EXPECT_EQ(HeaderLines(), (std::vector<std::string>{"  AvatarButton tap", "  LivesButton tap", "  Coins \"0\"",
                                                     "  CoinButton tap", "  Stars \"0\"",
                                                     "  SettingsButton [Settings] tap"}))
      << "the home screen's, the settings button in its place again";
  EXPECT_EQ(settings->sizeDelta.x, size.x) << "the settings button's size given back";
  EXPECT_EQ(settings->sizeDelta.y, size.y);
}

// The title follows the level on the board, not the player's level: a level
// file or a play-test is played over a player's level of its own difficulty.
TEST_F(InGameScreenTest, TheDifficultyShownIsThatOfTheLevelPlayed) {
  struct Case {
    LevelDifficulty players, played;
    const char* title;  // empty: no title
  };
  // The player's difficulty differs from the played one in every row, so a title taken from the
  // wrong level fails. The normal level comes last, after two hard ones, to show title and
  // sequence being switched off.
  const Case cases[] = {{LevelDifficulty::Hard, LevelDifficulty::SuperHard, "SUPER HARD"},
                        {LevelDifficulty::SuperHard, LevelDifficulty::Hard, "HARD"},
                        {LevelDifficulty::SuperHard, LevelDifficulty::Normal, ""}};
  Start({"R G R R G"});
  for (const Case& c : cases) {
    auto players = Gameplay::Testing::LevelFromRows({"R G R R G"});
    players->Difficulty = c.players;
    // Level 1 is the player's own level here; the one played is handed to PlayGame as JSON and
    // leaves this one in place.
    Gameplay::Testing::InstallLevel(1, *players);
    auto played = Gameplay::Testing::LevelFromRows({"G G G"});
    played->Difficulty = c.played;
    Await(scene.game->PlayGame(LevelToJson(*played), nullptr));
    // Long enough to pass the 200 ms that the screen waits before it sets the title.
    engine.RunFor(0.5);
    ASSERT_EQ(scene.game->LevelData()->Difficulty, c.players) << "the player's level stays as it was";
    const ScreenInGame* shown = scene.ui->GetExistScreen<ScreenInGame>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->difficultTxt->text, c.title) << c.title;
    // The title's first character stands for the whole case: it is the end of the string for the
    // normal level alone, so both hard cases expect true.
    EXPECT_EQ(shown->titleDifficultImg->gameObject().activeSelf(), *c.title != '\0') << c.title;
    // The hard-level sequence plays through a hard level and stops with a normal one.
    EXPECT_EQ(shown->IsPlayHardLevelAnimation(), *c.title != '\0') << c.title;
    EXPECT_EQ(shown->hardLevelAnimation->enabled(), *c.title != '\0') << c.title;
    Await(scene.game->LeaveGame());
  }
}

TEST_F(InGameScreenTest, TheScreensButtonsSayComingSoonAndOpenTheSettingsOfALevel) {
  StartWithMagnetFrom(1);
  screen->ShowCommingSoonNotify();
  RunFrames(2);
  EXPECT_EQ(Toast(), "Coming soon");
  screen->OpenSettingsPopup().Forget();
  RunFrames(2);
  const PopupSettings* settings = scene.ui->GetExistPopup<PopupSettings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->IsHide());
}

TEST_F(InGameScreenTest, GreyingABoosterTweensItsImagesAndALaterCallWins) {
  StartWithMagnetFrom(1);
  ASSERT_FALSE(magnet->images.empty());
  engine::Image* icon = magnet->images.front();
  magnet->EnableGrayScale();
  // Gives the tween time to finish, so the colour can be compared exactly.
  engine.RunFor(0.3);
  EXPECT_EQ(icon->color, magnet->shadowColor);
  magnet->EnableGrayScale();
  RunFrames(1);
  // Comes one frame into a new grey tween. If that tween kept running beside this one, the icon
  // could end on the shadow colour.
  magnet->DisableGrayScale();
  engine.RunFor(0.3);
  EXPECT_EQ(icon->color, magnet->defaultColor) << "the earlier tween no longer pulls towards the shadow";
}

// A device of 1920 px height with a notch and a bottom area, and a banner.
class InGameScreenPanelsTest : public InGameScreenTest {
 protected:
  // The safe area and the banner's height source are static and outlive a test. The source also
  // captures this fixture, so it is cleared before the fixture goes away.
  void TearDown() override {
    engine::Screen::safeArea = {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    ZIDeroRor::UI::QDGameView::ResetSafeArea();
    ZIDeroRor::UI::BannerRoom::LoadedBannerHeight = {};
    InGameScreenTest::TearDown();
  }
  static void Device(float notch, float bottom) {
    engine::Screen::height = 1920;
    // The area is what remains between the insets: a notch of 100 and a bottom of 34 leave 1920 -
    // 100 - 34 = 1786, starting at 34. The reset makes the game view work its offsets out again
    // from the new area.
    engine::Screen::safeArea = {0, bottom, 1080, 1920 - notch - bottom};
    ZIDeroRor::UI::QDGameView::ResetSafeArea();
  }
  float banner = 0;
};

TEST_F(InGameScreenPanelsTest, EveryBannerHeightBroadcastPlacesTheBottomPanelOverTheBannerAndTheSafeArea) {
  StartWithMagnetFrom(1);
  // Reads the member at each call, so setting banner in the loop is enough to change the loaded
  // height.
  ZIDeroRor::UI::BannerRoom::LoadedBannerHeight = [this] { return banner; };
  struct Case {
    float notch, bottom, banner;
    float panelY, topInset;
  };
  // The second case has all three parts: 150 + 34 = 184 for the bottom panel, 100 for the top. The
  // others leave out the banner, the notch or the bottom area.
  for (const Case c : {Case{0, 0, 0, 0, 0}, Case{100, 34, 150, 184, 100}, Case{0, 34, 0, 34, 0}, Case{44, 0, 150, 150, 44}}) {
    Device(c.notch, c.bottom);
    banner = c.banner;
    // The screen ignores the height sent along and asks the banner room again, so banner has to be
    // set before the broadcast.
    ListenerManager::Instance().Broadcast(ListenType::UpdateBannerViewHeight, c.banner);
    EXPECT_EQ(screen->bottomPanel->anchoredPosition.y, c.panelY) << c.banner << " + " << c.bottom;
    EXPECT_EQ(screen->bottomPanel->anchoredPosition.x, 0);
    // The panel's upper edge moves down from its anchor, so an inset of 100 reads as -100.
    EXPECT_EQ(screen->topPanel->offsetMax().y, -c.topInset) << "notch " << c.notch;
  }
}

}  // namespace
}  // namespace Velmora::App
