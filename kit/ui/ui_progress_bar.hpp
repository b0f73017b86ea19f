#pragma once
// UIProgressBar: a fraction shown as the width of a fill rect (its height is
// never touched), set at once or tweened in 0.3 s. Every fill tween of a bar
// has one id, the fill rect, so a new animated change stops the running one;
// listeners hear OnUpdateAnimationComplete when an animated change has ended.
// A fraction of nothing (target 0) is refused with a warning and shows empty.
// The fill rect is authored and must outlive the bar.

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"

namespace ZIDeroRor::UI {

class UIProgressBar : public engine::Component {
 public:
  static constexpr float kAnimationSeconds = 0.3f;

  MulticastEvent<> OnUpdateAnimationComplete;
  float fillMaxWidth = 0;  // the fill width at 100 %
  engine::RectTransform* fillRect = nullptr;

  // At once and not clamped: 1.5 draws past the bar's end.
  void SetProgress(float percentage);
  void SetProgress(float current, float target);
  // Tweened and clamped to the full width.
  engine::Task<void> UpdateProgress(float percentage);
  engine::Task<void> UpdateProgress(float current, float target);
  void SetWidth(float width);
  // A smaller width first empties the bar, then fills it to `width`.
  engine::Task<void> UpdateWidth(float width);
  float Width() const;

 private:
  engine::Task<void> TweenWidth(float width);
  static float Fraction(float current, float target);
};

}  // namespace ZIDeroRor::UI
