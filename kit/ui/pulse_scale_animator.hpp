#pragma once
// PulseScaleAnimator: breathes its element's scale without end: a pause of
// `speed` seconds, out to pulseScale over `speed`, back to baseScale over
// `speed` (3 x speed a cycle, the tweening library's default curve). The Z
// scale is 0, at rest too: the elements are flat UI.

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"
#include "kit/ui/base_math_animator.hpp"

namespace ZIDeroRor::UI {

class PulseScaleAnimator : public BaseMathAnimator {
 public:
  engine::Vector2 pulseScale{1, 1};
  engine::Vector2 baseScale{1, 1};

  // Stops the running pulse; true starts it again, false puts the scale at rest.
  void ToggleAnim(bool flag) override;
  engine::Sequence Pulse();
  void ResetToDefault() override;
};

}  // namespace ZIDeroRor::UI
