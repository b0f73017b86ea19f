#pragma once
// LE_Car: the picture of one car inside an editor cell: its colour's sprite
// from LE_CarConfig and a widget per mechanic it carries. It never owns the
// car record it shows; it keeps the mechanic list it was last given.
// LE_CarConfig maps each colour to the sprite that shows it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/car_content.hpp"
#include "tools/editor/le_mechanic_widget_set.hpp"

namespace Velmora::LevelEditor {

struct LE_ContentColorInfo {
  ContentColor Color = ContentColor::None;
  std::string DisplaySprite;
};

// "le_car_red", … ("le_curtain_red", …) for every colour but None.
std::vector<LE_ContentColorInfo> ColorSprites(const std::string& prefix);
// The first entry of `color` in `infos`.
bool TryGetColorInfo(const std::vector<LE_ContentColorInfo>& infos, ContentColor color, LE_ContentColorInfo& info);

struct LE_CarConfig {
  std::vector<LE_ContentColorInfo> ColorConfigs;
  bool TryGetCarColorConfig(ContentColor color, LE_ContentColorInfo& info) const;
  static const LE_CarConfig& Default();
};

class LE_Car : public engine::Component {
 public:
  const LE_CarConfig* carConfig = &LE_CarConfig::Default();
  engine::Image* carImage = nullptr;

  ContentColor Color() const { return color_; }
  const std::shared_ptr<MechanicList>& Mechanics() const { return mechanics_; }

  // A car view with nothing drawn yet.
  void Init();
  virtual void UpdateColor(ContentColor color);
  void UpdateCar(const CarContent& car);
  void UpdateMechanicVisual(std::shared_ptr<MechanicList> mechanics);
  const LE_MechanicWidgetSet& Widgets() const { return widgets_; }
  // The board text's tokens of the widgets drawn.
  std::string WidgetToken() const { return widgets_.Token(mechanics_.get()); }

 protected:
  void OnDestroy() override { mechanics_.reset(); }

 private:
  ContentColor color_ = ContentColor::None;
  std::shared_ptr<MechanicList> mechanics_;
  LE_MechanicWidgetSet widgets_;
};

}  // namespace Velmora::LevelEditor
