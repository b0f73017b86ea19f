/*
 * Drives three sine motions of one transform from a single endless tween. Awake records the rest
 * pose that ResetToDefault restores, so it has to run before ToggleAnim. ToggleAnim is the switch
 * between moving and resting.
 */
#include "kit/ui/bob_pulse_wiggle_animator.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace ZIDeroRor::UI {
namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}

void BobPulseWiggleAnimator::Awake() {
  if (TargetTF == nullptr) TargetTF = &transform();
  originalPos = TargetTF->localPosition;
  originalScale = TargetTF->localScale;
  originalRotation = TargetTF->localRotationZ;
  timeOffset = engine::Random::Range(0.0f, kTwoPi);
}

void BobPulseWiggleAnimator::ToggleAnim(bool flag) {
  // Killed first, so that no older tween keeps writing over the rest pose or over a new run.
  animTween.Kill();
  if (flag)
    Animate();
  else
    ResetToDefault();
}

void BobPulseWiggleAnimator::ResetToDefault() {
  TargetTF->localPosition = originalPos;
  TargetTF->localScale = originalScale;
  TargetTF->localRotationZ = originalRotation;
}

void BobPulseWiggleAnimator::Animate() {
  // bobSpeed acts twice, on the duration and inside the sine: at 1 there is one bob in about 6.28
  // s, at 2 there are two in about 3.14 s.
  animTween = engine::Tweens::Float(0, kTwoPi, kTwoPi / bobSpeed, [this](float t) {
                const float u = timeOffset + t;
                TargetTF->localPosition = originalPos + engine::Vector3{0, bobAmount * std::sin(u * bobSpeed), 0};
                TargetTF->localScale = originalScale * (1 + pulseAmount * std::sin(u * pulseSpeed));
                TargetTF->localRotationZ = wiggleAmount * std::sin(u * wiggleSpeed);
              })
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, engine::LoopType::Restart)
                  .SetTarget(this);
}

}  // namespace ZIDeroRor::UI
