/*
 * Drives the queue editor on a real tunnel in the editor fixture, partly by pressing buttons by
 * name and partly by calling the module. Each test starts from TunnelWith, which builds the
 * tunnel, writes its queue and selects it again. The checks compare three things that must agree:
 * the queue in the tunnel's content, the rows, and the car shown in the car panel.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/text_view.hpp"
#include "tools/editor/le_cell_setting_tunnel_module.hpp"
#include "tools/editor/le_editor_test_support.hpp"

namespace Velmora::LevelEditor {
namespace {

class TunnelQueueTest : public EditorFixture {
 protected:
  // A tunnel at (0,0) with `cars` cars of the colours given, selected.
  void TunnelWith(std::vector<ContentColor> colors) {
    grid->GenerateGrid(2, 1);
    Click(0, 0);
    // Sends the event that the inspector itself sends, so the grid turns the selected cell into a
    // tunnel; Step lets that happen before the cell is read.
    LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Tunnel));
    Step();
    auto* tunnel = dynamic_cast<LE_TunnelCell*>(grid->SelectedCell());
    CarList queue;
    for (const ContentColor color : colors) queue.push_back(std::make_shared<CarContent>(color, nullptr));
    // Written straight into the content, which the module does not watch. Selecting the other cell
    // and coming back makes it read the new queue.
    tunnel->CellContent()->CarQueue = queue;
    Click(1, 0);
    Click(0, 0);
    module = engine::Find<LE_CellSettingTunnelModule>();
  }
  // The queue as first letters, head first: Red, Green, Blue is "RGB". The colours used here all
  // start with different letters.
  std::string Queue() const {
    std::string letters;
    for (const auto& car : *dynamic_cast<LE_TunnelCell*>(CellAt(0, 0))->CellContent()->CarQueue)
      letters += std::string(engine::json::EnumName(car->Color)).substr(0, 1);
    return letters;
  }
  LE_TunnelCarCellView& Row(int i) const { return *module->ActiveCellViews().at(static_cast<std::size_t>(i)); }
  // The queue's invariant: a row per car, row i on car i, only the current row marked.
  void ExpectRowsMatch() const {
    const CarList& queue = *dynamic_cast<LE_TunnelCell*>(CellAt(0, 0))->CellContent()->CarQueue;
    ASSERT_EQ(module->ActiveCellViews().size(), queue.size());
    for (std::size_t i = 0; i < queue.size(); ++i) {
      // Compares pointers: the row must hold the very car in the queue, not an equal one.
      EXPECT_EQ(Row(static_cast<int>(i)).Car(), queue[i]);
      EXPECT_EQ(Row(static_cast<int>(i)).IsSelected(), static_cast<int>(i) == module->CurrentCarButtonIndex());
    }
  }
  std::shared_ptr<CarContent> Panel() const { return ui->screenSetting->CellSetting->carSettingView->Car(); }

  LE_CellSettingTunnelModule* module = nullptr;
};

TEST_F(TunnelQueueTest, TheOperationsEditTheQueueInPlaceAndSelectAsTheyShould) {
  TunnelWith({ContentColor::Red, ContentColor::Green, ContentColor::Blue, ContentColor::Yellow, ContentColor::Purple});
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->CurrentCarButtonIndex(), 0);
  struct Case {
    const char* operation;
    int row;
    std::string queue;
    int selected;
  };
  // The cases build on each other, starting from RGBYP with 0 selected. Deleting 3 leaves RGBP and
  // selects 2, deleting 0 leaves GBP, and moving 0 up gives BGP with 1 selected. The two refused
  // moves leave both queue and selection alone. Each added car is red and becomes the selected
  // one.
  const std::vector<Case> cases = {
      {"Delete", 3, "RGBP", 2},
      {"Delete", 0, "GBP", 0},
      {"Up", 0, "BGP", 1},
      {"Up", 2, "BGP", 1},  // the last moves no further
      {"Down", 0, "BGP", 1},
      {"AddAbove", 2, "BGPR", 3},
      {"AddBelow", 0, "RBGPR", 0},
  };
  for (const Case& c : cases) {
    // The row's own button, as a designer presses it.
    const std::string button = "Car" + std::to_string(c.row) + c.operation;
    ASSERT_TRUE(engine::UI::Click(button).taken) << button;
    Step();
    EXPECT_EQ(Queue(), c.queue);
    EXPECT_EQ(module->CurrentCarButtonIndex(), c.selected);
    ExpectRowsMatch();
  }
  // Five at the start, two deleted and two added.
  EXPECT_EQ(module->carCountText->text, "5 cars");
}

TEST_F(TunnelQueueTest, AOneCarQueueKeepsItsCarAndTheStepsAnnounceItAgain) {
  TunnelWith({ContentColor::Green});
  // All three edits are refused: the only car cannot be deleted and has no neighbour to change
  // places with.
  module->OnClickDeleteCellView(Row(0));
  module->OnClickMoveUpCellView(Row(0));
  module->OnClickMoveDownCellView(Row(0));
  EXPECT_EQ(Queue(), "G");
  int announced = 0;
  const auto id = module->OnFocusCarContent.Add(std::function<void(const std::shared_ptr<CarContent>&)>(
      [&](const std::shared_ptr<CarContent>&) { ++announced; }));
  module->OnClickPreviousButton();
  module->OnClickNextButton();
  // The handler holds a reference to the local counter, so it is removed before the counter goes
  // out of scope.
  module->OnFocusCarContent.Remove(id);
  // With one car both steps come back to 0, (0 + 1) % 1 and (1 + 0 - 1) % 1, yet each still
  // announces.
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(module->CurrentCarButtonIndex(), 0);
}

TEST_F(TunnelQueueTest, TheSelectedQueuedCarOpensTheCarPanelAndItsEditsRedrawOnlyItsRow) {
  TunnelWith({ContentColor::Red, ContentColor::Blue});
  module->OnClickMoveUpCellView(Row(0));  // (Blue, Red), Red selected
  EXPECT_EQ(Panel()->Color, ContentColor::Red);
  // The panel edits the shared car in place, and the listener of row 1 redraws it; no refresh of
  // the module is involved.
  ASSERT_TRUE(engine::UI::Click("ColorGreen").taken);
  EXPECT_EQ(Row(1).carVisual->Color(), ContentColor::Green);
  EXPECT_EQ(Row(0).carVisual->Color(), ContentColor::Blue);
  ASSERT_TRUE(engine::UI::Click("Car0").taken);
  EXPECT_EQ(Panel()->Color, ContentColor::Blue);
}

TEST_F(TunnelQueueTest, RowsBeyondWhatThePoolKeepsAreDestroyed) {
  TunnelWith(std::vector<ContentColor>(25, ContentColor::Red));
  EXPECT_EQ(module->ActiveCellViews().size(), 25u);
  // Shrinks the list behind the module's back, so the rows are matched only when the tunnel is
  // selected again.
  dynamic_cast<LE_TunnelCell*>(CellAt(0, 0))->CellContent()->CarQueue->resize(2);
  Click(1, 0);
  Click(0, 0);
  EXPECT_EQ(module->ActiveCellViews().size(), 2u);
  // 25 rows for 2 cars means 23 released: 20 are kept and the other 3 destroyed.
  EXPECT_EQ(module->PooledCount(), 20);
}

TEST_F(TunnelQueueTest, AnEmptyQueueShowsNoRowAndNoCarPanel) {
  TunnelWith({});
  EXPECT_TRUE(module->ActiveCellViews().empty());
  EXPECT_EQ(module->carCountText->text, "0 cars");
  // Nothing is announced for an empty queue, so the panel hidden on selection is not opened again.
  EXPECT_FALSE(ui->screenSetting->CellSetting->carSettingView->gameObject().activeSelf());
}

TEST_F(TunnelQueueTest, TheSelectedRowPulsesAndARowLeftRestsAtOnce) {
  TunnelWith({ContentColor::Red, ContentColor::Green, ContentColor::Blue});
  ASSERT_NE(module, nullptr);
  engine.RunFor(0.5);
  module->OnClickTunnelCarButton(Row(1));
  engine::Transform& selected = *Row(1).containerTransform;
  EXPECT_EQ(Row(0).containerTransform->localScale, engine::Vector3(1, 1, 1));
  EXPECT_FALSE(engine::Tweens::IsTweeningTarget(&Row(0).containerTransform->gameObject()));
  // The pulse reaches its peak of 1.1 after 0.15 s; the next 0.2 s cover the 0.15 s back to rest.
  engine.RunFor(0.15);
  EXPECT_NEAR(selected.localScale.x, 1.1f, 0.01f);
  engine.RunFor(0.2);
  EXPECT_EQ(selected.localScale, engine::Vector3(1, 1, 1));
  EXPECT_FALSE(engine::Tweens::IsTweeningTarget(&selected.gameObject()));
}

}  // namespace
}  // namespace Velmora::LevelEditor
