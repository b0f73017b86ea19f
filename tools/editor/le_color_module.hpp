#pragma once
// LE_ColorModule: the colour picker of the car panel and of the curtain
// view: one LE_ColorButton per authored colour, the inspected record's colour
// selected. Picking another colour sets it on the record (which announces
// the change, so the grid redraws); picking the current one does nothing.
// LE_ColorButton: shows its colour's sprite (or tint, or key sprite) and,
// while selected, its selection colour.

#include <memory>
#include <string>

#include "game/level/content_interfaces.hpp"
#include "game/level/level_enums.hpp"
#include "tools/editor/le_car.hpp"
#include "tools/editor/le_generic_option_module.hpp"
#include "tools/editor/le_option_button.hpp"

namespace Velmora::LevelEditor {

class LE_ColorButton : public LE_OptionButton<ContentColor> {
 public:
  void Init(ContentColor option, const std::any& displayData, std::function<void(ContentColor)> onSelected) override;
  void UpdateDisplayData(const std::any& displayData) override;
  void SetSelected(bool selected) override;
  bool IsSelected() const { return selected_; }

 private:
  bool selected_ = false;
};

class LE_ColorModule : public LE_GenericOptionModule<ContentColor, LE_ColorButton, LE_ContentColorInfo> {
 public:
  // The buttons are named PREFIX and the colour: "ColorRed", "CurtainBlue".
  std::string buttonPrefix = "Color";

  void InspectTarget(std::shared_ptr<IColorable> target);
  void SetCurrentOption(ContentColor color) override;

 protected:
  ContentColor GetOptionFromInfo(const LE_ContentColorInfo& info) const override { return info.Color; }
  std::any GetDisplayDataFromInfo(const LE_ContentColorInfo& info) const override;
  void NameButton(LE_ColorButton& button, const ContentColor& color) const override;

 private:
  std::shared_ptr<IColorable> target_;
};

}  // namespace Velmora::LevelEditor
