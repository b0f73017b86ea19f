/*
 * Turns fractions or plain widths into the x of the fill rect's sizeDelta. The Set methods write
 * it at once; the Update methods go through TweenWidth, which stops the bar's earlier tween,
 * awaits its own and then tells the listeners.
 */
#include "kit/ui/ui_progress_bar.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"

namespace ZIDeroRor::UI {

float UIProgressBar::Fraction(float current, float target) {
  if (target == 0) {
    engine::Log::Warning("UIProgressBar: progress of a target of 0 is shown empty");
    return 0;
  }
  return current / target;
}

float UIProgressBar::Width() const { return fillRect != nullptr ? fillRect->sizeDelta.x : 0; }

void UIProgressBar::SetWidth(float width) {
  if (fillRect != nullptr) fillRect->sizeDelta.x = width;
}

void UIProgressBar::SetProgress(float percentage) { SetWidth(fillMaxWidth * percentage); }

void UIProgressBar::SetProgress(float current, float target) { SetProgress(Fraction(current, target)); }

engine::Task<void> UIProgressBar::UpdateProgress(float percentage) {
  // The cap applies to the tweened path alone: with fillMaxWidth 200, a percentage of 1.5 ends at
  // 200 here, while SetProgress draws 300.
  return TweenWidth(fillMaxWidth * std::min(percentage, 1.0f));
}

engine::Task<void> UIProgressBar::UpdateProgress(float current, float target) {
  return UpdateProgress(Fraction(current, target));
}

engine::Task<void> UIProgressBar::UpdateWidth(float width) {
  engine::Tweens::Kill(fillRect);
  // Going from 80 to 50 jumps to 0 and grows to 50; going from 50 to 80 grows on from 50.
  if (Width() > width) SetWidth(0);
  co_await TweenWidth(width);
  // Runs after the listeners were told, and leaves the exact width whatever the tween's last step
  // or a listener wrote.
  SetWidth(width);
}

// Bound to the bar: a bar destroyed meanwhile neither resumes nor tells.
engine::Task<void> UIProgressBar::TweenWidth(float width) {
  // With no fill rect the task ends here and the listeners hear nothing.
  if (fillRect == nullptr) co_return;
  engine::Tweens::Kill(fillRect);
  engine::RectTransform* rect = fillRect;
  engine::Tween tween = engine::Tweens::To([rect] { return rect->sizeDelta.x; },
                                           [rect](float x) { rect->sizeDelta.x = x; }, width, kAnimationSeconds);
  tween.SetId(fillRect).SetTarget(&fillRect->gameObject());
  co_await tween.AwaitCompletion();
  OnUpdateAnimationComplete.Invoke();
}

}  // namespace ZIDeroRor::UI
