/*
 * Turns a color and a size into one ButtonData and writes it to whichever widgets the button has.
 * SetInteractable chooses the color, the one-argument ModifyButtonVisuals adds the button's own
 * size, and the two-argument one looks up and applies the result. Lookups that match nothing
 * return an empty or default value, which is applied like any other.
 */
#include "kit/ui/ui_button.hpp"

#include "engine/core/game_object.hpp"

namespace ZIDeroRor::UI {

std::string ButtonSO::GetTextMaterial(ButtonColor color) const {
  for (const auto& entry : textMaterials)
    if (entry.color == color) return entry.textMat;
  return {};
}

// Color and size must both match; there is no fallback to the same color in another size.
std::string ButtonSO::GetSprite(ButtonColor color, ButtonSize size) const {
  for (const auto& entry : sprites)
    if (entry.color == color && entry.size == size) return entry.sprite;
  return {};
}

engine::Vector2 ButtonSO::GetRectSize(ButtonSize size) const {
  for (const auto& entry : sizes)
    if (entry.size == size) return entry.rectSize;
  return {};
}

engine::Vector2 ButtonSO::GetIconSize(ButtonSize size) const {
  for (const auto& entry : sizes)
    if (entry.size == size) return entry.iconSize;
  return {};
}

float ButtonSO::GetTextSize(ButtonSize size) const {
  for (const auto& entry : sizes)
    if (entry.size == size) return entry.textSize;
  return 0;
}

ButtonData ButtonSO::GetButtonData(ButtonColor color, ButtonSize size) const {
  return {GetTextMaterial(color), GetSprite(color, size), GetRectSize(size), GetIconSize(size), GetTextSize(size)};
}

void UIButton::SetInteractable(bool isInteractable, bool allowButtonInteraction) {
  if (allowButtonInteraction)
    if (engine::Button* b = button.get()) b->interactable = isInteractable;
  // The color field itself is left alone, so a Green button drawn Grey turns Green again when it
  // is made interactable.
  ModifyButtonVisuals(isInteractable ? color : ButtonColor::Grey);
}

// Passes through the virtual two-argument form, so an override of that one also takes effect here.
void UIButton::ModifyButtonVisuals(ButtonColor visualColor) { ModifyButtonVisuals(visualColor, size); }

void UIButton::ModifyButtonVisuals(ButtonColor visualColor, ButtonSize visualSize) {
  // Without a style asset the widgets get ButtonData's defaults, such as empty names and a text
  // size of 0.
  const ButtonData data = buttonSO ? buttonSO->GetButtonData(visualColor, visualSize) : ButtonData{};
  if (engine::Image* image = btnImage.get()) image->sprite = data.sprite;
  for (engine::Text* text : {text1.get(), text2.get()}) {
    if (text == nullptr) continue;
    text->material = data.textMat;
    if (resizeText) text->fontSize = data.textSize;
  }
  if (resizeIcon)
    for (engine::Image* icon : {icon1.get(), icon2.get()})
      if (icon != nullptr && icon->gameObject().rectTransform() != nullptr)
        icon->gameObject().rectTransform()->sizeDelta = data.iconSize;
  if (resizeRect && btnRectTrans != nullptr) btnRectTrans->sizeDelta = data.rectSize;
}

void UIButton::UpdateLayoutGroup() {
  if (engine::LayoutGroup* group = layoutGroup.get()) group->RebuildLayout();
}

}  // namespace ZIDeroRor::UI
