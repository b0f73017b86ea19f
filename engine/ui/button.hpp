#pragma once
// Button and Toggle: the pressable widgets. A tap reaches them only through
// UI::Click (ui_click.hpp), which applies the gate a real touch passes; their
// listeners never run otherwise. `targetGraphic` is the graphic a touch must
// hit (usually the button's own Image); `transition` is how the look follows
// the state (read by authoring code, not drawn), with the tints of a
// ColorTint transition in `colors` and the sprites of a SpriteSwap in
// `spriteState` (an empty name: none).
// Ownership: components owned by their GameObjects; the target graphic is a
// reference to a component that may go (held by Handle).

#include <string>

#include "engine/core/object.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Selectable : public Component {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  };
  struct SpriteState {
    std::string selectedSprite;
    std::string disabledSprite;
  };
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Handle<Graphic> targetGraphic;
};

class Button : public Selectable {
 public:
  UIEvent<> onClick;
};

class Toggle : public Selectable {
 public:
  bool isOn = false;
  UIEvent<bool> onValueChanged;
  // Sets isOn and tells the listeners when it changed.
  void SetIsOn(bool value);
};

}  // namespace engine
