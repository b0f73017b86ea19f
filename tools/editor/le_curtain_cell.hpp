#pragma once
// LE_CurtainCell: a curtain of one colour, maybe hiding one car. Enter on the
// selected cell gives it a new red car when it has none.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "tools/editor/le_car_cell.hpp"
#include "tools/editor/le_cell.hpp"

namespace Velmora::LevelEditor {

// The curtain colours: each with its cover's sprite, authored in
// "Config/LE_CurtainCellConfig" (a new asset lists no colour).
struct LE_CurtainCellConfig {
  static constexpr std::string_view kResourcePath = "Config/LE_CurtainCellConfig";
  std::vector<LE_ContentColorInfo> CurtainConfigs;
  bool TryGetCurtainConfig(ContentColor color, LE_ContentColorInfo& info) const;
};
VELMORA_FIELDS(LE_CurtainCellConfig, CurtainConfigs)

class LE_CurtainCell : public LE_CellOf<CurtainContent>, public ICarParkable, public LE_CarHolder {
 public:
  std::shared_ptr<const LE_CurtainCellConfig> curtainCellConfig;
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
