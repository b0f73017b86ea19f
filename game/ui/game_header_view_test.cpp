// The header bar as screens and popups drive it: its stack of
// configurations, what a configuration shows and where, the slide out and
// back in, and what its taps open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/popups.hpp"
#include "game/features/profile/popup_profile.hpp"
#include "game/features/shop/scroll_screen_shop.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_template.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::UI::Header {
namespace {

using V = HeaderViewType;
using ZIDeroRor::UI::BaseUIManager;

// Drives a bar built from its template, without the UI manager or screens. The texts of Shown()
// and Groups() let one comparison cover which views show, in which group and in what order.
class GameHeaderViewTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The record of played feedback is shared by the whole process, and the tap tests compare
    // exact counts, so it is emptied before and after each test.
    engine::platform::HapticFeedback::Reset();
    GameHeaderBuilder::Init();
    bar = CreateGameHeader();
    auto init = bar->Init();
    // The hide position is raised by 5 on the first frame, so a test that read
    // headerHideYAnchorPos without these frames would still see 300.
    RunFrames(2);
  }
  void TearDown() override { engine::platform::HapticFeedback::Reset(); }

  // The flag given to a view decides whether its button can be tapped, not whether it shows:
  // Lives() shows the lives with a dead button. Each call builds a new object, so the stack has to
  // recognise a configuration by its value.
  static GameHeaderSettings Coins() { return GameHeaderBuilder::Instance().Coin(true).Interact(true).Build(); }
  static GameHeaderSettings Stars() { return GameHeaderBuilder::Instance().Star(true).Build(); }
  static GameHeaderSettings Lives() { return GameHeaderBuilder::Instance().Life(false).Interact(true).Build(); }

  // The views shown, in their groups: "Avatar Coin | Star".
  std::string Shown() const {
    std::string text;
    for (engine::RectTransform* group : {bar->leftLayoutRT, bar->rightLayoutRT}) {
      // The separator is added even when the left group is empty, so a lone star on the right
      // reads "| Star" and a lone coin on the left "Coin |".
      if (group == bar->rightLayoutRT) text += " |";
      for (std::size_t i = 0; i < group->gameObject().childCount(); ++i)
        if (const engine::GameObject* view = group->gameObject().GetChild(i); view->activeSelf())
          text += " " + view->name();
    }
    // The text begins with a space whichever group is empty, because views and separator both
    // bring one; dropping the first character is therefore valid even when no view shows.
    return text.substr(1);
  }
  // Every view, shown or not, in its group.
  std::string Groups() const {
    // Hidden views count here, which exposes where a configuration left the views it does not
    // show.
    std::string text;
    for (engine::RectTransform* group : {bar->leftLayoutRT, bar->rightLayoutRT}) {
      if (group == bar->rightLayoutRT) text += " |";
      for (std::size_t i = 0; i < group->gameObject().childCount(); ++i)
        text += " " + group->gameObject().GetChild(i)->name();
    }
    return text.substr(1);
  }
  float Y() const { return bar->headerContainerTF->anchoredPosition.y; }

  GameHeaderView* bar = nullptr;
};

TEST_F(GameHeaderViewTest, APopReturnsToThePreviousConfigurationAndAnEmptyStackKeepsWhatIsShown) {
  bar->SwitchHeader(Coins());
  bar->SwitchHeader(Stars());
  EXPECT_EQ(Shown(), "| Star");

  // The stack goes from {Coins, Stars} to {Coins}, and the entry now on top is applied again. The
  // next pop empties it, and the one after that finds nothing to remove.
  bar->SwitchPreviousHeader();
  EXPECT_EQ(Shown(), "Coin |");
  EXPECT_TRUE(bar->coinView->gameObject().activeSelf());
  bar->SwitchPreviousHeader();
  bar->SwitchPreviousHeader();  // nothing pushed: nothing changes
  EXPECT_TRUE(bar->HeaderSettingsStack.empty());
  EXPECT_EQ(Shown(), "Coin |") << "the bar keeps showing the last configuration";

  // With applyImmediately false the settings only go onto the stack, so the bar still shows the
  // coins although Stars is on top.
  bar->SetGameHeaderSettings(Stars(), false);
  EXPECT_EQ(Shown(), "Coin |") << "pushed, not applied";
  bar->PopCurrentHeaderData();
  // The first of these pops removes Stars; the second meets an empty stack and must leave it so.
  bar->PopCurrentHeaderData();
  EXPECT_TRUE(bar->HeaderSettingsStack.empty());
}

