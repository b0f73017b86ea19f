/*
 * Shows the win and lose popups through a real UI manager and checks them from the player's side:
 * the lines of the text view, clicks by name or label, raised events and haptics. The fixture
 * registers the app's templates before each test and clears them afterwards. A test awaits the
 * show, which runs the engine until the popup is ready, then compares the view and taps. The lose
 * popup's offers run as a parameterized test, one case per way to continue.
 */
#include "game/app/popups.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/ui/text_view.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::App {
namespace {

using ZIDeroRor::UI::BaseUIManager;

// The app's templates and a UI manager, driven as a player would: by what the
// text view shows and by clicks on it.
class PopupsTest : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterTemplates();
    // A show needs the template of its class, so the templates are registered before the manager
    // is created.
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
    engine::GameObject::Create("Haptics")->AddComponent<ZIDeroRor::QDHapticsManager>();
    // The record of haptics is static. Resetting it gives the exact comparison in the lose test an
    // empty start.
    engine::platform::HapticFeedback::Reset();
  }
  void TearDown() override {
    engine::Templates::Clear();
    engine::platform::HapticFeedback::Reset();
  }

  template <typename T>
  T* Await(engine::Task<T*> task) {
    // EXPECT is used because ASSERT returns without a value, which a function returning T* does
    // not allow.
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 1));
    return task.Result();
  }

  BaseUIManager* ui = nullptr;
};

TEST_F(PopupsTest, TheWinPopupOverTheInGameScreenIsListedLastAndItsContinueHidesIt) {
  Await(ui->ShowScreen<ScreenInGame>());
  PopupWin* win = Await(ui->ShowPopup<PopupWin>(PopupWinData{.IsContinueNextLevel = true, .CoinsPaid = 25}));
  ASSERT_TRUE(win->IsContinueToTheNextLevel());
  engine.RunFor(1.1);  // the coins land
  const std::vector<std::string> view = engine::UI::TextView();
  // Seven lines cover the popup: its name, the title, two effects, one of the three cars, the
  // coins and one button. The lines before them belong to the screen and may change freely. Claim
  // x2 is absent from this view.
  const std::vector<std::string> tail(view.end() - 7, view.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "  PopupWin",
                      "    Title \"Level Complete!\"",
                      "    Confetti (effect)",
                      "    Shine (effect)",
                      "    Car <car_normal>",
                      "    Coins \"25\"",
                      "    ContinueButton [Continue] tap",
                  }));

  // While blocked, the click reports its reason and the popup stays open. The same button works
  // once the block is lifted.
  ui->Block(true);
  EXPECT_EQ(engine::UI::Click("ContinueButton").reason, "ContinueButton refused: blocked by UIBlocker");
  EXPECT_FALSE(win->IsHide()) << "a refused tap runs no listener";
  ui->Block(false);
  // Here the button is found by its label, above by its object name.
  EXPECT_TRUE(engine::UI::Click("Continue"));
  EXPECT_TRUE(win->IsHide());
  // With position 0, rfind matches at the start of the line alone, so npos means the last line is
  // not the screen's own name line.
  EXPECT_EQ(engine::UI::TextView().back().rfind("  ScreenInGame", 0), std::string::npos)
      << "the popup is gone, the screen stays";
  // Hiding does not destroy the popup: the object can still be found and reports itself hidden.
  EXPECT_EQ(engine::Find<PopupWin>()->IsHide(), true);
}

// One offer of the lose popup: the buttons expected, the one to tap and the static event that tap
// must raise. PrintTo lets a failure show the case's name.
struct LoseCase {
  const char* name;
  bool isFreeContinue;
  std::vector<std::string> buttons;  // the lines of the popup's buttons
  const char* tapped;
  MulticastEvent<>* raised;
  friend void PrintTo(const LoseCase& c, std::ostream* os) { *os << c.name; }
};

class PopupLoseTest : public PopupsTest, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(PopupLoseTest, TheLosePopupOffersItsContinuesAndRaisesTheTappedOne) {
  const LoseCase& c = GetParam();
  int raised = 0;
  const auto id = c.raised->Add(std::function<void()>([&raised] { ++raised; }));
  PopupLose* lose =
      Await(ui->ShowPopup<PopupLose>(PopupLoseData(Gameplay::LoseReason::NoMoreParkingSlot, "Out of space!", c.isFreeContinue)));
  ASSERT_NE(lose, nullptr);

