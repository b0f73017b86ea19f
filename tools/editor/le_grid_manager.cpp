/*
 * Keeps the edited level as a list of cell entries in creation order, plus an index from position
 * to place in that list. A new grid or a loaded level first clears the old entries, then creates a
 * view for each position and stores it, which also connects its click to the selection. Escape and
 * type changes arrive through class-wide events subscribed in Init, and act on whatever
 * SelectedCell still finds in the index. Reading the level back walks the list, so its order is
 * the order of the written data.
 */
#include "tools/editor/le_grid_manager.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/input/ui_raycast.hpp"
#include "tools/editor/le_cell_setting.hpp"
#include "tools/editor/le_input_manager.hpp"
#include "tools/editor/le_level_folder.hpp"
#include "tools/editor/le_level_manager.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

// A second grid manager destroys its own object and leaves the first one registered. OnDestroy
// compares before resetting, so the duplicate's end does not unregister the first.
void LE_GridManager::Awake() {
  if (instance_ != nullptr && instance_ != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
}

// The events are static and outlive the component, while the handlers capture this; left
// subscribed, they would call into a destroyed manager.
void LE_GridManager::OnDestroy() {
  if (subscribed_) {
    LE_InputManager::OnClickEscapeCallback.Remove(escapeListener_);
    LE_CellSetting::OnCellTypeChangedCallback.Remove(typeListener_);
    LE_LevelFolder::OnSelectLevelFolderInfoCallback.Remove(folderListener_);
    subscribed_ = false;
  }
  if (instance_ == this) instance_ = nullptr;
}

// Starts from empty records without destroying any views; ClearCells does that. The listeners are
// added only the first time, so running it again does not make one event act twice.
engine::Task<void> LE_GridManager::Init() {
  cells_.clear();
  index_.clear();
  selectedCell_ = nullptr;
  lockedAreaManager_ = LE_LockedAreaManager();
  if (!subscribed_) {
    escapeListener_ = LE_InputManager::OnClickEscapeCallback.Add(std::function<void()>([this] { HandleOnClickEscape(); }));
    typeListener_ = LE_CellSetting::OnCellTypeChangedCallback.Add(
        std::function<void(const LE_BaseCellConfig&)>([this](const LE_BaseCellConfig& config) { HandleOnCellTypeChanged(config); }));
    folderListener_ = LE_LevelFolder::OnSelectLevelFolderInfoCallback.Add(
        std::function<void(const LevelFolderInfo&)>([this](const LevelFolderInfo& info) { GenerateGrid(info); }));
    subscribed_ = true;
  }
  co_await engine::Yield();
}

// The row count scales the cells (at most 8 rows keep the default side), and
// so does a width that would leave the holder: the panels lie beside it.
// The views are children from (width - 1, height - 1) down each column to
// (0, 0), so the layout fills column by column from the upper right: X grows
// to the right, Y upward, the exit row at the bottom.
void LE_GridManager::SetUpGridLayout(int width, int height) {
  cellSize_ = defaultCellSize;
  if (levelHolder != nullptr && levelHolder->rectTransform() != nullptr) {
    const engine::Rect area = engine::ScreenRectOf(*levelHolder->rectTransform());
    // With more than 8 rows the longer side of the holder is shared among them: a 960 by 960
    // holder and 12 rows give 80.
    if (height > 8) cellSize_ = std::max(area.width, area.height) / static_cast<float>(height);
    // Width can only shrink the cells: at a side of 120, a holder 1200 wide with 20 columns gives
    // min(120, 60) = 60. The check on width avoids a division by zero.
    if (width > 0) cellSize_ = std::min(cellSize_, area.width / static_cast<float>(width));
  }
  if (gridLayoutGroup != nullptr) {
    gridLayoutGroup->cellSize = {cellSize_, cellSize_};
    gridLayoutGroup->constraintCount = width;
    gridLayoutGroup->startCorner = engine::GridLayoutGroup::Corner::UpperRight;
    gridLayoutGroup->startAxis = engine::GridLayoutGroup::Axis::Vertical;
  }
}

// Runs to its end within the call, unlike CreateLevelGrid, so the old views are still waiting for
// destruction while the new ones are laid out.
void LE_GridManager::GenerateGrid(int width, int height) {
  gridWidth_ = width;
  gridHeight_ = height;
  SetUpGridLayout(width, height);
  if (!cells_.empty()) engine::Log::Warning("There are existing cells in the grid. This operation will clear them immediately!.");
  ClearCells();
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) CreateDefaultCell(x, y);
  if (gridLayoutGroup != nullptr) gridLayoutGroup->RebuildLayout();
}

// Nobody awaits this load. LoadLevel takes the info by value, so the coroutine has its own copy
// after the caller's reference has ended.
void LE_GridManager::GenerateGrid(const LevelFolderInfo& info) { LoadLevel(info).Forget(); }

