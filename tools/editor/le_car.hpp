#pragma once
// LE_Car: the picture of one car inside an editor cell: its colour's sprite
// from LE_CarConfig and a widget per mechanic it carries. It never owns the
// car record it shows; it keeps the mechanic list it was last given.
// LE_CarConfig maps each colour to the sprite that shows it, authored in
// "Config/LE_CarConfig" (a new asset lists no colour).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/json/fields.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/car_content.hpp"
#include "tools/editor/le_mechanic_config.hpp"
#include "tools/editor/le_mechanic_widget_set.hpp"

namespace Velmora::LevelEditor {

struct LE_ContentColorInfo {
  ContentColor Color = ContentColor::None;
  std::string DisplaySprite;
};
VELMORA_FIELDS(LE_ContentColorInfo, Color, DisplaySprite)

// The first entry of `color` in `infos`.
bool TryGetColorInfo(const std::vector<LE_ContentColorInfo>& infos, ContentColor color, LE_ContentColorInfo& info);

struct LE_CarConfig {
  static constexpr std::string_view kResourcePath = "Config/LE_CarConfig";
  std::vector<LE_ContentColorInfo> ColorConfigs;
  bool TryGetCarColorConfig(ContentColor color, LE_ContentColorInfo& info) const;
};
VELMORA_FIELDS(LE_CarConfig, ColorConfigs)

class LE_Car : public engine::Component {
 public:
  std::shared_ptr<const LE_CarConfig> carConfig;
  std::shared_ptr<const LE_MechanicLibrary> mechanicLibrary;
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
