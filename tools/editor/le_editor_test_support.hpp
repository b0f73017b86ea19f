#pragma once
// The editor's scene, started as `velmora editor` starts it, for the tests
// beside the editor's code.

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input_field.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tools/editor/le_boot.hpp"
#include "tools/editor/le_cell_setting.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_input_manager.hpp"
#include "tools/editor/le_level_manager.hpp"
#include "tools/editor/le_main_setting.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

class EditorFixture : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterEditorScenes();
    engine::Task<void> load = engine::SceneManager::LoadSceneAsync("LevelEditor");
    ASSERT_TRUE(engine.RunUntil([&] { return load.IsCompleted(); }, 5));
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("LevelEditor"));
    ASSERT_TRUE(engine.RunUntil([] { return engine::Find<LE_Boot>() != nullptr && engine::Find<LE_Boot>()->IsStarted(); }, 5));
    grid = LE_GridManager::Instance();
    levels = LE_LevelManager::Instance();
    ui = LE_UIManager::Instance();
  }

  LE_Cell* CellAt(int x, int y) const {
    LE_Cell* cell = nullptr;
    grid->TryGetCell(x, y, cell);
    return cell;
  }
  // A click on the cell, then a frame.
  void Click(int x, int y) {
    CellAt(x, y)->OnClickCell();
    Step();
  }
  // A road cell with a car of `color` at (x, y) of the grid.
  void PlaceCar(int x, int y, ContentColor color) {
    Click(x, y);
    LE_CellSetting::OnCellTypeChangedCallback.Invoke(Config(CellType::Parking));
    LE_InputManager::OnClickEnterCallback.Invoke();
    dynamic_cast<ICarParkable*>(grid->SelectedCell())->GetCarContent()->UpdateColor(color);
  }
  // The shipped library's config of `type`.
  LE_BaseCellConfig Config(CellType type) const {
    LE_BaseCellConfig config;
    grid->cellLibrary.TryGetCellConfig(type, config);
    return config;
  }
  std::string Message() const { return ui->GetMessagePanel()->Message(); }

  LE_GridManager* grid = nullptr;
  LE_LevelManager* levels = nullptr;
  LE_UIManager* ui = nullptr;
};

}  // namespace Velmora::LevelEditor