// Without a level manager the level stays null and takes the same path as a failed load: an error
// is logged and the present grid stays as it is.
engine::Task<void> LE_GridManager::LoadLevel(LevelFolderInfo info) {
  std::shared_ptr<LevelData> level;
  if (LE_LevelManager* levels = LE_LevelManager::Instance()) {
    engine::Task<std::shared_ptr<LevelData>> loading = levels->LoadLevel(std::move(info));
    level = co_await loading;
  }
  if (!level) {
    engine::Log::Error("Failed to load level data.");
    co_return;
  }
  co_await CreateLevelGrid(std::move(level));
}

// Needs a level that is not null, which LoadLevel has checked. The shared pointer is held by
// value, so the data survives the wait for the next frame.
engine::Task<void> LE_GridManager::CreateLevelGrid(std::shared_ptr<LevelData> levelData) {
  gridWidth_ = levelData->Width;
  gridHeight_ = levelData->Height;
  SetUpGridLayout(gridWidth_, gridHeight_);
  ClearCells();
  // The destroyed views are gone before the new ones take the holder.
  co_await engine::Yield();
  // Only positions inside the grid are looked up below, so a cell at (5,5) of a 2 by 2 level gets
  // no view.
  std::unordered_map<CellPosition, std::shared_ptr<CellData>> byPosition;
  for (const auto& cell : levelData->Cells)
    if (cell) byPosition[cell->Pos] = cell;  // a later cell on the same position wins
  for (int x = 0; x < gridWidth_; ++x)
    for (int y = 0; y < gridHeight_; ++y) {
      const auto found = byPosition.find({x, y});
      if (found != byPosition.end())
        CreateCell(*found->second);
      else
        CreateDefaultCell(x, y);
    }
  if (gridLayoutGroup != nullptr) gridLayoutGroup->RebuildLayout();
  lockedAreaManager_.SetLockedArea(levelData->LockedAreas);
  // Raised last, so listeners find the cells, the layout and the locked areas already set.
  OnLevelLoadedCallback.Invoke(levelData);
}

// Either failure is logged and gives null; the callers then store nothing, so that position stays
// without a cell and TryGetCell reports false for it.
LE_Cell* LE_GridManager::CreateView(const LE_BaseCellConfig& config) {
  if (!config.cellTemplate) {
    engine::Log::Error("The cell template of type " + std::string(engine::json::EnumName(config.Type)) + " is missing");
    return nullptr;
  }
  LE_Cell* cell = engine::Instantiate(config.cellTemplate, levelHolder);
  if (cell == nullptr)
    engine::Log::Error("The cell template of type " + std::string(engine::json::EnumName(config.Type)) +
                       " carries no cell view");
  return cell;
}

void LE_GridManager::CreateDefaultCell(int x, int y) {
  LE_BaseCellConfig config;
  if (!cellLibrary.TryGetCellConfig(CellType::Wall, config)) {
    engine::Log::Error("Failed to get empty cell config from library");
    return;
  }
  LE_Cell* cell = CreateView(config);
  if (cell == nullptr) return;
  cell->InitDefault(x, y, false);
  // Each new view goes before the earlier ones, which turns creation order round: a 2 by 2 grid
  // made as (0,0), (0,1), (1,0), (1,1) ends with the children (1,1), (1,0), (0,1), (0,0), the
  // order the layout fills from the upper right.
  cell->gameObject().SetAsFirstSibling();
  Store({x, y}, cell);
}

void LE_GridManager::CreateCell(const CellData& cellData) {
  LE_BaseCellConfig config;
  const CellType type = cellData.Content->Type();
  if (!cellLibrary.TryGetCellConfig(type, config)) {
    engine::Log::Error("Failed to get cell config for type: " + std::string(engine::json::EnumName(type)));
    return;
  }
  LE_Cell* cell = CreateView(config);
  if (cell == nullptr) return;
  cell->Init(cellData);
  cell->gameObject().SetAsFirstSibling();
  Store(cellData.Pos, cell);
}

// A replaced position keeps its place in the order.
void LE_GridManager::Store(CellPosition pos, LE_Cell* cell) {
  // The handler id is kept in the entry, because ClearCells and a type change need it to
  // disconnect the view.
  const auto click = cell->OnClickCellCallback.Add(std::function<void(LE_Cell*)>([this](LE_Cell* clicked) { OnCellSelected(clicked); }));
  const auto found = index_.find(pos);
  if (found != index_.end()) {
    cells_[found->second] = {pos, cell, click};
    return;
  }
  // The size before the push is the index the new entry is about to get.
  index_[pos] = cells_.size();
  cells_.push_back({pos, cell, click});
}

// The selection handle is left alone: with the index empty, SelectedCell gives none even while the
// old view still exists.
void LE_GridManager::ClearCells() {
  for (Entry& entry : cells_)
    if (LE_Cell* cell = entry.cell.get()) {
      cell->OnClickCellCallback.Remove(entry.click);
      // Out of the layout at once: a new grid is laid out before the frame's end.
      cell->gameObject().SetActive(false);
      engine::Destroy(&cell->gameObject());
    }
  cells_.clear();
  index_.clear();
  lockedAreaManager_.ClearLockedAreas();
}

