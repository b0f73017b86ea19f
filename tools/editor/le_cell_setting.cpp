#include "tools/editor/le_cell_setting.hpp"

#include <algorithm>

#include "engine/json/enum_names.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/ui/ui_extensions.hpp"
#include "tools/editor/le_car_cell.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_wall_cell.hpp"

namespace Velmora::LevelEditor {

engine::Task<void> LE_CellSetting::Init() {
  cellTypeList_.clear();
  for (const LE_BaseCellConfig& config : cellLibrary.Cells) cellTypeList_.push_back(config.Type);
  selectedListener_ = LE_GridManager::OnCellSelectedCallback.Add(
      std::function<void(LE_Cell*)>([this](LE_Cell* cell) { OnCellSelected(cell); }));
  arrowListener_ = LE_InputManager::OnClickArrowCallback.Add(
      std::function<void(ArrowDirection)>([this](ArrowDirection direction) { OnClickArrow(direction); }));
  if (carMechanicSettingView != nullptr) carMechanicSettingView->Init();
  if (wallMechanicSettingView != nullptr) wallMechanicSettingView->Init();
  Show(false);
  co_await engine::Yield();
}

void LE_CellSetting::OnDestroy() {
  LE_GridManager::OnCellSelectedCallback.Remove(selectedListener_);
  LE_InputManager::OnClickArrowCallback.Remove(arrowListener_);
}

void LE_CellSetting::Show(bool shown) { ZIDeroRor::UI::UIExtensions::SetActiveCanvasGroup(canvasGroup, shown); }

void LE_CellSetting::OnClickEscape() {
  currentCell_ = nullptr;
  RefreshCar();
  RefreshWall();
  Show(false);
}

void LE_CellSetting::OnCellSelected(LE_Cell* cell) {
  currentCell_ = cell;
  if (cellInfoText != nullptr)
    cellInfoText->text = "Cell " + cell->Pos.ToString() + " " + std::string(engine::json::EnumName(cell->GetCellType()));
  if (auto* parkable = dynamic_cast<ICarParkable*>(cell)) {
    const engine::Handle<LE_CellSetting> self(this);
    parkable->OnAssignCarCallback = [self] {
      if (LE_CellSetting* alive = self.get()) alive->RefreshCar();
    };
  }
  Show(true);
  RefreshCar();
  RefreshWall();
}

// The colours and the car mechanics show while the inspected cell holds a car.
void LE_CellSetting::RefreshCar() {
  const auto* parkable = dynamic_cast<const ICarParkable*>(currentCell_.get());
  std::shared_ptr<CarContent> car = parkable != nullptr ? parkable->GetCarContent() : nullptr;
  if (carColors != nullptr) carColors->SetActive(car != nullptr);
  if (carMechanicSettingView == nullptr) return;
  carMechanicSettingView->gameObject().SetActive(car != nullptr);
  carMechanicSettingView->OnInspectingMechanicContent(car);
}

// The lane-blocker buttons show while the inspected cell is a wall.
void LE_CellSetting::RefreshWall() {
  if (wallMechanicSettingView == nullptr) return;
  const auto* wall = dynamic_cast<const LE_WallCell*>(currentCell_.get());
  wallMechanicSettingView->gameObject().SetActive(wall != nullptr);
  wallMechanicSettingView->OnInspectingMechanicContent(wall != nullptr ? wall->CellContent() : nullptr);
}

void LE_CellSetting::OnClickCarColor(ContentColor color) {
  const auto* parkable = dynamic_cast<const ICarParkable*>(currentCell_.get());
  std::shared_ptr<CarContent> car = parkable != nullptr ? parkable->GetCarContent() : nullptr;
  if (car && car->Color != color) car->UpdateColor(color);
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
