/*
 * Works the locked-area panel and one of its views as a user would, with cell clicks and Ctrl
 * events, then reads the area's lists, the text rows and the fences on the grid. The fixture adds
 * one area through the add button, so each test starts with an area that is in the level and has
 * empty lists. Some tests write to those lists directly; that draws nothing, so they call
 * UpdateVisuals themselves when they need a fence.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_view.hpp"
#include "tools/editor/le_editor_test_support.hpp"
#include "tools/editor/le_locked_area_setting.hpp"
#include "tools/editor/le_locked_area_visual.hpp"

namespace Velmora::LevelEditor {
namespace {

class LockedAreaTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    grid->GenerateGrid(5, 3);
    Step();
    panel = ui->screenSetting->LockedAreaSetting;
    panel->OnClickAddButton();
    view = panel->Views().back();
  }
  // Invokes the shared callbacks directly, so only a view that is subscribed at that moment hears
  // the key.
  void Ctrl(bool down) {
    if (down) LE_InputManager::OnCtrlCmdPressedCallback.Invoke();
    else LE_InputManager::OnCtrlCmdReleasedCallback.Invoke();
  }
  // Relies on the view's Init, which creates both lists when the area has none.
  std::vector<CellPosition> Cells() const { return *view->Area()->Area; }
  std::vector<CellPosition> Doors() const { return *view->Area()->Doors; }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < view->lockedAreaCellParent->childCount(); ++i)
      if (const auto* text = view->lockedAreaCellParent->GetChild(i)->GetComponent<engine::Text>();
          text != nullptr && view->lockedAreaCellParent->GetChild(i)->activeSelf())
        rows.push_back(text->text);
    return rows;
  }
  // An empty token is a cell without a fence; "=v" is a fenced cell with a door opening down.
  std::string Fence(int x, int y) const { return CellAt(x, y)->LockedAreaVisual->Token(); }

  LE_LockedAreaSetting* panel = nullptr;
  LE_LockedAreaSettingView* view = nullptr;
};

TEST_F(LockedAreaTest, ANewAreaIsTheLevelsWithItsDefaults) {
  const auto areas = grid->GetLockedAreas();
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->size(), 1u);
  // Compares pointers: the view must edit the level's own record, not an equal copy.
  EXPECT_EQ((*areas)[0], view->Area());
  EXPECT_EQ(view->Area()->BreakCount, 3);
  EXPECT_EQ(view->Area()->ExitDirection, ContentDirection::Down);
  EXPECT_TRUE(Cells().empty());
}

TEST_F(LockedAreaTest, CellsCountOnlyWhileCtrlIsHeldAfterListeningStarted) {
  Ctrl(true);
  view->OnClickListenLockedArea();  // Ctrl was already down: not heard
  Click(1, 1);
  EXPECT_TRUE(Cells().empty());
  // The release is heard although the press was missed, because the view subscribed in between. It
  // ends the listening mode, so the next click on the button starts it afresh and does not switch
  // it off.
  Ctrl(false);
  EXPECT_FALSE(view->IsListeningForLockedArea());
  view->OnClickListenLockedArea();
  Ctrl(true);
  Click(2, 1);
  Click(3, 1);
  EXPECT_EQ(Cells(), (std::vector<CellPosition>{{2, 1}, {3, 1}}));
  Ctrl(false);
  Click(4, 1);
  EXPECT_EQ(Cells().size(), 2u);
}

TEST_F(LockedAreaTest, WithBothModesOnAClickTogglesTheCellInBothLists) {
  view->OnClickListenLockedArea();
  view->OnClickListenDoor();
  Ctrl(true);
  Click(1, 1);
  EXPECT_EQ(Cells(), (std::vector<CellPosition>{{1, 1}}));
  EXPECT_EQ(Doors(), (std::vector<CellPosition>{{1, 1}}));
  // Each list goes from (1,1) to (1,1),(2,1), and the second click on (1,1) then takes it out,
  // leaving (2,1).
  Click(2, 1);
  Click(1, 1);
  EXPECT_EQ(Cells(), (std::vector<CellPosition>{{2, 1}}));
  EXPECT_EQ(Doors(), (std::vector<CellPosition>{{2, 1}}));
}

TEST_F(LockedAreaTest, RemovingACellRenumbersTheRows) {
  view->OnClickListenLockedArea();
  Ctrl(true);
  for (int x = 0; x < 3; ++x) Click(x, 2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1. Cell (0,2)", "2. Cell (1,2)", "3. Cell (2,2)"}));
  Click(1, 2);  // the second, again (the third was selected last)
  // Removing a cell destroys all three row objects and makes two new ones; the step comes before
  // the parent's children are read again.
  Step();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1. Cell (0,2)", "2. Cell (2,2)"}));
  EXPECT_EQ(view->lockedAreaCountText->text, "2");
}

TEST_F(LockedAreaTest, AOneCellAreaWithItsDoorIsGoodAndFencedWithTheDoorDown) {
  view->Area()->Area->push_back({1, 1});
  // A door has to be one of the area's own cells, so a single cell in both lists is the smallest
  // area that passes.
  view->Area()->Doors->push_back({1, 1});
  view->OnClickAnalyze();
  EXPECT_EQ(Message(), "Good to go!");
  LE_LockedAreaVisualHandler::UpdateVisuals(*view->Area());
  EXPECT_EQ(Fence(1, 1), "=v");
  EXPECT_EQ(Fence(0, 1), "");
}

TEST_F(LockedAreaTest, ACellOfAnAreaGivenAnotherTypeKeepsItsFenceAndDoor) {
  view->Area()->Area->push_back({1, 1});
  view->Area()->Doors->push_back({1, 1});
  LE_LockedAreaVisualHandler::UpdateVisuals(*view->Area());
  // A plain click only selects the cell, since no mode is listening. The type change then replaces
  // the cell's view, and the fence survives only if the areas holding that position are drawn
  // again.
  Click(1, 1);
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Parking));
  Step();
  EXPECT_EQ(grid->SelectedCell()->GetCellType(), CellType::Parking);
  EXPECT_EQ(Fence(1, 1), "=v");
}

TEST_F(LockedAreaTest, TheAnalysisNamesTheProblem) {
  struct Case {
    int breakCount;
    std::vector<CellPosition> cells, doors;
    std::string message;
  };
  // The first case lacks both cells and doors and reports the cells, so those are checked before
  // the doors. In the last, (4,2) is a real cell of the 5 by 3 grid but not of the area.
  const std::vector<Case> cases = {
      {3, {}, {}, "Locked area has no area defined"},
      {3, {{1, 1}}, {}, "Locked area has no exit doors defined"},
      {-2, {{1, 1}}, {{1, 1}}, "Locked area break count must be greater than 0"},
      {3, {{1, 1}}, {{4, 2}}, "The exit door (4,2) is not inside the locked area"},
  };
  for (const Case& c : cases) {
    view->Area()->BreakCount = c.breakCount;
    *view->Area()->Area = c.cells;
    *view->Area()->Doors = c.doors;
    view->OnClickAnalyze();
    EXPECT_EQ(Message(), c.message);
  }
}

TEST_F(LockedAreaTest, ATypedBreakCountIsTakenWhenWholeAndKeptOtherwise) {
  // A negative number is taken as typed; the range is left to the analysis, which reports it.
  view->OnBreakCountSubmit("-2");
  EXPECT_EQ(view->Area()->BreakCount, -2);
  // The last text is all digits but too large for an int, and is refused as a whole, so the
  // earlier -2 stays.
  for (const char* typed : {"abc", "", "99999999999"}) {
    view->OnBreakCountSubmit(typed);
    EXPECT_EQ(view->Area()->BreakCount, -2) << typed;
    EXPECT_EQ(Message(), "Invalid break count input, accept number only. Try again!");
  }
}

TEST_F(LockedAreaTest, DeletingAViewTakesItsAreaOutOfTheLevelAndOffTheGrid) {
  view->Area()->Area->push_back({1, 1});
  view->Area()->Doors->push_back({1, 1});
  LE_LockedAreaVisualHandler::UpdateVisuals(*view->Area());
  view->OnClickDelete();
  Step();
  EXPECT_FALSE(grid->GetLockedAreas());
  EXPECT_TRUE(panel->Views().empty());
  EXPECT_EQ(Fence(1, 1), "");
}

TEST_F(LockedAreaTest, SaveRefusesAnInvalidAreaAndWritesNothing) {
  // The cars and the matching 5 by 3 size leave the misplaced door as the fault to report.
  for (int x = 0; x < 3; ++x) PlaceCar(x, 0, ContentColor::Red);
  view->Area()->Area->push_back({1, 1});
  view->Area()->Doors->push_back({4, 2});
  const SaveResult result = levels->SaveLevel("areas", 1, 5, 3, 0, LevelDifficulty::Normal, false);
  EXPECT_EQ(result.Type, SaveResultType::Failure);
  EXPECT_EQ(Message(), "The exit door (4,2) is not inside the locked area");
}

}  // namespace
}  // namespace Velmora::LevelEditor
