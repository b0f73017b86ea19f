/*
 * Starts the animation on creation and enabling and stops it on disabling, under AutoPlay only.
 */
#include "kit/ui/base_math_animator.hpp"

namespace ZIDeroRor::UI {

void BaseMathAnimator::Awake() {
  if (AutoPlay) ToggleAnim(true);
}

void BaseMathAnimator::OnEnable() {
  if (AutoPlay) ToggleAnim(true);
}

void BaseMathAnimator::OnDisable() {
  if (AutoPlay) ToggleAnim(false);
}

}  // namespace ZIDeroRor::UI
