#pragma once
// BaseMathAnimator: an idle animation computed from a few authored numbers
// and driven by tweens, to draw the eye to an element. With AutoPlay it plays
// from its creation and whenever it is enabled, and puts the element back to
// rest whenever it is disabled; without, its owner calls ToggleAnim.
// Subclasses say how they play and what rest is.

#include "engine/core/component.hpp"

namespace ZIDeroRor::UI {

class BaseMathAnimator : public engine::Component {
 public:
  bool AutoPlay = false;
  float speed = 1.5f;  // seconds

  // The base switches the component itself on or off.
  virtual void ToggleAnim(bool flag) { SetEnabled(flag); }
  virtual void ResetToDefault() = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ZIDeroRor::UI
