/*
 * Animates the hand and the dimmer with tweens. TutorialView receives a step's calls and forwards
 * them to its two parts with fixed hand timings, doing nothing for a part that is null. Switching
 * the hand on or off ends its running tweens, and the dimmer is active from the start of a fade-in
 * to the end of a fade-out.
 */
#include "game/tutorials/feature_tutorial_views.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"

namespace Velmora::Tutorials {
namespace {

engine::Vector3 At(engine::Vector2 position) { return engine::Vector3{position.x, position.y, 0}; }

}  // namespace

// With `complete` true the tweens jump to their end values; with false the hand stays as it is at
// that moment.
void TutorialHandPointerView::KillHandTweens(bool complete) {
  if (handRT != nullptr) engine::Tweens::KillTarget(*handRT, complete);
}

void TutorialHandPointerView::Toggle(bool value) {
  KillHandTweens(false);
  gameObject().SetActive(value);
}

// The drag loop scales the hand down to 0, so a hand shown again starts from full size whatever
// was left behind.
void TutorialHandPointerView::OnEnable() {
  if (handRT != nullptr) handRT->localScale = engine::Vector3{1, 1, 1};
}

void TutorialHandPointerView::OnDisable() { KillHandTweens(true); }

void TutorialHandPointerView::CreateHandSelectTween(engine::Vector2 screenPosition, float moveDuration) {
  KillHandTweens(true);
  if (handAnimator != nullptr) handAnimator->SetTrigger("Select");
  if (handRT != nullptr) engine::Tweens::Move(*handRT, At(screenPosition), moveDuration).SetEase(engine::Ease::InOutQuad);
}

// Repeats without end: appear at `dragFrom`, slide to `dragTo`, pause, shrink, pause. With the
// 0.75 s that Drag passes, one round takes 0.35 + 0.75 + 0.467 + 0.5 + 0.1, about 2.17 s.
void TutorialHandPointerView::CreateDragSequence(engine::Vector2 dragFrom, engine::Vector2 dragTo, float dragDuration) {
  KillHandTweens(true);
  if (handRT == nullptr) return;
  engine::RectTransform& hand = *handRT;
  engine::Animator* animator = handAnimator;
  engine::Sequence loop;
  loop.AppendCallback([&hand, dragFrom] {
    // Scaled to 0 before the jump back, so the hand isn't seen leaping to the start.
    hand.localScale = engine::Vector3{0, 0, 0};
    hand.SetPosition(At(dragFrom));
  });
  loop.AppendCallback([animator] {
    if (animator != nullptr) animator->SetTrigger("Drag");
  });
  loop.Append(engine::Tweens::Scale(hand, 1.0f, 0.35f).SetEase(engine::Ease::OutBack));
  loop.Append(engine::Tweens::Move(hand, At(dragTo), dragDuration).SetEase(engine::Ease::InOutQuad));
  loop.AppendInterval(0.46666667f);
  loop.Append(engine::Tweens::Scale(hand, 0.0f, 0.5f).SetEase(engine::Ease::InBack));
  loop.AppendInterval(0.1f);
  loop.SetLoops(-1);
  loop.SetTarget(&hand.gameObject());
}

engine::Task<void> TutorialScreenDimmer::CreateFadeInTween(float tweenDuration) {
  // Activated before the tween so that the fade is visible; without an image the object is just
  // switched on.
  gameObject().SetActive(true);
  if (dimImg == nullptr) co_return;
  co_await engine::Tweens::Fade(*dimImg, dimAlpha, tweenDuration).SetEase(engine::Ease::InOutQuad).AwaitCompletion();
}

engine::Task<void> TutorialScreenDimmer::CreateFadeOutTween(float duration) {
  // The component may be destroyed while the fade is awaited, so it is reached through a handle
  // afterwards.
  engine::Handle<TutorialScreenDimmer> self(this);
  if (dimImg != nullptr)
    co_await engine::Tweens::Fade(*dimImg, 0.0f, duration).SetEase(engine::Ease::InOutQuad).AwaitCompletion();
  if (self) self->gameObject().SetActive(false);
}

void TutorialScreenDimmer::OnDestroy() {
  if (dimImg != nullptr) engine::Tweens::KillTarget(dimImg, false);
}

void TutorialView::SetEnabled(bool value) {
  if (handPointerView != nullptr) handPointerView->Toggle(value);
}

void TutorialView::Select(engine::Vector2 position) {
  if (handPointerView != nullptr) handPointerView->CreateHandSelectTween(position, 0.25f);
}

void TutorialView::Drag(engine::Vector2 from, engine::Vector2 to) {
  if (handPointerView != nullptr) handPointerView->CreateDragSequence(from, to, 0.75f);
}

engine::Task<void> TutorialView::FadeIn(float toDimDuration) {
  if (screenDimmerView != nullptr) co_await screenDimmerView->CreateFadeInTween(toDimDuration);
}

engine::Task<void> TutorialView::FadeOut(float duration) {
  if (screenDimmerView != nullptr) co_await screenDimmerView->CreateFadeOutTween(duration);
}

// Drops the earlier listener first, so the button carries at most one from this object and a tap
// runs just the latest action.
void InfoButton::RegisterButton(std::function<void()> action) {
  if (button == nullptr) return;
  UnregisterButton();
  listener_ = button->onClick.AddListener(std::move(action));
  registered_ = true;
}

// The flag makes a second call harmless and keeps the initial listener_ value from being passed to
// RemoveListener.
void InfoButton::UnregisterButton() {
  if (button != nullptr && registered_) button->onClick.RemoveListener(listener_);
  registered_ = false;
}

}  // namespace Velmora::Tutorials
