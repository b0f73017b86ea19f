/*
 * Drives the lane blocker and car mechanic widgets through a one-cell grid and compares the
 * content record, the drawn parts and the cell's token. A basic blocker's token reads as
 * direction, length and state: ">1x" faces right over one lane, and "<1o" faces left over one lane
 * and is open.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/text_view.hpp"
#include "game/level/level_json.hpp"
#include "tools/editor/le_editor_test_support.hpp"
#include "tools/editor/le_lane_blocker_widgets.hpp"
#include "tools/editor/le_mechanic_widgets.hpp"
#include "tools/editor/le_wall_cell.hpp"

namespace Velmora::LevelEditor {
namespace {

class MechanicWidgetTest : public EditorFixture {
 protected:
  // A wall at (0,0) of a 1 x 1 grid carrying `blocker`, selected.
  template <class Widget>
  Widget* WallWith(std::shared_ptr<MechanicContent> blocker) {
    grid->GenerateGrid(1, 1);
    Click(0, 0);
    auto* wall = dynamic_cast<LE_WallCell*>(CellAt(0, 0));
    wall->CellContent()->UpdateMechanic(blocker, true);
    // The cast gives null when the wall has no widget for the blocker's type, or one of another
    // class.
    return dynamic_cast<Widget*>(wall->Widgets().Widget(blocker->MechanicType()));
  }
  LE_WallCell* Wall() const { return dynamic_cast<LE_WallCell*>(CellAt(0, 0)); }
};

TEST_F(MechanicWidgetTest, TheBasicBlockersBarFollowsItsSideLengthAndState) {
  auto blocker = LaneBlockerBasicContent().Default();
  auto* widget = WallWith<LE_LaneBlockerBasic>(blocker);
  ASSERT_NE(widget, nullptr);
  const float w = grid->CurrentCellSize().x;
  const engine::RectTransform& bar = *widget->barImage->gameObject().rectTransform();
  EXPECT_EQ(bar.sizeDelta.x, 2 * w);  // one lane and its own cell
  EXPECT_EQ(bar.pivot.x, 0);
  EXPECT_EQ(widget->barPivot->localRotationZ, 0);
  EXPECT_EQ(Wall()->WidgetToken(), ">1x");
  // The open bar stands at 90 degrees facing right; after the step to Left the bar's pivot goes
  // from 0 to 1 and the angle changes its sign.
  widget->OnClickChangeBlockerState();
  EXPECT_EQ(blocker->BlockerState, LaneBlockerState::Open);
  EXPECT_EQ(widget->barPivot->localRotationZ, 90);
  widget->OnClickPreviousDirection();
  EXPECT_EQ(blocker->ContentDirection, ContentDirection::Left);
  EXPECT_EQ(bar.pivot.x, 1);
  EXPECT_EQ(widget->barPivot->localRotationZ, -90);
  EXPECT_EQ(Wall()->WidgetToken(), "<1o");
}

TEST_F(MechanicWidgetTest, LengthStopsAtOneWithoutANotificationAndGrowsWithoutLimit) {
  auto blocker = LaneBlockerBasicContent().Default();
  auto* widget = WallWith<LE_LaneBlockerBasic>(blocker);
  int notified = 0;
  const auto listener = MakeContentUpdatedListener<LaneBlockerBasicContent>([&](LaneBlockerBasicContent&) { ++notified; });
  blocker->AddContentUpdatedListener(listener);
  // At length 1 the decrease leaves the record alone and sends nothing, so the counter is still 0:
  // twenty increases then give 1 + 20 = 21 and twenty notifications.
  widget->OnClickDecreaseLength();
  EXPECT_EQ(blocker->BlockRange, 1);
  EXPECT_EQ(notified, 0);
  for (int i = 0; i < 20; ++i) widget->OnClickIncreaseLength();
  EXPECT_EQ(blocker->BlockRange, 21);
  EXPECT_EQ(notified, 20);
  EXPECT_EQ(Wall()->WidgetToken(), ">21x");
  // The listener writes to the local counter by reference, so it must go before the test body
  // ends, as the blocker may still be held by the wall.
  blocker->RemoveContentUpdatedListener(listener);
}

TEST_F(MechanicWidgetTest, ABlockerLoadedFacingUpStepsToLeftOrRight) {
  // Up is neither of the two sides the buttons step between, so this pins the way out of it: next
  // gives Left, previous gives Right.
  for (const bool next : {true, false}) {
    auto blocker = std::make_shared<LaneBlockerBreakContent>(ContentDirection::Up, 2, 3);
    auto* widget = WallWith<LE_LaneBlockerBreak>(blocker);
    ASSERT_NE(widget, nullptr);
    if (next) widget->OnClickNextDirection();
    else widget->OnClickPreviousDirection();
    EXPECT_EQ(blocker->ContentDirection, next ? ContentDirection::Left : ContentDirection::Right);
    grid->ClearCells();
    Step();
  }
}

TEST_F(MechanicWidgetTest, TheBreakCountStopsAtItsMinimumAndIsShown) {
  auto blocker = std::make_shared<LaneBlockerBreakContent>(ContentDirection::Right, 1, 1);
  auto* widget = WallWith<LE_LaneBlockerBreak>(blocker);
  // The count goes 1, 0, 0, as the second press meets the floor. The increase then brings it to 1,
  // which the text and the token's last part show.
  widget->OnClickDecreaseBreakCount();
  widget->OnClickDecreaseBreakCount();
  EXPECT_EQ(blocker->BreakCount, 0);
  widget->OnClickIncreaseBreakCount();
  EXPECT_EQ(widget->unlockCountText->text, "1");
  EXPECT_EQ(Wall()->WidgetToken(), ">1x:1");
}

TEST_F(MechanicWidgetTest, AtTheLimitsOfAnIntTheStepsStopInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  auto blocker = std::make_shared<LaneBlockerBreakContent>(ContentDirection::Right, kMax, kMax);
  auto* widget = WallWith<LE_LaneBlockerBreak>(blocker);
  widget->OnClickIncreaseLength();
  widget->OnClickIncreaseBreakCount();
  EXPECT_EQ(blocker->BlockRange, kMax);
  EXPECT_EQ(blocker->BreakCount, kMax);
  blocker->BlockRange = kMin;  // as a level file may hold them
  blocker->BreakCount = kMin;
  // One press brings each value from the smallest int straight up to its floor, 1 for the length
  // and 0 for the breaks; subtracting first would overflow, which is undefined for a signed int.
  widget->OnClickDecreaseLength();
  widget->OnClickDecreaseBreakCount();
  EXPECT_EQ(blocker->BlockRange, 1);
  EXPECT_EQ(blocker->BreakCount, 0);
}

TEST_F(MechanicWidgetTest, TheSelectedWallsBlockerButtonsShowAndHideWithTheSelection) {
  WallWith<LE_LaneBlockerBasic>(LaneBlockerBasicContent().Default());
  // A hidden button takes no click, so `taken` tells whether the button shows.
  EXPECT_TRUE(engine::UI::Click("BasicLonger").taken);
  LE_InputManager::OnClickEscapeCallback.Invoke();
  Step();
  EXPECT_FALSE(engine::UI::Click("BasicLonger").taken);
}

TEST_F(MechanicWidgetTest, ACarDrawsAWidgetPerMechanicAndDropsTheOnesRemoved) {
  grid->GenerateGrid(1, 1);
  PlaceCar(0, 0, ContentColor::Blue);
  auto car = dynamic_cast<ICarParkable*>(CellAt(0, 0))->GetCarContent();
  auto chain = ChainContent().Default();
  car->UpdateMechanic(std::make_shared<MysteriousBoxContent>(2), true);
  car->UpdateMechanic(std::make_shared<KeyContent>(ContentColor::Green), true);
  car->UpdateMechanic(PropellerContent().Default(), true);
  car->UpdateMechanic(chain, true);
  car->UpdateMechanic(std::make_shared<BombContent>(1), true);  // no widget
  EXPECT_EQ(CellAt(0, 0)->WidgetToken(), "*2+g@&-1");
  // The record is changed in place, so the notification is what tells the widget to write 7.
  chain->ChainId = 7;
  chain->NotifyContentUpdated();
  EXPECT_EQ(CellAt(0, 0)->WidgetToken(), "*2+g@&7");
  // The box passed here is a new object, not the one added above, so the removal goes by type.
  car->UpdateMechanic(std::make_shared<MysteriousBoxContent>(), false);
  car->UpdateMechanic(std::make_shared<KeyContent>(ContentColor::Red), true);
  EXPECT_EQ(CellAt(0, 0)->WidgetToken(), "+r@&7");  // replaced in its place
}

TEST_F(MechanicWidgetTest, AKeyOfAColourWithoutARowLogsAndKeepsItsPicture) {
  grid->GenerateGrid(1, 1);
  PlaceCar(0, 0, ContentColor::Blue);
  auto car = dynamic_cast<ICarParkable*>(CellAt(0, 0))->GetCarContent();
  auto key = std::make_shared<KeyContent>(ContentColor::Green);
  car->UpdateMechanic(key, true);
  // None has no row, so the icon keeps the green sprite and the token still reads "+g", though the
  // record's colour has changed.
  key->Color = ContentColor::None;
  key->NotifyContentUpdated();
  EXPECT_TRUE(log.Contains("Can not get key config of key color None"));
  EXPECT_EQ(CellAt(0, 0)->WidgetToken(), "+g");
}

}  // namespace
}  // namespace Velmora::LevelEditor
