/*
 * Runs the endless scale pulse as one looping tween sequence tagged with the animator itself, the
 * tag by which ToggleAnim finds and kills it.
 */
#include "kit/ui/pulse_scale_animator.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"

namespace ZIDeroRor::UI {

void PulseScaleAnimator::ToggleAnim(bool flag) {
  // Killing comes first in both cases: switching on twice leaves one loop, and a reset is not
  // overwritten by a running tween.
  engine::Tweens::Kill(this);
  if (flag)
    Pulse();
  else
    ResetToDefault();
}

engine::Sequence PulseScaleAnimator::Pulse() {
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.AppendInterval(speed)
      .Append(engine::Tweens::Scale(transform(), {pulseScale.x, pulseScale.y, 0}, speed))
      .Append(engine::Tweens::Scale(transform(), {baseScale.x, baseScale.y, 0}, speed));
  sequence.SetLoops(-1, engine::LoopType::Restart).SetId(this).SetTarget(this);
  return sequence;
}

void PulseScaleAnimator::ResetToDefault() { transform().localScale = {baseScale.x, baseScale.y, 0}; }

}  // namespace ZIDeroRor::UI
