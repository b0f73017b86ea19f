#pragma once
// UIExtensions: the free UI operations buttons and popups share: the click
// feedback (the UIButton sound, then a haptic, through the audio and haptics
// managers when the scene has them), canvas groups switched on and off or
// faded, a punch of the scale, and small switches. None keeps state.

#include "engine/platform/haptic_feedback.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/services/qd_haptics_manager.hpp"

namespace ZIDeroRor::UI::UIExtensions {

// The haptic is the haptics package's preset (LightImpact for nearly every
// button), played through the manager's package operation.
void TriggerButtonClick(engine::platform::HapticPreset preset);
// The same feedback with one of the manager's own typed haptics.
void TriggerButtonClickWithQDHaptic(HapticType hapticType);
// On: alpha 1 and blocks raycasts; off: alpha 0 and lets touches through.
// A missing group is ignored; interactable is left alone.
void SetActiveCanvasGroup(engine::CanvasGroup* canvasGroup, bool value);
void SetActive(engine::Selectable& button, bool active);
void SetActiveImage(engine::Image& img, bool value);
// Ends the target's running tweens at their start values, then punches its
// scale (vibrato 10, elasticity 1).
engine::Tween PunchScale(engine::Transform& tf, float magnitude, float duration);
// Stops the group's tweens, switches it off, then after `delay` fades it in
// to alpha 1 over `duration` and lets it block raycasts again.
void FadeOutCanvasGroup(engine::CanvasGroup& canvasGroup, float duration, float delay);
// Stops the group's tweens, switches it off at once and fades alpha to 0.
void FadeInCanvasGroup(engine::CanvasGroup& canvasGroup, float duration, float delay);

template <typename T>
void TryGetTypeAndSetEnabled(engine::GameObject& parent, bool active) {
  if (T* component = parent.GetComponent<T>()) component->SetEnabled(active);
}

}  // namespace ZIDeroRor::UI::UIExtensions