TEST_F(GameHeaderViewTest, AConfigurationShownAgainComesToTheTopInsteadOfBeingPushedAgain) {
  // Fifteen pushes of two configurations: a repeat of the top entry changes nothing, and a repeat
  // of a lower one moves it up, so each round ends with {Coins, Stars}.
  for (int swipe = 0; swipe < 5; ++swipe) {
    bar->SwitchHeader(Coins());
    bar->SwitchHeader(Coins());
    bar->SwitchHeader(Stars());
  }
  EXPECT_EQ(bar->HeaderSettingsStack.size(), 2u) << "bounded by the configurations in use";
  bar->SwitchHeader(Lives());
  bar->SwitchHeader(Coins());
  // Lives first makes {Coins, Stars, Lives}; Coins then leaves the bottom for the top. The two
  // pops below therefore uncover Lives and then Stars, with no second Coins in between.
  EXPECT_EQ(bar->HeaderSettingsStack, (std::vector<GameHeaderSettings>{Stars(), Lives(), Coins()}));
  bar->SwitchPreviousHeader();
  EXPECT_EQ(Shown(), "Life |");
  bar->SwitchPreviousHeader();
  EXPECT_EQ(Shown(), "| Star");
}

TEST_F(GameHeaderViewTest, ConfigurationsPlaceTheirListsAndLeaveUnnamedViewsWhereTheyStood) {
  bar->SwitchHeader(GameHeaderBuilder::Instance().Coin(true).CloseShop(true).Star(true)
                        .ExpandLeft(GameHeaderBuilder::Views({V::Star, V::Coin}))
                        .ExpandRight(GameHeaderBuilder::Views({V::Settings, V::CloseShop})).Build());
  // The listed views take the front places of their group in list order, and Avatar and Life,
  // which the lists do not name, follow them. Settings is placed although this configuration does
  // not show it: placing and showing are separate.
  EXPECT_EQ(Groups(), "Star Coin Avatar Life | Settings CloseShop") << "each at its place in the list";
  EXPECT_EQ(Shown(), "Star Coin | CloseShop");

  bar->SwitchHeader(GameHeaderBuilder::Instance().Avatar(true).Build());
  // Star is not in the default expansion, so it stays in the left group where the previous
  // configuration put it, pushed behind the four views that are placed.
  EXPECT_EQ(Groups(), "Avatar Coin Life Settings Star | CloseShop")
      << "the default expansion takes avatar, coin, lives and settings to the left; close-shop stays right";
  EXPECT_EQ(Shown(), "Avatar |");

  // The expansion is a list of raw bytes, so it can hold a value without a view. Here 9 is passed
  // over and 5 still moves Star from the left group to the right.
  auto odd = std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{9, 5});
  bar->SwitchHeader(GameHeaderBuilder::Instance().Star(true).ExpandRight(odd).Build());
  EXPECT_EQ(Groups(), "Avatar Coin Life Settings | CloseShop Star") << "an entry naming no view is skipped";
}

TEST_F(GameHeaderViewTest, TheBarAndItsButtonsTakeTapsAsTheConfigurationSays) {
  bar->SwitchHeader(GameHeaderBuilder::Instance().Coin(true).Life(false).Settings(true).Build());
  EXPECT_FALSE(bar->graphicRaycaster->enabled()) << "no Interact(true): no touches at all";
  // The refusal names the canvas, not the button: Coin(true) alone does not make the coin tappable
  // while the bar as a whole takes no touches.
  EXPECT_EQ(engine::UI::Click("CoinButton").reason, "CoinButton refused: canvas GameHeader takes no touches");

  bar->SwitchHeader(GameHeaderBuilder::Instance().Coin(true).Life(false).Avatar(false).Interact(true).Build());
  EXPECT_TRUE(bar->graphicRaycaster->enabled());
  EXPECT_TRUE(bar->coinView->interactBtn->interactable);
  EXPECT_FALSE(bar->lifeView->interactBtn->interactable);
  EXPECT_FALSE(bar->avatarView->interactBtn->interactable);
  // The previous configuration had Settings(true) and this one does not mention it, so the button
  // must lose its interaction; nothing carries over from one configuration to the next.
  EXPECT_FALSE(bar->settingsView->interactBtn->interactable);
}

