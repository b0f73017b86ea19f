/*
 * Blocks a button after a click and gives it back later, with a counter in place of a cancelled
 * task. Each click and each disable raises wait_, and a running wait restores the button only if
 * the number it was started with is still current.
 */
#include "kit/ui/button_throttle.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tasks/awaitables.hpp"

namespace ZIDeroRor::UI {

void ButtonThrottle::Awake() {
  button_ = gameObject().GetComponent<engine::Button>();
  if (engine::Button* button = button_.get()) {
    // The listener is not removed from the button, so it holds a handle and does nothing once the
    // throttle is gone.
    engine::Handle<ButtonThrottle> self(this);
    button->onClick.AddListener([self] {
      if (ButtonThrottle* alive = self.get()) alive->OnClick();
    });
  }
}

void ButtonThrottle::OnValidate() {
  if (!button_) button_ = gameObject().GetComponent<engine::Button>();
  if (engine::Button* button = button_.get(); button != nullptr && isUseInteractableVar)
    button->transition = engine::Selectable::Transition::None;
}

void ButtonThrottle::OnEnable() { Restore(); }

// Makes a running wait stale; the button stays blocked until OnEnable.
void ButtonThrottle::OnDisable() { ++wait_; }

void ButtonThrottle::OnClick() {
  engine::Button* button = button_.get();
  if (button == nullptr || !gameObject().activeInHierarchy()) return;
  if (isUseInteractableVar) button->interactable = false;
  if (engine::Graphic* target = button->targetGraphic.get()) target->raycastTarget = false;
  WaitThenRestore(++wait_).Forget();
}

void ButtonThrottle::Restore() {
  engine::Button* button = button_.get();
  if (button == nullptr) return;
  if (isUseInteractableVar) button->interactable = true;
  if (engine::Graphic* target = button->targetGraphic.get()) target->raycastTarget = true;
}

engine::Task<void> ButtonThrottle::WaitThenRestore(int wait) {
  co_await engine::Delay(static_cast<double>(duration) * 1000.0);
  if (wait == wait_) Restore();  // not stopped by a disable or a later click
}

}  // namespace ZIDeroRor::UI
