#pragma once
// LE_ParkingCell: a road cell, empty or with one car. Enter on the selected
// cell puts a new red car there, replacing any car it had.

#include "tools/editor/le_car_cell.hpp"
#include "tools/editor/le_cell.hpp"

namespace Velmora::LevelEditor {

class LE_ParkingCell : public LE_CellOf<ParkingContent>, public ICarParkable, public LE_CarHolder {
 public:
  CellType GetCellType() const override { return CellType::Parking; }
  void InitDefault(int x, int y, bool focus) override;
  void Init(const CellData& cellData) override;
  void Select(bool value) override;
  std::shared_ptr<CellData> GetCellData() const override;
  std::string WidgetToken() const override { return CarWidgetToken(); }
  std::shared_ptr<CarContent> GetCarContent() const override;

 protected:
  void OnDestroy() override;

 private:
  void OnClickEnter();
};

}  // namespace Velmora::LevelEditor
