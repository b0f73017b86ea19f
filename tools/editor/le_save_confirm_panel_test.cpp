/*
 * Checks the override question in simulated time: half a second of settling and 3 seconds of
 * countdown close it at 3.5 s, and an accepted press runs its callback 0.5 s later.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/editor/le_editor_test_support.hpp"

namespace Velmora::LevelEditor {
namespace {

class SaveConfirmTest : public EditorFixture {
 protected:
  void ShowPanel() {
    ui->GetSaveConfirmPanel()->Show("File already exists!", [this] { ++overrides; }).Forget();
  }
  int overrides = 0;
};

TEST_F(SaveConfirmTest, ThePanelCountsDownFromHalfASecondAfterItShowsAndClosesUnanswered) {
  LE_SaveConfirmPanel* panel = ui->GetSaveConfirmPanel();
  ShowPanel();
  EXPECT_EQ(panel->countdownText->text, "Close after 3 seconds...");
  // At 3.4 s the countdown has 0.1 s left; the next 0.2 s pass its end at 3.5 s.
  engine.RunFor(3.4);
  EXPECT_TRUE(panel->IsShown());
  engine.RunFor(0.2);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(overrides, 0);
}

TEST_F(SaveConfirmTest, AnOverrideInTheLastHalfSecondIsCarriedOut) {
  LE_SaveConfirmPanel* panel = ui->GetSaveConfirmPanel();
  ShowPanel();
  engine.RunFor(3.2);  // 0.3 s left on the countdown
  panel->OnClickOverrideButton();
  // The callback runs at 3.7 s, past the 3.5 s at which the countdown would have closed the panel.
  engine.RunFor(0.6);
  EXPECT_EQ(overrides, 1);
  EXPECT_FALSE(panel->IsShown());
}

TEST_F(SaveConfirmTest, AnOverrideAfterThePanelClosedIsRefusedWithAMessage) {
  LE_SaveConfirmPanel* panel = ui->GetSaveConfirmPanel();
  ShowPanel();
  // By 4 s Hide has emptied the callback, which is what the refusal tests for.
  engine.RunFor(4);
  panel->OnClickOverrideButton();
  engine.RunFor(0.6);
  EXPECT_EQ(overrides, 0);
  EXPECT_EQ(Message(), "Override refused: the question has closed");
}

TEST_F(SaveConfirmTest, AnOverrideWhoseSaveThrowsClosesThePanelAndSaysWhy) {
  LE_SaveConfirmPanel* panel = ui->GetSaveConfirmPanel();
  panel->Show("File already exists!", [] { throw std::runtime_error("No cells found in the grid."); }).Forget();
  engine.RunFor(1);
  panel->OnClickOverrideButton();
  engine.RunFor(0.6);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(Message(), "Override failed: No cells found in the grid.");
  ShowPanel();  // the next question works as the first
  engine.RunFor(1);
  panel->OnClickOverrideButton();
  engine.RunFor(0.6);
  EXPECT_EQ(overrides, 1);
}

TEST_F(SaveConfirmTest, ASecondShowReplacesTheCallbackAndStartsTheCountdownAgain) {
  LE_SaveConfirmPanel* panel = ui->GetSaveConfirmPanel();
  int first = 0;
  panel->Show("File already exists!", [&] { ++first; }).Forget();
  engine.RunFor(2);
  ShowPanel();
  // Counted from the second Show at 2 s: the first countdown would have ended at 3.5 s and this
  // one ends at 5.5 s, so at 5.4 s the panel still shows.
  engine.RunFor(3.4);
  EXPECT_TRUE(panel->IsShown());
  panel->OnClickOverrideButton();
  engine.RunFor(0.6);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(overrides, 1);
}

}  // namespace
}  // namespace Velmora::LevelEditor
