#pragma once
// Bubble: the base of the information bubbles a button binding pops up.

#include "engine/core/component.hpp"

namespace ZIDeroRor::UI {

class Bubble : public engine::Component {
 public:
  virtual void ShowBubble() {}
};

}  // namespace ZIDeroRor::UI