  // The whole view is compared, so an extra or missing line fails the test. The free case gives 4
  // + 1 + 1 = 6 lines, the paid ones 4 + 3 + 1 = 8.
  std::vector<std::string> expected{"Canvas", "  PopupLose", "    Title <title_out_of_space>",
                                    "    Message \"Out of space!\""};
  expected.insert(expected.end(), c.buttons.begin(), c.buttons.end());
  expected.push_back("    CloseButton [Give Up] tap");
  EXPECT_EQ(engine::UI::TextView(), expected);
  EXPECT_TRUE(engine::UI::Click(c.tapped));
  EXPECT_EQ(raised, 1);
  const engine::platform::HapticPlay light{.kind = "preset", .preset = engine::platform::HapticPreset::LightImpact};
  EXPECT_EQ(engine::platform::HapticFeedback::Played(), std::vector<engine::platform::HapticPlay>{light})
      << "the click feedback first";
  EXPECT_FALSE(lose->IsHide()) << "the level run decides when it goes";
  // The event is static and outlives this test, while the listener holds a reference to the local
  // counter. Left in place, it would write to a dead variable on the next raise.
  c.raised->Remove(id);
}

// The last two cases expect the same buttons and differ in the tap and its event. "Play On" is a
// label, while the other two taps use object names.
INSTANTIATE_TEST_SUITE_P(
    Offers, PopupLoseTest,
    ::testing::Values(LoseCase{"Free", true, {"    FreeContinueButton [Free Continue] tap"}, "FreeContinueButton",
                               &PopupLose::OnClickFreeContinueCallback},
                      LoseCase{"Coins",
                               false,
                               {"    Price \"900\"", "    PlayOnByCoinButton [Play On] tap",
                                "    PlayOnByWatchAdButton [Watch Ad] tap"},
                               "Play On",
                               &PopupLose::OnClickPlayOnByCoinCallback},
                      LoseCase{"Advertisement",
                               false,
                               {"    Price \"900\"", "    PlayOnByCoinButton [Play On] tap",
                                "    PlayOnByWatchAdButton [Watch Ad] tap"},
                               "PlayOnByWatchAdButton",
                               &PopupLose::OnClickPlayOnByWatchAdCallback}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupsTest, TheTitleAndItsAnimationFollowTheReasonOfTheLoss) {
  using Gameplay::LoseReason;
  // Both rounds pass the same message, which shows that the text comes from the data while title
  // and animator come from the reason.
  for (const auto& [reason, sprite] : {std::pair{LoseReason::NoMoreParkingSlot, "title_out_of_space"},
                                       std::pair{LoseReason::LaneBlockerDeadEnd, "title_out_of_move"}}) {
    PopupLose* lose = Await(ui->ShowPopup<PopupLose>(PopupLoseData(reason, "Open all lane blockers", false), true));
    EXPECT_EQ(lose->titleImage->sprite, sprite);
    const bool outOfSpace = reason == LoseReason::NoMoreParkingSlot;
    EXPECT_EQ(lose->CurrentAnimator(), outOfSpace ? lose->outOfSpaceAnimator : lose->outOfMoveAnimator);
    EXPECT_TRUE(lose->CurrentAnimator()->gameObject().activeSelf());
    EXPECT_EQ(lose->messageText->text, "Open all lane blockers");
    // Hiding ends the round, so the second reason starts from a hidden popup with both animators
    // off.
    lose->Hide();
    EXPECT_FALSE(lose->outOfSpaceAnimator->gameObject().activeSelf() || lose->outOfMoveAnimator->gameObject().activeSelf());
  }
}

TEST_F(PopupsTest, TheLosePopupShownWithoutItsDataLogsAndOffersNothingFree) {
  // The show still completes and returns a popup, which then reports that it was not shown.
  PopupLose* lose = Await(ui->ShowPopup<PopupLose>());
  EXPECT_EQ(log.Count("PopupLose shown without its data"), 1);
  EXPECT_FALSE(lose->Shown());
  EXPECT_FALSE(lose->ShowsFreeContinue());
}

}  // namespace
}  // namespace Velmora::App
