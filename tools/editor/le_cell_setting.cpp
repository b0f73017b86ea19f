#include "tools/editor/le_cell_setting.hpp"

#include <algorithm>

#include "engine/json/enum_names.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/ui/ui_extensions.hpp"
#include "tools/editor/le_grid_manager.hpp"

namespace Velmora::LevelEditor {

engine::Task<void> LE_CellSetting::Init() {
  cellTypeList_.clear();
  for (const LE_BaseCellConfig& config : cellLibrary.Cells) cellTypeList_.push_back(config.Type);
  selectedListener_ = LE_GridManager::OnCellSelectedCallback.Add(
      std::function<void(LE_Cell*)>([this](LE_Cell* cell) { OnCellSelected(cell); }));
  loadedListener_ = LE_GridManager::OnLevelLoadedCallback.Add(
      std::function<void(const std::shared_ptr<LevelData>&)>([this](const std::shared_ptr<LevelData>&) { HideViews(); }));
  arrowListener_ = LE_InputManager::OnClickArrowCallback.Add(
      std::function<void(ArrowDirection)>([this](ArrowDirection direction) { OnClickArrow(direction); }));
  Show(false);
  for (LE_BaseCellSettingView* view : cellSettingViews)
    if (view != nullptr) view->Init();
  co_await engine::Yield();
}

void LE_CellSetting::OnDestroy() {
  LE_GridManager::OnCellSelectedCallback.Remove(selectedListener_);
  LE_GridManager::OnLevelLoadedCallback.Remove(loadedListener_);
  LE_InputManager::OnClickArrowCallback.Remove(arrowListener_);
}

void LE_CellSetting::Show(bool shown) { ZIDeroRor::UI::UIExtensions::SetActiveCanvasGroup(canvasGroup, shown); }

void LE_CellSetting::OnClickEscape() {
  currentCell_ = nullptr;
  HideViews();
  Show(false);
}

void LE_CellSetting::OnCellSelected(LE_Cell* cell) {
  Show(true);
  FocusSetting(cell);
}

// The car panel hides with the curtain and tunnel views that hold it.
void LE_CellSetting::HideViews() {
  for (LE_BaseCellSettingView* view : cellSettingViews)
    if (view != nullptr) view->Hide();
  if (carSettingView != nullptr) carSettingView->Hide();
}

void LE_CellSetting::FocusSetting(LE_Cell* cell) {
  HideViews();
  if (cell == nullptr) return;
  if (cell->GetCellType() == CellType::Parking) {
    if (carSettingView != nullptr) carSettingView->OnInspectingCell(cell);
  } else {
    for (LE_BaseCellSettingView* view : cellSettingViews)
      if (view != nullptr && view->Type() == cell->GetCellType() && view->Inspect(cell)) break;
  }
  currentCell_ = cell;
  if (cellInfoText != nullptr)
    cellInfoText->text = "Cell " + cell->Pos.ToString() + " " + std::string(engine::json::EnumName(cell->GetCellType()));
}

void LE_CellSetting::OnClickArrow(ArrowDirection direction) {
  const LE_Cell* cell = currentCell_.get();
  const LE_GridManager* grid = LE_GridManager::Instance();
  if (cell == nullptr || grid == nullptr || grid->SelectedCell() != cell || cellTypeList_.empty()) return;
  switch (direction) {
    case ArrowDirection::Up: ChangeType(CellType::Parking); return;
    case ArrowDirection::Down: ChangeType(CellType::Wall); return;
    case ArrowDirection::Left:
    case ArrowDirection::Right: {
      const auto found = std::find(cellTypeList_.begin(), cellTypeList_.end(), cell->GetCellType());
      const auto count = static_cast<std::ptrdiff_t>(cellTypeList_.size());
      const std::ptrdiff_t at = found == cellTypeList_.end() ? 0 : found - cellTypeList_.begin();
      const std::ptrdiff_t step = direction == ArrowDirection::Left ? count - 1 : 1;
      ChangeType(cellTypeList_[static_cast<std::size_t>((at + step) % count)]);
      return;
    }
  }
}

void LE_CellSetting::ChangeType(CellType type) {
  LE_BaseCellConfig config;
  if (cellLibrary.TryGetCellConfig(type, config)) OnCellTypeChangedCallback.Invoke(config);
}

}  // namespace Velmora::LevelEditor
