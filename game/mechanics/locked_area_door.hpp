#pragma once
// LockedAreaDoor: the door picture of a locked area with its count label.
// Both are children of the door's own object, made by the area template.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/sprite_renderer.hpp"

namespace Velmora::Gameplay {

class LockedAreaDoor : public engine::Component {
 public:
  engine::GameObject* breakCountText = nullptr;      // the count label, a UI object
  engine::SpriteRenderer* doorSpriteView = nullptr;  // drawn nine-sliced

  // The picture and the label take this width; their heights stay.
  void SetWidth(float width);
  // Shows the count; with `animate` the label punches its scale.
  void SetBreakCountText(int count, bool animate);
  const std::string& BreakCountShown() const { return shown_; }

 private:
  std::string shown_;
};

}  // namespace Velmora::Gameplay
