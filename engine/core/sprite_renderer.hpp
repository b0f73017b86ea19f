#pragma once
// What a board picture carries for drawing, headless: SpriteRenderer (the
// sprite's name, tint colour with alpha, flips, drawn size, mask interaction,
// sorting layer and order), SortingGroup (draws a hierarchy as one unit on a
// layer) and SortingLayers, the project's named layers in drawing order.
// Nothing is drawn; the values are kept for the game to set and tests to read.
// Components are owned by their GameObject as usual.
// Leaves out: sprite assets themselves (a sprite is its name), materials,
// bounds, actual ordering of draw calls.

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

// The named layers, back to front. "Default" is always first; the project's
// own layers follow ("Car", "Top"). Process-wide, like project settings.
namespace SortingLayers {
inline constexpr const char* kDefault = "Default";
// Appends a layer in front of the others; an existing name keeps its place.
void Add(const std::string& name);
bool Exists(const std::string& name);
// The layer's drawing position (0 for "Default"), -1 for an unknown name.
int Value(const std::string& name);
std::vector<std::string> Names();
// Back to "Default", "Car", "Top" (tests that add layers restore this).
void Reset();
}  // namespace SortingLayers

enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// A sorting layer and order, shared by renderers and groups. An unknown layer
// name is logged and falls back to "Default".
class Sorting {
 public:
  const std::string& sortingLayerName() const { return layer_; }
  void SetSortingLayerName(const std::string& name);
  int sortingLayerValue() const { return SortingLayers::Value(layer_); }
  int sortingOrder = 0;

 private:
  std::string layer_ = SortingLayers::kDefault;
};

class SpriteRenderer : public Component, public Sorting {
 public:
  std::string sprite;           // the picture's name; empty draws nothing
  Color color = Color::white();  // tint; its alpha is what fades change
  bool flipX = false;
  bool flipY = false;
  Vector2 size{1, 1};  // drawn size of sliced or tiled pictures
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

class SortingGroup : public Component, public Sorting {};

}  // namespace engine
