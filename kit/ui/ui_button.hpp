#pragma once
// UIButton and its style asset ButtonSO: a button whose sprite, text material
// and sizes are looked up by a ButtonColor and a ButtonSize. Made not
// interactable it turns Grey; with the button still allowed it stays
// clickable while grey. Lookups take the first matching entry.
// The style is shared (shared_ptr); the widgets are references into the
// button's own object tree (Handles).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/layout_group.hpp"

namespace ZIDeroRor::UI {

enum class ButtonColor : std::int32_t { Green = 10, Yellow = 20, Blue = 30, Pink = 40, Grey = 50 };
enum class ButtonSize : std::int32_t { None = 0, Tiny = 5, Small = 10, Medium = 20, Large = 30 };

struct ButtonTextMaterialInfo {
  ButtonColor color;
  std::string textMat;
};
struct ButtonSizeInfo {
  ButtonSize size;
  engine::Vector2 rectSize;
  engine::Vector2 iconSize;
  float textSize = 0;
};
struct ButtonSpriteInfo {
  ButtonColor color;
  ButtonSize size;
  std::string sprite;
};
struct ButtonData {
  std::string textMat;
  std::string sprite;
  engine::Vector2 rectSize;
  engine::Vector2 iconSize;
  float textSize = 0;
};

struct ButtonSO {
  std::vector<ButtonTextMaterialInfo> textMaterials;
  std::vector<ButtonSizeInfo> sizes;
  std::vector<ButtonSpriteInfo> sprites;

  std::string GetTextMaterial(ButtonColor color) const;
  std::string GetSprite(ButtonColor color, ButtonSize size) const;
  engine::Vector2 GetRectSize(ButtonSize size) const;
  engine::Vector2 GetIconSize(ButtonSize size) const;
  float GetTextSize(ButtonSize size) const;
  ButtonData GetButtonData(ButtonColor color, ButtonSize size) const;
};

class UIButton : public engine::Component {
 public:
  std::shared_ptr<const ButtonSO> buttonSO;
  ButtonColor color = ButtonColor::Green;
  ButtonSize size = ButtonSize::Medium;
  bool resizeRect = true, resizeIcon = true, resizeText = true;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::LayoutGroup> layoutGroup;
  engine::RectTransform* btnRectTrans = nullptr;
  engine::Handle<engine::Image> btnImage;
  engine::Handle<engine::Text> text1, text2;
  engine::Handle<engine::Image> icon1, icon2;

  engine::Button* Button() const { return button.get(); }
  // Grey when not interactable; the button's own flag changes only when
  // `allowButtonInteraction`.
  virtual void SetInteractable(bool isInteractable, bool allowButtonInteraction);
  virtual void ModifyButtonVisuals(ButtonColor visualColor);
  virtual void ModifyButtonVisuals(ButtonColor visualColor, ButtonSize visualSize);
  void UpdateLayoutGroup();
};

}  // namespace ZIDeroRor::UI
