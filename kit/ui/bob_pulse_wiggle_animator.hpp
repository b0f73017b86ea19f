#pragma once
// BobPulseWiggleAnimator: bobs, pulses and wiggles TargetTF with sine waves
// of one looping value t from 0 to 2*pi (2*pi / bobSpeed seconds, linear,
// restarting at 0): position = rest + bobAmount * sin(u * bobSpeed) up,
// scale = rest * (1 + pulseAmount * sin(u * pulseSpeed)), rotation =
// wiggleAmount * sin(u * wiggleSpeed) degrees, for u = timeOffset + t. Rest
// is TargetTF's local place, scale and rotation when the animator is created;
// timeOffset is drawn then too, so animators side by side move out of step.
// TargetTF is authored (unset: the animator's own transform).

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "kit/ui/base_math_animator.hpp"

namespace ZIDeroRor::UI {

class BobPulseWiggleAnimator : public BaseMathAnimator {
 public:
  float bobSpeed = 1;
  float bobAmount = 5;  // local units
  float pulseSpeed = 2;
  float pulseAmount = 0.05f;  // of the scale
  float wiggleSpeed = 1.5f;
  float wiggleAmount = 3;  // degrees
  engine::Vector3 originalPos{};
  engine::Vector3 originalScale{1, 1, 1};
  float originalRotation = 0;
  float timeOffset = 0;  // radians
  engine::Transform* TargetTF = nullptr;

  // Stops the running motion; true starts it again, false puts TargetTF at rest.
  void ToggleAnim(bool flag) override;
  void ResetToDefault() override;

 protected:
  void Awake() override;

 private:
  void Animate();
  engine::Tween animTween;
};

}  // namespace ZIDeroRor::UI
