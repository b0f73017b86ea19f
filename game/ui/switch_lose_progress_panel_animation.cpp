/*
 * Slides a row of panels sideways with a tween and puts it back at its stored place. Targets are
 * reckoned from that stored place, not from where the row stands, so repeated calls do not add up.
 */
#include "game/ui/switch_lose_progress_panel_animation.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"

namespace Velmora::UI {

void SwitchLoseProgressPanelAnimation::Awake() {
  _originalAnchoredPosition = gameObject().rectTransform()->anchoredPosition;
}

void SwitchLoseProgressPanelAnimation::ActivateLoseProgress(bool activate, int idx) {
  engine::RectTransform* row = gameObject().rectTransform();
  if (!activate) {
    slide_.Kill();
    row->anchoredPosition = _originalAnchoredPosition;
    return;
  }
  // With a stored x of 50, a width of 300.7 and idx 2, the fraction is dropped first and the
  // target is 50 - 2 * 300 = -550.
  const float targetX = _originalAnchoredPosition.x - static_cast<float>(idx) * std::trunc(perPanelWidth);
  const float y = _originalAnchoredPosition.y;
  // The tween may outlast the component, so its functions go through a handle and do nothing once
  // it is gone.
  engine::Handle<SwitchLoseProgressPanelAnimation> self(this);
  slide_ = engine::Tweens::To([self] { return self ? self->gameObject().rectTransform()->anchoredPosition.x : 0.f; },
                              [self, y](float x) {
                                if (self) self->gameObject().rectTransform()->anchoredPosition = {x, y};
                              },
                              targetX, kSlideSeconds)
               .SetEase(engine::Ease::OutQuad)
               .SetTarget(this);
}

}  // namespace Velmora::UI