// Sets cell to null and returns false for a position outside the grid, one whose view could not be
// made, and one whose view is gone.
bool LE_GridManager::TryGetCell(int x, int y, LE_Cell*& cell) const {
  const auto found = index_.find({x, y});
  cell = found != index_.end() ? cells_[found->second].cell.get() : nullptr;
  return cell != nullptr;
}

// A live handle is not enough, since a replaced view exists until the end of the frame. The view
// must also be the one the index holds at its coordinates.
LE_Cell* LE_GridManager::SelectedCell() const {
  LE_Cell* selected = selectedCell_.get();
  if (selected == nullptr) return nullptr;
  LE_Cell* held = nullptr;
  return TryGetCell(selected->X, selected->Y, held) && held == selected ? selected : nullptr;
}

// A click on the selected cell does nothing and raises no event. Otherwise the selection is stored
// before the event, so a listener that asks SelectedCell gets the new cell.
void LE_GridManager::OnCellSelected(LE_Cell* cell) {
  LE_Cell* selected = SelectedCell();
  if (cell == selected) return;
  if (selected != nullptr) selected->Select(false);
  selectedCell_ = cell;
  cell->Select(true);
  OnCellSelectedCallback.Invoke(cell);
}

// The settings screen hears Escape even when no cell is selected.
void LE_GridManager::HandleOnClickEscape() {
  if (LE_Cell* selected = SelectedCell()) selected->Select(false);
  selectedCell_ = nullptr;
  if (LE_UIManager* ui = LE_UIManager::Instance(); ui != nullptr && ui->GetScreenCellSetting() != nullptr)
    ui->GetScreenCellSetting()->OnClickEscape();
}

void LE_GridManager::HandleOnCellTypeChanged(const LE_BaseCellConfig& chosen) {
  LE_Cell* selected = SelectedCell();
  if (selected == nullptr) return;
  LE_BaseCellConfig config;
  if (!cellLibrary.TryGetCellConfig(chosen.Type, config)) {
    engine::Log::Error("Could not find the cell configuration for the specified type.");
    return;
  }
  const int x = selected->X;
  const int y = selected->Y;
  const int place = selected->gameObject().GetSiblingIndex();
  // Made before the old view is touched, so a broken template leaves the selected cell in place.
  LE_Cell* cell = CreateView(config);
  if (cell == nullptr) return;
  const auto found = index_.find({x, y});
  if (found != index_.end()) {
    // Must come before Store, which overwrites this entry and with it the old handler id.
    selected->OnClickCellCallback.Remove(cells_[found->second].click);
    // Out of the layout now: it stays a child until the frame's end.
    selected->gameObject().SetActive(false);
    engine::Destroy(&selected->gameObject());
    cell->gameObject().SetSiblingIndex(place);
  } else {
    engine::Log::Error("Cannot find selected cell in cells dictionary");
  }
  selectedCell_ = cell;
  cell->InitDefault(x, y, true);
  // Until this call the index still holds the old view and SelectedCell gives none, so the event
  // below has to follow it.
  Store({x, y}, cell);
  if (gridLayoutGroup != nullptr) gridLayoutGroup->RebuildLayout();
  lockedAreaManager_.RedrawAreasAt({x, y});
  OnCellSelectedCallback.Invoke(cell);
}

// Throws the same error whether there are no cells or the analyser gives no result. The analysis
// reads the list in place, and only afterwards are both moved into the pair.
std::pair<CellList, LevelAnalyserResult> LE_GridManager::AnalysedCells() const {
  std::optional<CellList> cells = GetCellsData();
  std::optional<LevelAnalyserResult> analysis = cells ? LevelAnalyser::Analyse(*cells) : std::nullopt;
  if (!analysis) throw std::runtime_error("No cells found in the grid.");
  return {std::move(*cells), std::move(*analysis)};
}

// A view without data is logged and skipped, so the list can be shorter than the grid: six entries
// with one view gone give five records. None is returned only when there are no entries at all.
std::optional<CellList> LE_GridManager::GetCellsData() const {
  if (cells_.empty()) {
    engine::Log::Error("No cells found in the grid.");
    return std::nullopt;
  }
  CellList list;
  for (const Entry& entry : cells_) {
    const LE_Cell* cell = entry.cell.get();
    std::shared_ptr<CellData> data = cell != nullptr ? cell->GetCellData() : nullptr;
    if (!data) {
      engine::Log::Error("Failed to get cell data from cell at position (" + std::to_string(entry.pos.X) + ", " +
                         std::to_string(entry.pos.Y) + ")");
      continue;
    }
    list.push_back(std::move(data));
  }
  return list;
}

}  // namespace Velmora::LevelEditor
