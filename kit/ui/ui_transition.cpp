/*
 * Runs the curtain as a chain: Close slides both doors to x 0, runs the callback and waits, then
 * its completion calls Open, which slides them out and ends in Idle. Idle sets the resting state
 * without a tween, so it can also be called alone to prepare the curtain.
 */
#include "kit/ui/ui_transition.hpp"

#include "engine/tween/tween.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI {
namespace {

// The target takes the door's y as it is when the tween is made, so the slide moves x only.
engine::Tween DoorTo(engine::RectTransform& door, float x, float duration, engine::Ease ease) {
  engine::Tween tween = engine::Tweens::AnchorPos(door, {x, door.anchoredPosition.y}, duration);
  tween.SetEase(ease);
  return tween;
}

}  // namespace

void UITransition::Close(std::function<void()> callback) {
  // Switched on before the doors move, so touches are caught during the slide too; it goes off
  // again only in Idle.
  UIExtensions::SetActiveCanvasGroup(canvasGroup, true);
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetTarget(&gameObject());
  // Joined tweens run side by side, so the doors move together and the callback appended below
  // comes after both.
  if (leftDoorRect != nullptr) sequence.Join(DoorTo(*leftDoorRect, 0, closeDuration, closeEase));
  if (rightDoorRect != nullptr) sequence.Join(DoorTo(*rightDoorRect, 0, closeDuration, closeEase));
  // Behind closed doors: the moment for the caller's heavy step.
  sequence.AppendCallback([callback = std::move(callback)] {
    if (callback) callback();
  });
  sequence.AppendInterval(waitTime);
  sequence.OnComplete([this] { Open(); });
}

void UITransition::Open() {
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetTarget(&gameObject());
  if (leftDoorRect != nullptr) sequence.Join(DoorTo(*leftDoorRect, -halfHorizontalWidth, openDuration, openEase));
  if (rightDoorRect != nullptr) sequence.Join(DoorTo(*rightDoorRect, halfHorizontalWidth, openDuration, openEase));
  sequence.OnComplete([this] { Idle(); });
}

void UITransition::Idle() {
  // Sets y to 0 as well, which the slides leave alone.
  if (leftDoorRect != nullptr) leftDoorRect->anchoredPosition = {-halfHorizontalWidth, 0};
  if (rightDoorRect != nullptr) rightDoorRect->anchoredPosition = {halfHorizontalWidth, 0};
  UIExtensions::SetActiveCanvasGroup(canvasGroup, false);
}

}  // namespace ZIDeroRor::UI