TEST_F(GameHeaderViewTest, TheAnimatedSwitchAppliesOutOfViewAndSlidesBackFromATenthToHalfASecond) {
  constexpr double dt = 0.01;
  const float shown = bar->headerShowYAnchorPos, hidden = bar->headerHideYAnchorPos;
  EXPECT_EQ(hidden, 300 + 5) << "raised on the first frame by the notch (none) plus 5";
  bar->SwitchHeaderWithAnimation(Stars());
  // One short step is enough for the bar to be out of view with the new configuration applied, so
  // the player never sees the views change in place.
  Step(dt);
  EXPECT_EQ(Y(), hidden);
  EXPECT_EQ(Shown(), "| Star");
  std::vector<float> ys;
  for (int frame = 1; frame < 60; ++frame) {
    Step(dt);
    // Entry i is taken (i + 1) * 0.01 s after the step above: ys[8] at 0.09 s, ys[15] at 0.16 s,
    // ys[47] at 0.48 s and ys[50] at 0.51 s. That puts samples on both sides of the slide's start
    // at 0.1 s and its end at 0.5 s.
    ys.push_back(Y());
  }
  EXPECT_EQ(ys[8], hidden) << "still out at 0.09 s";
  EXPECT_LT(ys[15], hidden);
  EXPECT_GT(ys[15], shown);
  EXPECT_GT(ys[47], shown) << "still sliding at 0.48 s";
  EXPECT_EQ(ys[50], shown) << "in place at 0.51 s";

  bar->SwitchPreviousHeaderWithAnimation();
  // Sixty steps are 0.6 s, which covers the whole slide. The pop removes the single entry, and the
  // bar still has to come back into view with an empty stack.
  for (int frame = 0; frame < 60; ++frame) Step(dt);
  EXPECT_TRUE(bar->HeaderSettingsStack.empty());
  EXPECT_EQ(Y(), shown);
}

TEST_F(GameHeaderViewTest, ANewerSwitchDropsThePushOrPopAnOlderOneHadStillToDo) {
  bar->SwitchHeader(Lives());
  bar->SwitchHeaderWithAnimation(Coins());
  // No frame runs between the two switches, so the push of Coins is still waiting when Stars
  // replaces it. If the older switch carried on, Coins would end up in the stack as well.
  bar->SwitchHeaderWithAnimation(Stars());
  RunFrames(40);
  EXPECT_EQ(bar->HeaderSettingsStack, (std::vector<GameHeaderSettings>{Lives(), Stars()})) << "Coins never arrived";

  bar->SwitchPreviousHeaderWithAnimation();
  // After 0.02 s the pop has not happened yet. The newer switch cancels it, so Stars stays and
  // Coins is pushed above it; had the pop run, the result would be {Lives, Coins}.
  Step(0.02);
  bar->SwitchHeaderWithAnimation(Coins());
  RunFrames(40);
  EXPECT_EQ(bar->HeaderSettingsStack, (std::vector<GameHeaderSettings>{Lives(), Stars(), Coins()}))
      << "the pop was not carried out";
  // However often a switch is interrupted, the last one has to bring the bar back to its shown
  // position.
  EXPECT_EQ(Y(), bar->headerShowYAnchorPos);
}

TEST_F(GameHeaderViewTest, AHideOfNoDurationTakesTheBarOutAtOnce) {
  // A duration of zero must still reach the end position, here within a single step.
  bar->HideHeader(0, 0, false, false);
  Step();
  EXPECT_EQ(Y(), bar->headerHideYAnchorPos);
  bar->ShowHeader(0.4f, 0, true, false);
  RunFrames(30);
  EXPECT_EQ(Y(), bar->headerShowYAnchorPos);
  bar->ToggleHeaderVisibility(false);
  // Switching the visibility off takes the bar out of the text view altogether, which is different
  // from sliding it away.
  EXPECT_FALSE(engine::UI::TextViewString().find("GameHeader") != std::string::npos);
}

TEST_F(GameHeaderViewTest, TheTextViewShowsTheCountersAndTheTapsOfTheConfiguration) {
  // SetQuantity writes the label as given, without formatting, so the expected lines hold exactly
  // these texts.
  bar->coinView->SetQuantity("1000");
  bar->starView->SetQuantity("12K");
  bar->SwitchHeader(GameHeaderBuilder::Instance().Coin(true).Life(true).Star(false).Settings(false)
                        .ExpandLeft(GameHeaderBuilder::Views({V::Coin, V::Lives})).Interact(true).Build());
  // Settings(false) keeps the button visible but refused, whereas the avatar and close-shop, which
  // are not named, have no line at all.
  EXPECT_EQ(engine::UI::TextView(), (std::vector<std::string>{
                                        "GameHeader",
                                        "  Coins \"1000\"",
                                        "  CoinButton tap",
                                        "  LivesButton tap",
                                        "  SettingsButton [Settings] refused: not interactable",
                                        "  Stars \"12K\"",
                                    }));
}

