#pragma once
// LE_GridManager: the level being edited, as a grid of editor cells, one
// cell view per position (X the column, Y the row, row 0 the exit row). A new
// grid is all walls; a loaded level keeps its own content records, which the
// editor changes in place. One cell at a time is selected, by a click; Escape
// deselects; the inspector's type change replaces the selected cell by a
// fresh cell of the chosen type. GetCellsData writes the grid back as the
// CellData list of a LevelData, in creation order (X, then Y within it).
// The grid owns its cell views; a cleared or replaced view is destroyed at
// the end of the frame, and from the clearing on it counts as no selection.
// One per editor scene (Instance). Main thread.

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/layout_group.hpp"
#include "game/level/level_analyser.hpp"
#include "game/level/level_data.hpp"
#include "kit/core/multicast_event.hpp"
#include "tools/editor/le_cell_library.hpp"
#include "tools/editor/le_level_folder_info.hpp"
#include "tools/editor/le_locked_area_manager.hpp"

namespace Velmora::LevelEditor {

class LE_GridManager : public engine::Component {
 public:
  static inline MulticastEvent<LE_Cell*> OnCellSelectedCallback;
  static inline MulticastEvent<const std::shared_ptr<LevelData>&> OnLevelLoadedCallback;

  static LE_GridManager* Instance() { return instance_; }

  // Set in the scene.
  float defaultCellSize = 120;
  engine::GameObject* levelHolder = nullptr;
  engine::GridLayoutGroup* gridLayoutGroup = nullptr;
  LE_CellLibrary cellLibrary;

  engine::Task<void> Init();
  // A new grid of walls (New).
  void GenerateGrid(int width, int height);
  // Loads a level-list entry and lays it out; runs on its own.
  void GenerateGrid(const LevelFolderInfo& info);
  engine::Task<void> CreateLevelGrid(std::shared_ptr<LevelData> levelData);
  void ClearCells();

  // None when the grid has no cells.
  std::optional<CellList> GetCellsData() const;
  // The cells and their analysis, as Save and Play check them; throws when
  // the grid has no cells.
  std::pair<CellList, LevelEditor::LevelAnalyserResult> AnalysedCells() const;
  std::optional<LockedAreaList> GetLockedAreas() const { return lockedAreaManager_.GetLockedAreas(); }
  LE_LockedAreaManager& GetLockedAreaManager() { return lockedAreaManager_; }

  bool TryGetCell(int x, int y, LE_Cell*& cell) const;
  // The selected cell, or none: a cell the grid no longer holds is none.
  LE_Cell* SelectedCell() const;
  engine::Vector2 CurrentCellSize() const { return {cellSize_, cellSize_}; }
  int Width() const { return gridWidth_; }
  int Height() const { return gridHeight_; }

  // A click on a cell.
  void OnCellSelected(LE_Cell* cell);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Entry {
    CellPosition pos;
    engine::Handle<LE_Cell> cell;
    MulticastEvent<LE_Cell*>::HandlerId click = 0;
  };

  engine::Task<void> LoadLevel(LevelFolderInfo info);
  void SetUpGridLayout(int width, int height);
  // The view of the config's template under the holder, or none (logged).
  LE_Cell* CreateView(const LE_BaseCellConfig& config);
  void CreateDefaultCell(int x, int y);
  void CreateCell(const CellData& cellData);
  void Store(CellPosition pos, LE_Cell* cell);
  void HandleOnClickEscape();
  void HandleOnCellTypeChanged(const LE_BaseCellConfig& config);

  static inline LE_GridManager* instance_ = nullptr;
  std::vector<Entry> cells_;
  std::unordered_map<CellPosition, std::size_t> index_;
  engine::Handle<LE_Cell> selectedCell_;
  int gridWidth_ = 0;
  int gridHeight_ = 0;
  float cellSize_ = 120;
  LE_LockedAreaManager lockedAreaManager_;
  bool subscribed_ = false;
  MulticastEvent<>::HandlerId escapeListener_ = 0;
  MulticastEvent<const LE_BaseCellConfig&>::HandlerId typeListener_ = 0;
  MulticastEvent<const LevelFolderInfo&>::HandlerId folderListener_ = 0;
};

}  // namespace Velmora::LevelEditor
