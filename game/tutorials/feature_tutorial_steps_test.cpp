// The leagues' tutorial steps on a menu bar and a leaderboard screen: a
// missing tab completes at once, a found one is lifted to the highlight
// layer until its tap, a highlight leaves no canvas one frame after it is
// cleared, and a cancelled task undoes what its running step did.
#include "game/tutorials/feature_tutorial_steps.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "game/tutorials/feature_tutorial_templates.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/menu_bar.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Tutorials {
namespace {

using ZIDeroRor::UI::BaseUIManager;
using ZIDeroRor::UI::MenuBar;
using ZIDeroRor::UI::MenuBarItem;
using ZIDeroRor::UI::ScrollScreenType;

// Holds one task and its two steps. The step objects are the same ones the template hands to the
// task, so a test can inspect them directly while the task runs them.
class FeatureTutorialStepsTest : public EngineFixture {
 protected:
  BaseUIManager* ui = nullptr;
  MenuBarItem* ranksTab = nullptr;
  std::shared_ptr<OpenLeaguesStep> tabStep = std::make_shared<OpenLeaguesStep>();
  std::shared_ptr<OpenLeaguesInfoStep> infoStep = std::make_shared<OpenLeaguesInfoStep>();
  LeaguesTutorialTask* task = nullptr;
  int completed = 0;

  // The registered template captures the shared step pointers, so clearing the registry keeps a
  // template and its steps from outliving their test.
  ~FeatureTutorialStepsTest() override { engine::Templates::Clear(); }

  // A UI manager, with the ranks tab on its menu bar when `withTab`.
  void MakeUi(bool withTab) {
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
    if (withTab) {
      engine::GameObject* bar = engine::GameObject::CreateUI("MenuBar", &ui->MyCanvas()->gameObject());
      ui->menuBar = bar->AddComponent<MenuBar>();
      engine::GameObject* tab = engine::GameObject::CreateUI("RanksTab", bar);
      tab->transform().SetPosition({300, -900, 0});
      ranksTab = tab->AddComponent<MenuBarItem>();
      ranksTab->scrollScreenType = ScrollScreenType::LeaderBoard;
      ranksTab->button = tab->AddComponent<engine::Button>();
      ui->menuBar->menuBarItems = {ranksTab};
    }
    // Registered in running order: the tab step is index 0 and the info step index 1.
    RegisterFeatureTutorial<LeaguesTutorialTask>("LeaguesTutorialTask", {tabStep, infoStep});
    task = engine::Templates::Instantiate("LeaguesTutorialTask")->GetComponent<LeaguesTutorialTask>();
    task->OnTaskCompleted.Add(std::function<void()>([this] { ++completed; }));
  }
  // The tab is built without a canvas, so a canvas found here was added by a highlight; null means
  // not lifted, or already cleaned up.
  engine::Canvas* AddedCanvas() const { return ranksTab->gameObject().GetComponent<engine::Canvas>(); }
  TutorialView* View() const { return task->tutorialViewUI; }
};

// Index 1 after the start shows that the task has moved straight on to the info step.
TEST_F(FeatureTutorialStepsTest, WithoutALeaderboardTabTheTabStepCompletesAtOnce) {
  MakeUi(false);
  task->StartTask();
  EXPECT_TRUE(tabStep->IsComplete());
  EXPECT_EQ(task->CurrentStepIndex(), 1);
}

TEST_F(FeatureTutorialStepsTest, TheTabIsLiftedToTheHighlightLayerUntilSelectedAndItsCanvasGoesAFrameLater) {
  MakeUi(true);
  task->StartTask();
  ASSERT_FALSE(tabStep->IsComplete());
  engine::Canvas* canvas = AddedCanvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, kHighlightLayer);
  EXPECT_EQ(ranksTab->HighlightComponent()->AddedCanvas(), canvas);
  EXPECT_NE(ranksTab->gameObject().GetComponent<engine::GraphicRaycaster>(), nullptr);
  EXPECT_TRUE(View()->handPointerView->gameObject().activeSelf());
  // Enough frames for the 0.25 s hand move to finish, so its end position can be checked below.
  RunFrames(40);
  EXPECT_TRUE(View()->screenDimmerView->gameObject().activeSelf());
  // The tab stands at x 300 and the step adds an offset of 10, so the hand ends at 310.
  EXPECT_NEAR(View()->handPointerView->handRT->position().x, 310, 0.01);

  ASSERT_TRUE(ranksTab->TutorialAction);
  // Called directly, in place of a click on the menu bar. Completing the step also clears it,
  // which is why the action is expected to be empty right after.
  ranksTab->TutorialAction();  // the tab selected
  EXPECT_TRUE(tabStep->IsComplete());
  EXPECT_FALSE(ranksTab->TutorialAction);
  // The raycaster is gone within the same frame, while the canvas is checked after one more Step
  // because its removal takes a frame.
  EXPECT_EQ(ranksTab->gameObject().GetComponent<engine::GraphicRaycaster>(), nullptr);
  Step();
  EXPECT_EQ(AddedCanvas(), nullptr);
  EXPECT_FALSE(View()->handPointerView->gameObject().activeSelf());
}

// The second Enable comes while the canvas of the first may still be waiting for its removal.
// Neither that overlap nor the repeated Disable may leave a canvas or a raycaster behind.
TEST_F(FeatureTutorialStepsTest, AHighlightClearedInItsOwnFrameLeavesNoCanvasAfterTheNext) {
  MakeUi(true);
  ranksTab->Enable(kHighlightLayer);
  ranksTab->Disable();
  ranksTab->Enable(kHighlightLayer);
  ranksTab->Disable();
  Step();
  EXPECT_EQ(AddedCanvas(), nullptr);
  EXPECT_EQ(ranksTab->gameObject().GetComponent<engine::GraphicRaycaster>(), nullptr);
}

// Cancelling must clear the running step without reporting completion, so the counter stays at 0.
// The same task is then started again, which also shows that a cancelled step can run anew.
TEST_F(FeatureTutorialStepsTest, CancellingTheTaskUndoesItsRunningStep) {
  MakeUi(true);
  task->StartTask();
  task->CancelTask();
  EXPECT_FALSE(ranksTab->TutorialAction);
  Step();
  EXPECT_EQ(AddedCanvas(), nullptr);
  EXPECT_FALSE(View()->handPointerView->gameObject().activeSelf());
  EXPECT_EQ(completed, 0);

  // The info step cancelled while it waits for the screen touches nothing.
  task->StartTask();
  // Selecting the tab completes step 0 and starts the info step, which is now in its 700 ms delay.
  ranksTab->TutorialAction();
  EXPECT_EQ(task->CurrentStepIndex(), 1);
  task->CancelTask();
  // One second outlasts the 700 ms delay, so a wait that ignored the cancel would have had time to
  // go on and show the hand.
  engine.RunFor(1.0);
  EXPECT_FALSE(View()->handPointerView->gameObject().activeSelf());
  EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace Velmora::Tutorials
