/*
 * Runs the grid manager inside the editor fixture, from building and loading grids to selecting,
 * retyping and clearing their cells. Most input takes the route the editor uses: clicks on cells,
 * and the class-wide events for keys and type changes. Results are read back through GetCellsData,
 * where type and order show together, through the selection, and through the log for failures.
 * Later tests also cover what Enter and the direction button do to the content of single cells.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "engine/input/ui_raycast.hpp"
#include "engine/ui/ui_click.hpp"
#include "game/level/level_json.hpp"
#include "tools/editor/le_editor_test_support.hpp"
#include "tools/editor/le_tunnel_cell.hpp"

namespace Velmora::LevelEditor {
namespace {

// Joins position and type into one string such as (0,1)Wall, so a single comparison covers which
// cells exist, their types and their order.
std::vector<std::string> Written(const CellList& cells) {
  std::vector<std::string> out;
  for (const auto& cell : cells)
    out.push_back(cell->Pos.ToString() + std::string(engine::json::EnumName(cell->Content->Type())));
  return out;
}

TEST_F(EditorFixture, ANewGridIsWallsWrittenBackColumnByColumn) {
  grid->GenerateGrid(3, 2);
  EXPECT_EQ(Written(*grid->GetCellsData()),
            (std::vector<std::string>{"(0,0)Wall", "(0,1)Wall", "(1,0)Wall", "(1,1)Wall", "(2,0)Wall", "(2,1)Wall"}));
  // Clearing leaves no entries, so reading back gives none and logs it, rather than returning an
  // empty list.
  grid->ClearCells();
  EXPECT_FALSE(grid->GetCellsData());
  EXPECT_TRUE(log.Contains("No cells found in the grid."));
}

// Each cell lies on its own tile of the holder (X to the right, Y upward,
// row 0 at the bottom), so none covers another, and a click on each cell
// that `clicked` names selects that cell through the gate a tap passes.
void ExpectEveryCellAtItsPlaceTakesItsOwnClick(LE_GridManager& grid, const std::function<bool(int, int)>& clicked) {
  const engine::Rect holder = engine::ScreenRectOf(*grid.levelHolder->rectTransform());
  const float side = grid.CurrentCellSize().x;
  // Screen position of row 0, measured back from the holder's far edge. With a holder 960 high, a
  // side of 120 and 3 rows it lies 600 from holder.y; row 2 then starts at 840 and ends at 960.
  const float bottom = holder.y + holder.height - side * static_cast<float>(grid.Height());
  int misplaced = 0, refused = 0;
  for (int x = 0; x < grid.Width(); ++x)
    for (int y = 0; y < grid.Height(); ++y) {
      LE_Cell* cell = nullptr;
      // A fatal assertion returns from the function at once, which works here because the helper
      // returns void.
      ASSERT_TRUE(grid.TryGetCell(x, y, cell)) << x << "," << y;
      const engine::Rect at = engine::ScreenRectOf(*cell->button->gameObject().rectTransform());
      const bool placed = std::abs(at.x - (holder.x + side * static_cast<float>(x))) < 0.01f &&
                          std::abs(at.y - (bottom + side * static_cast<float>(y))) < 0.01f &&
                          std::abs(at.width - side) < 0.01f && std::abs(at.height - side) < 0.01f;
      // Every misplaced cell is counted but only the first three are described, so a wholly wrong
      // grid of ten thousand cells does not flood the output.
      if (!placed && misplaced++ < 3) ADD_FAILURE() << "cell " << x << "," << y << " lies at " << at.x << "," << at.y;
      if (!clicked(x, y)) continue;
      const engine::UI::ClickResult click = engine::UI::Click(*cell->button);
      // The click has to be accepted and also select this very cell; a neighbour lying on top
      // would fail the second part.
      if ((!click || grid.SelectedCell() != cell) && refused++ < 3)
        ADD_FAILURE() << "cell " << x << "," << y << ": " << click.reason;
    }
  EXPECT_LE(holder.x + side * static_cast<float>(grid.Width()), holder.x + holder.width + 0.01f) << "inside the holder";
  EXPECT_EQ(misplaced + refused, 0) << grid.Width() << "x" << grid.Height();
}

TEST_F(EditorFixture, EveryCellOfAGridLiesAtItsCoordinatesAndTakesItsOwnClick) {
  const auto every = [](int, int) { return true; };
  // The sizes fall on both sides of the row limit: 8 rows are the most that keep the default side,
  // 12 go past it, and 3 by 3 is well below.
  for (const auto [width, height] : {std::pair{20, 8}, {7, 12}, {3, 3}}) {
    grid->GenerateGrid(width, height);  // over the last grid, before its views are gone
    ExpectEveryCellAtItsPlaceTakesItsOwnClick(*grid, every);
    Step();
  }
  // The largest grid: every cell on its own tile; the clicks (each one sorts
  // the ten thousand cells' graphics by drawing order) in the corners and the middle.
  grid->GenerateGrid(100, 100);
  // Within 0 to 99 only 0 and 99 divide by 99, so this picks the four corners and one middle cell,
  // five clicks in all.
  ExpectEveryCellAtItsPlaceTakesItsOwnClick(*grid, [](int x, int y) { return (x % 99 == 0 && y % 99 == 0) || (x == 50 && y == 49); });
  Step();
  grid->GenerateGrid(20, 8);
  Click(7, 4);
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Parking));  // replaced in its place
  ExpectEveryCellAtItsPlaceTakesItsOwnClick(*grid, every);
}

TEST_F(EditorFixture, ALoadedLevelGetsWallsWhereItHasNoCellAndLosesCellsOffItsGrid) {
  // A 2 by 2 level with two records on (0,0), the second with a car, and one record on (5,5),
  // outside the grid.
  auto level = LevelFromJson(
      R"({"Level":1,"Width":2,"Height":2,"Cells":[)"
      R"({"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking"}},)"
      R"({"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Green"}}},)"
      R"({"Pos":{"X":5,"Y":5},"Content":{"Type":"Parking"}}]})");
  engine::Task<void> built = grid->CreateLevelGrid(level);
  // The build waits a frame after clearing the old views, so the engine has to run before the
  // result can be read.
  ASSERT_TRUE(engine.RunUntil([&] { return built.IsCompleted(); }, 1));
  const CellList cells = *grid->GetCellsData();
  EXPECT_EQ(Written(cells), (std::vector<std::string>{"(0,0)Parking", "(0,1)Wall", "(1,0)Wall", "(1,1)Wall"}));
  std::shared_ptr<CarContent> car;
  ASSERT_TRUE(cells[0]->Content->TryGetCurrentCar(car));  // the later cell on (0,0) won
  EXPECT_EQ(car->Color, ContentColor::Green);
}

TEST_F(EditorFixture, AfterTheGridIsClearedNoSelectionPointsAtADestroyedCell) {
  grid->GenerateGrid(2, 2);
  // The selected cell must be one that the clearing destroys, or the checks below would prove
  // nothing.
  Click(1, 1);
  ASSERT_EQ(grid->SelectedCell(), CellAt(1, 1));
  grid->ClearCells();
  EXPECT_EQ(grid->SelectedCell(), nullptr);  // at once, before the views go at the frame's end
  Step();
  // Keys meant for the selection reach nothing.
  LE_InputManager::OnClickEnterCallback.Invoke();
  LE_InputManager::OnClickEscapeCallback.Invoke();
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Parking));
  // The type change found no selection and returned before making a view, so the grid is still
  // empty.
  EXPECT_FALSE(grid->GetCellsData());
  // A new grid takes clicks again.
  grid->GenerateGrid(2, 2);
  Click(0, 0);
  EXPECT_EQ(grid->SelectedCell(), CellAt(0, 0));
}

TEST_F(EditorFixture, ATemplateWithoutACellViewIsReportedAndTheEditorGoesOn) {
  const LE_CellLibrary shipped = grid->cellLibrary;
  // The template exists but its factory returns no view, which leads to the second of CreateView's
  // two errors. The working library was copied above to be put back afterwards.
  grid->cellLibrary.Cells = {{CellType::Wall, {"Broken", [](engine::GameObject*) -> LE_Cell* { return nullptr; }}}};
  grid->GenerateGrid(2, 1);
  EXPECT_TRUE(log.Contains("The cell template of type Wall carries no cell view"));
  // Neither position was stored, so the grid counts as empty.
  EXPECT_FALSE(grid->GetCellsData());
  grid->cellLibrary = shipped;
  grid->GenerateGrid(2, 1);
  EXPECT_EQ(grid->GetCellsData()->size(), 2u);
}

TEST_F(EditorFixture, ATypeChangeStartsFromTheDefaultContentAndKeepsThePlaceInTheOrder) {
  grid->GenerateGrid(2, 1);
  PlaceCar(0, 0, ContentColor::Blue);
  ASSERT_TRUE(dynamic_cast<ICarParkable*>(CellAt(0, 0))->GetCarContent());
  // Choosing the type the cell already has is still a replacement: a fresh view takes its place
  // and the blue car is gone.
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Parking));  // road to road
  EXPECT_EQ(dynamic_cast<ICarParkable*>(CellAt(0, 0))->GetCarContent(), nullptr);
  EXPECT_EQ(grid->SelectedCell(), CellAt(0, 0));
  // The new cell reuses the old entry's slot, so (0,0) is still written before (1,0) instead of
  // moving to the end.
  EXPECT_EQ(Written(*grid->GetCellsData()), (std::vector<std::string>{"(0,0)Parking", "(1,0)Wall"}));
}

TEST_F(EditorFixture, EnterGivesARoadANewRedCarAndACurtainOneOnlyWhenItHasNone) {
  grid->GenerateGrid(3, 1);
  PlaceCar(0, 0, ContentColor::Blue);
  // The road already carries a blue car, and Enter replaces it with a red one.
  LE_InputManager::OnClickEnterCallback.Invoke();
  EXPECT_EQ(dynamic_cast<ICarParkable*>(CellAt(0, 0))->GetCarContent()->Color, ContentColor::Red);

  Click(1, 0);
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Curtain));
  // The first Enter supplies the car that is coloured yellow below. The second Enter must leave it
  // alone, and a colour still yellow shows that it did.
  LE_InputManager::OnClickEnterCallback.Invoke();
  auto* curtain = dynamic_cast<ICarParkable*>(CellAt(1, 0));
  curtain->GetCarContent()->UpdateColor(ContentColor::Yellow);
  LE_InputManager::OnClickEnterCallback.Invoke();
  EXPECT_EQ(curtain->GetCarContent()->Color, ContentColor::Yellow);

  Click(2, 0);  // a wall: Enter changes nothing, and the others no longer hear it
  LE_InputManager::OnClickEnterCallback.Invoke();
  EXPECT_EQ(curtain->GetCarContent()->Color, ContentColor::Yellow);
  EXPECT_EQ(Written(*grid->GetCellsData()), (std::vector<std::string>{"(0,0)Parking", "(1,0)Curtain", "(2,0)Wall"}));
}

TEST_F(EditorFixture, ATunnelTurnsDownLeftUpRightAndWritesTheSideItFaces) {
  grid->GenerateGrid(1, 1);
  Click(0, 0);
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Tunnel));
  auto* tunnel = dynamic_cast<LE_TunnelCell*>(CellAt(0, 0));
  ASSERT_NE(tunnel, nullptr);
  std::vector<ContentDirection> seen;
  for (int press = 0; press < 4; ++press) {
    // The fourth press comes round to Down, so the fifth one, after the loop, gives Left again.
    tunnel->OnClickChangeDirection();
    seen.push_back(tunnel->Direction());
  }
  EXPECT_EQ(seen, (std::vector<ContentDirection>{ContentDirection::Left, ContentDirection::Up, ContentDirection::Right,
                                                 ContentDirection::Down}));
  tunnel->OnClickChangeDirection();
  // The unchecked cast relies on the cell having been changed to a tunnel above, so its content is
  // a TunnelContent.
  const auto written = std::static_pointer_cast<TunnelContent>(tunnel->GetCellData()->Content);
  EXPECT_EQ(written->Direction, ContentDirection::Left);
  EXPECT_EQ(written->CarQueue->size(), 1u);  // a new tunnel releases one red car
}

}  // namespace
}  // namespace Velmora::LevelEditor
