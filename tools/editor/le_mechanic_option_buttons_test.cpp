/*
 * Drives the editor through named UI buttons and checks the outcome in three places: the cell's
 * widget token, the text view of the UI and the last message. The mechanic tests share a fixture
 * with one car beside one wall; the last test uses the plain editor fixture and covers the cell
 * type buttons. Actions are followed by Step() before the result is read, and Tap does this
 * itself.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/text_view.hpp"
#include "tools/editor/le_editor_test_support.hpp"
#include "tools/editor/le_wall_cell.hpp"

namespace Velmora::LevelEditor {
namespace {

class MechanicOptionTest : public EditorFixture {
 protected:
  // The car goes to (0, 0) and (1, 0) stays a wall. Most tests tap an option button straight away,
  // so they rely on the car being the inspected content at this point.
  void SetUp() override {
    EditorFixture::SetUp();
    grid->GenerateGrid(2, 1);
    PlaceCar(0, 0, ContentColor::Blue);
    Step();
  }
  void Tap(const std::string& name) {
    const engine::UI::ClickResult result = engine::UI::Click(name);
    // A click that is not taken reports the button's name and the reason, and the test goes on.
    EXPECT_TRUE(result.taken) << name << ": " << result.reason;
    Step();
  }
  std::shared_ptr<CarContent> Car() const { return dynamic_cast<ICarParkable*>(CellAt(0, 0))->GetCarContent(); }
  std::string Token() const { return CellAt(0, 0)->WidgetToken(); }
  // Matches part of a line, so a name is enough to ask whether an element is visible, and a name
  // with its quoted text checks the content as well.
  static bool Shows(const std::string& line) {
    for (const std::string& shown : engine::UI::TextView())
      if (shown.find(line) != std::string::npos) return true;
    return false;
  }
};

TEST_F(MechanicOptionTest, TheBoxButtonAddsABoxItsArrowsStepTheCountAndZeroRemovesIt) {
  Tap("BoxButton");
  EXPECT_EQ(Token(), "*1");
  std::vector<std::string> tokens;
  // The box starts at 1 and the limit is 4, so four steps give 2, 3, 4 and then 0, which removes
  // the box and leaves an empty token.
  for (int i = 0; i < 4; ++i) {
    Tap("BoxNext");
    tokens.push_back(Token());
  }
  EXPECT_EQ(tokens, (std::vector<std::string>{"*2", "*3", "*4", ""}));
  EXPECT_FALSE(Shows("BoxNext"));  // the arrows went with the box
  Tap("BoxButton");
  // From the fresh box's 1, one step back is 0: the box is removed, with no wrap to 4.
  Tap("BoxPrevious");
  EXPECT_EQ(Token(), "");
}

TEST_F(MechanicOptionTest, TheArrowsStepFromTheInspectedCarsOwnCount) {
  Tap("BoxButton");
  Tap("BoxNext");  // 2 on the first car
  PlaceCar(1, 0, ContentColor::Red);
  // Sets 3 directly on the second car's record, past the buttons. The button learns of it by
  // inspection, so 3 + 1 = 4 shows that it did not go on from the first car's 2.
  dynamic_cast<ICarParkable*>(CellAt(1, 0))->GetCarContent()->UpdateMechanic(std::make_shared<MysteriousBoxContent>(3), true);
  Click(0, 0);
  Click(1, 0);
  Tap("BoxNext");
  EXPECT_EQ(CellAt(1, 0)->WidgetToken(), "*4");
  EXPECT_EQ(Token(), "*2");
}

TEST_F(MechanicOptionTest, TheKeyArrowsWrapAmongTheListedColoursAndNeverRemoveTheKey) {
  Tap("KeyButton");
  EXPECT_EQ(Token(), "+r");
  Tap("KeyPrevious");
  EXPECT_EQ(Token(), "+c");  // Cyan, the last colour listed
  // Two steps on from cyan: the first wraps round to red, the second reaches green. No step gives
  // an empty token, unlike the box's 0.
  Tap("KeyNext");
  Tap("KeyNext");
  EXPECT_EQ(Token(), "+g");
}

TEST_F(MechanicOptionTest, OnOffButtonsRemoveWhatTheyShowAndAddTheDefaultAgain) {
  Tap("PropellerButton");
  Tap("ChainButton");
  // Propeller "@" followed by the chain "&" with its default id of -1. The second chain click
  // removes the chain alone, and its id field goes with it.
  EXPECT_EQ(Token(), "@&-1");
  Tap("ChainButton");
  EXPECT_EQ(Token(), "@");
  EXPECT_FALSE(Shows("ChainIdInput"));
  Tap("ChainButton");
  EXPECT_EQ(Token(), "@&-1");
}

TEST_F(MechanicOptionTest, AChainIdIsTakenWhenWholeAndOtherTextIsRefusedWithAMessage) {
  Tap("ChainButton");
  ASSERT_TRUE(engine::UI::Type("ChainIdInput", "12").taken);
  EXPECT_EQ(Token(), "&12");
  // Letters, a number too large for 32 bits and an empty text. After each one the record still has
  // 12 and the field shows 12 again.
  for (const char* typed : {"abc", "99999999999", ""}) {
    ASSERT_TRUE(engine::UI::Type("ChainIdInput", typed).taken);
    EXPECT_EQ(Token(), "&12") << typed;
    EXPECT_TRUE(Shows("ChainIdInput \"12\"")) << typed;
    EXPECT_EQ(Message(), "Invalid chain id input, accept whole numbers only. Try again!");
  }
}

TEST_F(MechanicOptionTest, ACellWithoutACarOffersNoCarMechanic) {
  Car()->UpdateMechanic(PropellerContent().Default(), true);
  // Changing the type to the one the cell already has still replaces the cell, and the car with
  // its propeller is lost.
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Parking));  // a fresh road cell, no car
  Step();
  EXPECT_FALSE(Shows("BoxButton"));
  EXPECT_FALSE(engine::UI::Click("PropellerButton").taken);
  auto cells = grid->GetCellsData();
  ASSERT_TRUE(cells);
  std::shared_ptr<CarContent> car;
  EXPECT_FALSE((*cells)[0]->Content->TryGetCurrentCar(car));  // the old car's propeller went with it
}

TEST_F(MechanicOptionTest, AMechanicTheCellCannotCarryIsRefusedWithAMessageAndChangesNothing) {
  // Calls the view directly, because it has no button that could send this mechanic. Mechanics
  // staying null shows that the refusal comes before UpdateMechanic is reached.
  engine::Find<LE_CarMechanicSettingView>()->OnMechanicUpdate(LaneBlockerBasicContent().Default(), true);
  EXPECT_EQ(Message(), "This cell cannot carry a LaneBlockerBasic");
  EXPECT_FALSE(Car()->Mechanics);
  CellAt(1, 0)->OnClickCell();
  Step();
  engine::Find<LE_WallMechanicSettingView>()->OnMechanicUpdate(MysteriousBoxContent().Default(), true);
  EXPECT_EQ(Message(), "This cell cannot carry a MysteriousBox");
  EXPECT_FALSE(dynamic_cast<LE_WallCell*>(CellAt(1, 0))->CellContent()->Mechanics);
}

TEST_F(MechanicOptionTest, AWallOffersBothLaneBlockers) {
  CellAt(1, 0)->OnClickCell();
  Step();
  Tap("BasicBlockerButton");
  Tap("BreakBlockerButton");
  // Two tokens in a row: ">1x" of the basic blocker and ">1x:0" of the break blocker, whose part
  // after the colon is the break count.
  EXPECT_EQ(CellAt(1, 0)->WidgetToken(), ">1x>1x:0");
  // This button belongs to the widget in the grid and not to the setting view. The view's count
  // still turns to 1, because the option button listens to the record it shows.
  Tap("BreakMore");
  EXPECT_TRUE(Shows("BreakBlockerCount \"1\""));
  Tap("BasicBlockerButton");
  EXPECT_EQ(CellAt(1, 0)->WidgetToken(), ">1x:1");
}

}  // namespace
}  // namespace Velmora::LevelEditor

namespace Velmora::LevelEditor {
namespace {

// From a wall, three steps forward give curtain, tunnel and parking, and one back gives tunnel.
// After Escape nothing is selected, so the next step moves the inspector on to parking while the
// cell stays a tunnel.
TEST_F(EditorFixture, TheTypeButtonsStepTheSelectedCellsTypeRoundAndWithoutASelectionOnlyTheInspectors) {
  grid->GenerateGrid(1, 1);
  LE_CellSetting* inspector = ui->screenSetting->CellSetting;
  Click(0, 0);  // a wall
  std::vector<CellType> types;
  for (int i = 0; i < 3; ++i) {
    inspector->OnClickNextTypeButton();
    Step();
    types.push_back(grid->SelectedCell()->GetCellType());
  }
  EXPECT_EQ(types, (std::vector<CellType>{CellType::Curtain, CellType::Tunnel, CellType::Parking}));
  inspector->OnClickPreviousTypeButton();
  Step();
  EXPECT_EQ(grid->SelectedCell()->GetCellType(), CellType::Tunnel);
  LE_InputManager::OnClickEscapeCallback.Invoke();
  Step();
  inspector->OnClickNextTypeButton();
  Step();
  EXPECT_EQ(inspector->CurrentCellType(), CellType::Parking);
  EXPECT_EQ(CellAt(0, 0)->GetCellType(), CellType::Tunnel);
}

}  // namespace
}  // namespace Velmora::LevelEditor
