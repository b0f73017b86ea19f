/*
 * Carries a picked colour to the inspected record and draws each colour button's look. A pick goes
 * through SetCurrentOption, where the base class moves the selection first and the target hears of
 * it after, so the two stay in step.
 */
#include "tools/editor/le_color_module.hpp"

#include "engine/json/enum_names.hpp"
#include "tools/editor/le_mechanic_config.hpp"

namespace Velmora::LevelEditor {

void LE_ColorButton::Init(ContentColor option, const std::any& displayData, std::function<void(ContentColor)> onSelected) {
  LE_OptionButton::Init(option, displayData, std::move(onSelected));
  UpdateDisplayData(displayData);
}

void LE_ColorButton::UpdateDisplayData(const std::any& displayData) {
  // Without display data the button keeps the look it has.
  if (colorImage == nullptr || !displayData.has_value()) return;
  if (const auto* tint = std::any_cast<engine::Color>(&displayData)) {
    colorImage->color = *tint;
  } else if (const auto* sprite = std::any_cast<std::string>(&displayData)) {
    colorImage->sprite = *sprite;
    // White lets the sprite show in its own colours, clearing any tint set before.
    colorImage->color = engine::Color(1, 1, 1, 1);
  } else if (const auto* key = std::any_cast<LE_KeyConfigData>(&displayData)) {
    colorImage->sprite = key->KeySprite;
    colorImage->color = engine::Color(1, 1, 1, 1);
  }
}

void LE_ColorButton::SetSelected(bool selected) {
  selected_ = selected;
  if (selectionImage != nullptr) selectionImage->color = selected ? selectedColor : normalColor;
  if (selected) ScaleUpEffect();
  else StopScaleUpEffect();
}

void LE_ColorModule::InspectTarget(std::shared_ptr<IColorable> target) {
  target_ = std::move(target);
  gameObject().SetActive(true);
}

void LE_ColorModule::SetCurrentOption(ContentColor color) {
  if (color == CurrentOption()) return;
  // Compared after the base call: if that leaves the selection where it was, the target is not
  // told.
  const ContentColor before = CurrentOption();
  LE_GenericOptionModule::SetCurrentOption(color);
  if (CurrentOption() != before && target_) target_->UpdateColor(color);
}

std::any LE_ColorModule::GetDisplayDataFromInfo(const LE_ContentColorInfo& info) const {
  // None takes the module's own sprite, whatever sprite its info lists.
  return info.Color == ContentColor::None ? optionNoneSprite : info.DisplaySprite;
}

void LE_ColorModule::NameButton(LE_ColorButton& button, const ContentColor& color) const {
  button.gameObject().SetName(buttonPrefix + std::string(engine::json::EnumName(color)));
}

}  // namespace Velmora::LevelEditor
