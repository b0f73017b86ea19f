#pragma once
// LE_CurtainCell: a curtain of one colour, maybe hiding one car. Enter on the
// selected cell gives it a new red car when it has none.

#include <string>
#include <vector>

#include "tools/editor/le_car_cell.hpp"
#include "tools/editor/le_cell.hpp"

namespace Velmora::LevelEditor {

struct LE_CurtainCellConfig {
  std::vector<LE_ContentColorInfo> CurtainConfigs;
  bool TryGetCurtainConfig(ContentColor color, LE_ContentColorInfo& info) const;
  // "le_curtain_red", … for every colour but None.
  static const LE_CurtainCellConfig& Default();
};

class LE_CurtainCell : public LE_CellOf<CurtainContent>, public ICarParkable, public LE_CarHolder {
 public:
  const LE_CurtainCellConfig* curtainCellConfig = &LE_CurtainCellConfig::Default();
  engine::Image* coverImage = nullptr;

  ContentColor CurtainColor() const { return curtainColor_; }

  CellType GetCellType() const override { return CellType::Curtain; }
  void InitDefault(int x, int y, bool focus) override;
  void Select(bool value) override;
  std::shared_ptr<CellData> GetCellData() const override;
  std::string WidgetToken() const override { return CarWidgetToken(); }
  std::shared_ptr<CarContent> GetCarContent() const override;
  void UpdateColor(ContentColor color);

 protected:
  void OnContentUpdate(CurtainContent* content) override;
  void OnDestroy() override;

 private:
  void OnClickEnter();

  ContentColor curtainColor_ = ContentColor::Purple;
};

}  // namespace Velmora::LevelEditor