// With the UI manager and the app's screens: where the taps lead.
class GameHeaderTapsTest : public GameHeaderViewTest {
 protected:
  void SetUp() override {
    // The templates and the UI manager come before the bar, and the base SetUp runs after them, so
    // its reset also clears feedback played while they started and Feedbacks() counts from zero.
    App::RegisterTemplates();
    engine::GameObject::Create("Haptics")->AddComponent<ZIDeroRor::QDHapticsManager>();
    ui = engine::GameObject::Create("UIManager")->AddComponent<BaseUIManager>();
    ui->Init().Forget();
    RunFrames(3);
    GameHeaderViewTest::SetUp();
    bar->SwitchHeader(EveryView());
  }
  static GameHeaderSettings EveryView() {
    return GameHeaderBuilder::Instance().Avatar(true).Coin(true).Life(true).Settings(true).CloseShop(true)
        .Interact(true).Build();
  }
  void TearDown() override {
    // The templates are registered for the whole process, so they are cleared before the next
    // test.
    engine::Templates::Clear();
    GameHeaderViewTest::TearDown();
  }
  void Tap(const std::string& button) {
    const engine::UI::ClickResult result = engine::UI::Click(button);
    // A failed ASSERT leaves this helper, not the test that called it; the test goes on with the
    // checks after the tap. The reason is printed to tell which part refused.
    ASSERT_TRUE(result.taken) << result.reason;
    RunFrames(60);
  }
  // The level's screen, then a popup over it whose header shows every view.
  void EnterLevel() {
    // The screen is shown before the configuration is pushed, so this one lies on top and its
    // buttons are the ones the taps reach.
    ui->ShowScreen<App::ScreenInGame>().Forget();
    RunFrames(10);
    bar->SwitchHeader(GameHeaderBuilder::Instance().Avatar(true).Coin(true).Life(true).Settings(true).CloseShop(true)
                          .ExpandLeft(GameHeaderBuilder::Views({V::Avatar, V::Coin, V::Lives}))
                          .Interact(true).Build());
  }
  // The popup goes, then the level's screen.
  void LeaveLevel() {
    // The reverse of entering: the popup's configuration, on top of the stack, goes first, then
    // the screen under it.
    bar->SwitchPreviousHeader();
    ui->GetExistScreen<App::ScreenInGame>()->Hide();
    RunFrames(10);
  }
  static std::size_t Feedbacks() { return engine::platform::HapticFeedback::Played().size(); }

  BaseUIManager* ui = nullptr;
};

TEST_F(GameHeaderTapsTest, CoinsAndLivesOpenTheShopOverALevelOrBySwipingOutsideOne) {
  Tap("LivesButton");
  EXPECT_EQ(ui->CurScrollScreen(), ui->GetExistScrollScreen<Features::Shop::ScrollScreenShop>()) << "swiped to the shop";
  // The same shop screen serves both ways in, so being shown is not enough to tell them apart; the
  // overlay flag is.
  EXPECT_FALSE(ui->GetExistScrollScreen<Features::Shop::ScrollScreenShop>()->IsShowOverlay());
  EXPECT_EQ(Feedbacks(), 1u);

  EnterLevel();
  Tap("CoinButton");
  EXPECT_TRUE(ui->GetExistScrollScreen<Features::Shop::ScrollScreenShop>()->IsShowOverlay()) << "over the level";
  Tap("CloseShopButton");
  EXPECT_TRUE(ui->GetExistScrollScreen<Features::Shop::ScrollScreenShop>()->IsHide());
  // Closing has to clear the overlay flag too, not just hide the shop.
  EXPECT_FALSE(ui->GetExistScrollScreen<Features::Shop::ScrollScreenShop>()->IsShowOverlay());
}

TEST_F(GameHeaderTapsTest, SettingsOpenTheSettingsPopupForWhereThePlayerIs) {
  Tap("SettingsButton");
  auto* popup = ui->GetExistPopup<App::PopupSettings>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(bar->popupSettingsData->type, App::PopupSettingsType::HomeScreen);
  // Hidden before the second tap, so that the final check proves that tap showed the popup again.
  popup->Hide();
  EnterLevel();
  Tap("SettingsButton");
  // The data object made on the first tap is reused, so its type has to be set anew on each tap;
  // otherwise it would still say HomeScreen.
  EXPECT_EQ(bar->popupSettingsData->type, App::PopupSettingsType::InGameScreen);
  EXPECT_FALSE(ui->GetExistPopup<App::PopupSettings>()->IsHide());
}

TEST_F(GameHeaderTapsTest, TheAvatarOpensTheProfileOnlyOutsideALevel) {
  EnterLevel();
  Tap("AvatarButton");
  EXPECT_EQ(ui->GetExistPopup<Features::Profile::PopupProfile>(), nullptr);
  // The tap itself is accepted and gives its click feedback; it is the opening that is held back,
  // and the popup is not even created.
  EXPECT_EQ(Feedbacks(), 1u) << "only the click feedback";
  LeaveLevel();
  Tap("AvatarButton");
  ASSERT_NE(ui->GetExistPopup<Features::Profile::PopupProfile>(), nullptr);
  EXPECT_FALSE(ui->GetExistPopup<Features::Profile::PopupProfile>()->IsHide());
}

}  // namespace
}  // namespace Velmora::UI::Header
