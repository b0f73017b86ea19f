/*
 * Fades an image by a clamped rate, set directly or driven by a tween that calls
 * SetTransitionRate.
 */
#include "kit/ui/ui_dissolve.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphics.hpp"

namespace ZIDeroRor::UI {

void UIDissolve::SetTransitionRate(float rate) {
  // The picture's own alpha is the one it has when the dissolve first acts.
  if (image_ == nullptr && (image_ = gameObject().GetComponent<engine::Image>()) != nullptr)
    wholeAlpha_ = image_->color.a;
  rate_ = std::clamp(rate, 0.0f, 1.0f);
  // Scales the remembered alpha, not the current one, so repeated calls do not compound: 0.8 at
  // rate 0.25 gives 0.6.
  if (image_ != nullptr) image_->color.a = wholeAlpha_ * (1 - rate_);
}

engine::Tween UIDissolve::TweenRate(float end, float seconds) {
  // The tween's callbacks hold a handle, as they may run after the component is gone.
  engine::Handle<UIDissolve> self(this);
  return engine::Tweens::To([self] { return self ? self->rate_ : 0.0f; },
                            [self](float rate) {
                              if (UIDissolve* alive = self.get()) alive->SetTransitionRate(rate);
                            },
                            end, seconds)
      .SetId(kTweenName)
      .SetTarget(this);
}

}  // namespace ZIDeroRor::UI
