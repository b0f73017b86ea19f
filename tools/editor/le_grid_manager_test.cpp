#include <gtest/gtest.h>

#include "game/level/level_json.hpp"
#include "tools/editor/le_editor_test_support.hpp"
#include "tools/editor/le_tunnel_cell.hpp"

namespace Velmora::LevelEditor {
namespace {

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
  grid->ClearCells();
  EXPECT_FALSE(grid->GetCellsData());
  EXPECT_TRUE(log.Contains("No cells found in the grid."));
}

TEST_F(EditorFixture, ALoadedLevelGetsWallsWhereItHasNoCellAndLosesCellsOffItsGrid) {
  auto level = LevelFromJson(
      R"({"Level":1,"Width":2,"Height":2,"Cells":[)"
      R"({"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking"}},)"
      R"({"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking","CarContent":{"Color":"Green"}}},)"
      R"({"Pos":{"X":5,"Y":5},"Content":{"Type":"Parking"}}]})");
  engine::Task<void> built = grid->CreateLevelGrid(level);
  ASSERT_TRUE(engine.RunUntil([&] { return built.IsCompleted(); }, 1));
  const CellList cells = *grid->GetCellsData();
  EXPECT_EQ(Written(cells), (std::vector<std::string>{"(0,0)Parking", "(0,1)Wall", "(1,0)Wall", "(1,1)Wall"}));
  std::shared_ptr<CarContent> car;
  ASSERT_TRUE(cells[0]->Content->TryGetCurrentCar(car));  // the later cell on (0,0) won
  EXPECT_EQ(car->Color, ContentColor::Green);
}

TEST_F(EditorFixture, AfterTheGridIsClearedNoSelectionPointsAtADestroyedCell) {
  grid->GenerateGrid(2, 2);
  Click(1, 1);
  ASSERT_EQ(grid->SelectedCell(), CellAt(1, 1));
  grid->ClearCells();
  EXPECT_EQ(grid->SelectedCell(), nullptr);  // at once, before the views go at the frame's end
  Step();
  // Keys meant for the selection reach nothing.
  LE_InputManager::OnClickEnterCallback.Invoke();
  LE_InputManager::OnClickEscapeCallback.Invoke();
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Parking));
  EXPECT_FALSE(grid->GetCellsData());
  // A new grid takes clicks again.
  grid->GenerateGrid(2, 2);
  Click(0, 0);
  EXPECT_EQ(grid->SelectedCell(), CellAt(0, 0));
}

TEST_F(EditorFixture, ATemplateWithoutACellViewIsReportedAndTheEditorGoesOn) {
  const LE_CellLibrary shipped = grid->cellLibrary;
  grid->cellLibrary.Cells = {{CellType::Wall, {"Broken", [](engine::GameObject*) -> LE_Cell* { return nullptr; }}}};
  grid->GenerateGrid(2, 1);
  EXPECT_TRUE(log.Contains("The cell template of type Wall carries no cell view"));
  EXPECT_FALSE(grid->GetCellsData());
  grid->cellLibrary = shipped;
  grid->GenerateGrid(2, 1);
  EXPECT_EQ(grid->GetCellsData()->size(), 2u);
}

TEST_F(EditorFixture, ATypeChangeStartsFromTheDefaultContentAndKeepsThePlaceInTheOrder) {
  grid->GenerateGrid(2, 1);
  PlaceCar(0, 0, ContentColor::Blue);
  ASSERT_TRUE(dynamic_cast<ICarParkable*>(CellAt(0, 0))->GetCarContent());
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Parking));  // road to road
  EXPECT_EQ(dynamic_cast<ICarParkable*>(CellAt(0, 0))->GetCarContent(), nullptr);
  EXPECT_EQ(grid->SelectedCell(), CellAt(0, 0));
  EXPECT_EQ(Written(*grid->GetCellsData()), (std::vector<std::string>{"(0,0)Parking", "(1,0)Wall"}));
}

TEST_F(EditorFixture, EnterGivesARoadANewRedCarAndACurtainOneOnlyWhenItHasNone) {
  grid->GenerateGrid(3, 1);
  PlaceCar(0, 0, ContentColor::Blue);
  LE_InputManager::OnClickEnterCallback.Invoke();
  EXPECT_EQ(dynamic_cast<ICarParkable*>(CellAt(0, 0))->GetCarContent()->Color, ContentColor::Red);

  Click(1, 0);
  LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Curtain));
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
    tunnel->OnClickChangeDirection();
    seen.push_back(tunnel->Direction());
  }
  EXPECT_EQ(seen, (std::vector<ContentDirection>{ContentDirection::Left, ContentDirection::Up, ContentDirection::Right,
                                                 ContentDirection::Down}));
  tunnel->OnClickChangeDirection();
  const auto written = std::static_pointer_cast<TunnelContent>(tunnel->GetCellData()->Content);
  EXPECT_EQ(written->Direction, ContentDirection::Left);
  EXPECT_EQ(written->CarQueue->size(), 1u);  // a new tunnel releases one red car
}

}  // namespace
}  // namespace Velmora::LevelEditor
