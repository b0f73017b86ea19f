/*
 * Sizes the door picture and its label together and shows the count, skipping a child that is not
 * set.
 */
#include "game/mechanics/locked_area_door.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"

namespace Velmora::Gameplay {

void LockedAreaDoor::SetWidth(float width) {
  if (doorSpriteView != nullptr) doorSpriteView->size.x = width;
  if (breakCountText == nullptr) return;
  if (engine::RectTransform* rect = breakCountText->rectTransform()) {
    rect->sizeDelta.x = width;
    rect->anchoredPosition = {0, 0};
  }
}

void LockedAreaDoor::SetBreakCountText(int count, bool animate) {
  // Kept even without a label, so BreakCountShown still answers.
  shown_ = std::to_string(count);
  if (breakCountText == nullptr) return;
  // Stopped and reset to full scale first, so quick counts do not build on a half-finished punch.
  engine::Tweens::KillTarget(breakCountText);
  engine::Transform& label = breakCountText->transform();
  label.localScale = {1, 1, 1};
  if (animate) engine::Tweens::PunchScale(label, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
}

}  // namespace Velmora::Gameplay
