#pragma once
// ScrollRect: a viewport over a larger content rect that the player drags.
// normalizedPosition (0 to 1 per axis; 0 is left and bottom) places the
// content within the viewport; setting it moves the content at once.
// Leaves out: dragging, inertia, elasticity, scroll bars.
// Ownership: a component owned by its GameObject; content and viewport are
// references to rects under it.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // nullptr: the ScrollRect's own rect
  bool horizontal = true;
  bool vertical = true;

  Vector2 normalizedPosition() const { return position_; }
  void SetNormalizedPosition(Vector2 value);

 private:
  Vector2 position_{0, 1};
};

}  // namespace engine
