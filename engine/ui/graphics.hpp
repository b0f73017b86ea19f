#pragma once
// The drawn widgets: Image (a sprite by name and a colour) and Text (a line of
// text, its colour, size and material). Both are raycast Graphics
// (engine/input/ui_raycast.hpp) that a canvas group above them can let touches
// pass through. Nothing is rendered: the text view (text_view.hpp) reads them.
// Leaves out: fonts, wrapping, rich text, image types and fill amounts.
// Ownership: components owned by their GameObjects.

#include <string>

#include "engine/core/color.hpp"
#include "engine/input/ui_raycast.hpp"

namespace engine {

class Image : public Graphic {
 public:
  std::string sprite;  // the sprite's name; empty: none
  Color color = Color::white();
  bool Raycast(Vector2 screen) const override;
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  Color color = Color::black();
  float fontSize = 36;
  std::string material;  // the font material's name
  bool Raycast(Vector2 screen) const override;
};

}  // namespace engine
