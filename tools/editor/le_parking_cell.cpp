/*
 * Keeps one optional car in the cell's content and has it drawn, whether it came with the level
 * data or from the Enter key. The content is changed first and the visual is then given the same
 * car; selecting the cell turns the Enter handler on and deselecting turns it off.
 */
#include "tools/editor/le_parking_cell.hpp"

namespace Velmora::LevelEditor {

void LE_ParkingCell::InitDefault(int x, int y, bool focus) {
  LE_CellOf::InitDefault(x, y, focus);
  if (carVisual != nullptr) {
    carVisual->gameObject().SetActive(false);
    carVisual->Init();
  }
}

void LE_ParkingCell::Init(const CellData& cellData) {
  LE_CellOf::Init(cellData);
  if (cellContent && cellContent->CarContent) ShowCar(cellContent->CarContent);
}

void LE_ParkingCell::Select(bool value) {
  LE_CellOf::Select(value);
  HearEnter(value, [this] { OnClickEnter(); });
}

void LE_ParkingCell::OnClickEnter() {
  if (!cellContent) return;
  cellContent->CarContent = std::make_shared<CarContent>(ContentColor::Red, nullptr);
  ShowCar(cellContent->CarContent);
  if (OnAssignCarCallback) OnAssignCarCallback();
}

std::shared_ptr<CarContent> LE_ParkingCell::GetCarContent() const {
  return cellContent ? cellContent->CarContent : nullptr;
}

std::shared_ptr<CellData> LE_ParkingCell::GetCellData() const {
  // A cell without content gives a parking record with a null car rather than no record.
  auto content = std::make_shared<ParkingContent>(cellContent ? WrittenCar(cellContent->CarContent) : nullptr);
  return std::make_shared<CellData>(X, Y, std::move(content));
}

void LE_ParkingCell::OnDestroy() {
  LE_CellOf::OnDestroy();
  // The handler captures this, so it is taken off before the cell is gone.
  HearEnter(false, {});
  StopFollowing();
}

}  // namespace Velmora::LevelEditor
