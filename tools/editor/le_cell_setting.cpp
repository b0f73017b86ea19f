/*
 * Links the grid's selection to the inspector's views and turns type steps into requests to the
 * grid. A selected cell sets the current type silently, then the views are hidden and the one that
 * accepts the cell opens. Arrow keys and type buttons run the other way: they change the current
 * type and publish its library config through OnCellTypeChangedCallback, and the grid does the
 * replacing. The library must be filled before Init, which copies its order into the type list
 * that all stepping uses.
 */
#include "tools/editor/le_cell_setting.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "kit/ui/ui_extensions.hpp"
#include "tools/editor/le_grid_manager.hpp"

namespace Velmora::LevelEditor {

engine::Task<void> LE_CellSetting::Init() {
  cellTypeList_.clear();
  // The list is built before SetCurrentType below, which searches it; on an empty list even Wall
  // would be logged as not found.
  for (const LE_BaseCellConfig& config : cellLibrary.Cells) cellTypeList_.push_back(config.Type);
  // Not announced: setting the starting type must not ask the grid to change a cell.
  SetCurrentType(CellType::Wall, false);
  UpdateCellInfoText(nullptr, false);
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
  if (cellInfoText != nullptr) engine::Tweens::KillTarget(cellInfoText->transform());
  // The three events are static and their handlers capture this, so they have to come off before
  // the component goes.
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
  // Silent, because the type is read from the cell; announcing it would ask the grid to replace
  // the cell just selected. With no cell the last type stays current.
  if (cell != nullptr) SetCurrentType(cell->GetCellType(), false);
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
  // A road cell goes straight to the car panel and skips the list of views.
  if (cell != nullptr && cell->GetCellType() == CellType::Parking) {
    if (carSettingView != nullptr) carSettingView->OnInspectingCell(cell);
  } else if (cell != nullptr) {
    // A matching type is not enough: the search goes on until a view's Inspect returns true. If
    // none does, all views stay hidden, but the info text still names the cell.
    for (LE_BaseCellSettingView* view : cellSettingViews)
      if (view != nullptr && view->Type() == cell->GetCellType() && view->Inspect(cell)) break;
  }
  currentCell_ = cell;
  UpdateCellInfoText(cell, true);
}

// "(3,5) Parking", punched when animated; "None" without a cell.
void LE_CellSetting::UpdateCellInfoText(LE_Cell* cell, bool animate) {
  if (cellInfoText == nullptr) return;
  if (cell == nullptr) {
    cellInfoText->text = "None";
    return;
  }
  cellInfoText->text = cell->Pos.ToString() + " " + std::string(engine::json::EnumName(cell->GetCellType()));
  engine::Transform& text = cellInfoText->transform();
  // Back to rest size first, so that a punch cut short by a quick second selection does not become
  // the base of the next one.
  text.localScale = {1, 1, 1};
  if (!animate) return;
  engine::Tweens::KillTarget(text);
  engine::Tweens::PunchScale(text, {0.1f, 0.1f, 0.1f}, 0.3f, 1, 0.5f).SetEase(engine::Ease::OutBack);
}

void LE_CellSetting::OnClickArrow(ArrowDirection direction) {
  switch (direction) {
    case ArrowDirection::Up: SetCurrentType(CellType::Parking); return;
    case ArrowDirection::Down: SetCurrentType(CellType::Wall); return;
    case ArrowDirection::Left: OnClickPreviousTypeButton(); return;
    case ArrowDirection::Right: OnClickNextTypeButton(); return;
  }
}

void LE_CellSetting::OnClickNextTypeButton() { StepType(1); }
void LE_CellSetting::OnClickPreviousTypeButton() { StepType(-1); }

void LE_CellSetting::StepType(int step) {
  if (cellTypeList_.empty()) return;
  const int count = static_cast<int>(cellTypeList_.size());
  // Adding count keeps the left side of % from going negative: with 4 types, index 0 and step -1
  // give (4 + 0 - 1) % 4 = 3, the last type; index 3 and step 1 give 8 % 4 = 0.
  currentCellTypeIndex_ = (count + currentCellTypeIndex_ + step) % count;
  currentCellType_ = cellTypeList_[static_cast<std::size_t>(currentCellTypeIndex_)];
  OnCellTypeChanged(currentCellType_);
}

// A type not in the list is logged and taken as the list's first place;
// `announce` also asks the grid for it.
void LE_CellSetting::SetCurrentType(CellType type, bool announce) {
  currentCellType_ = type;
  const auto found = std::find(cellTypeList_.begin(), cellTypeList_.end(), type);
  // The requested type stays in currentCellType_ even when it is not listed; only the index falls
  // back to 0, so the next step to the right goes to place 1.
  if (found == cellTypeList_.end()) {
    engine::Log::Error("Selected cell type " + std::string(engine::json::EnumName(type)) + " not found in cell type list!");
    currentCellTypeIndex_ = 0;
  } else {
    currentCellTypeIndex_ = static_cast<int>(found - cellTypeList_.begin());
  }
  if (announce) OnCellTypeChanged(type);
}

// The grid replaces the selected cell (none selected: it ignores this).
void LE_CellSetting::OnCellTypeChanged(CellType type) {
  LE_BaseCellConfig config;
  // A type without a config is logged and never reaches the grid, so the selected cell stays as it
  // is.
  if (!cellLibrary.TryGetCellConfig(type, config)) {
    engine::Log::Error("Cell config not found for type " + std::string(engine::json::EnumName(type)));
    return;
  }
  OnCellTypeChangedCallback.Invoke(config);
}

}  // namespace Velmora::LevelEditor
