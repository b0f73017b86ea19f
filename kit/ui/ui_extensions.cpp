/*
 * Stateless helpers that act at once on the widget passed in or start a tween on it. The fades use
 * the group's address as tween id, so a new fade on a group can find and stop the previous one.
 */
#include "kit/ui/ui_extensions.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "kit/services/audio_manager.hpp"

namespace ZIDeroRor::UI::UIExtensions {

void TriggerButtonClick(engine::platform::HapticPreset preset) {
  PlaySoundIfAvailable(SoundType::UIButton);
  if (QDHapticsManager* haptics = QDHaptics::Service()) haptics->TriggerPreset(preset);
}

void TriggerButtonClickWithQDHaptic(HapticType hapticType) {
  PlaySoundIfAvailable(SoundType::UIButton);
  if (QDHapticsManager* haptics = QDHaptics::Service()) haptics->Trigger(hapticType);
}

void SetActiveCanvasGroup(engine::CanvasGroup* canvasGroup, bool value) {
  if (canvasGroup == nullptr) return;
  canvasGroup->alpha = value ? 1.f : 0.f;
  canvasGroup->blocksRaycasts = value;
}

void SetActive(engine::Selectable& button, bool active) { button.interactable = active; }

// Replaces the whole color, so any tint on the image becomes white.
void SetActiveImage(engine::Image& img, bool value) { img.color = engine::Color(1, 1, 1, value ? 1.f : 0.f); }

engine::Tween PunchScale(engine::Transform& tf, float magnitude, float duration) {
  // Rewinding comes before the kill so that the scale returns to its start; a punch cut off midway
  // would otherwise leave its stretched scale as the base of the new one.
  engine::Tweens::RewindTarget(tf);
  engine::Tweens::KillTarget(tf);  // rewound, an older punch would only wait paused
  return engine::Tweens::PunchScale(tf, {magnitude, magnitude, magnitude}, duration, 10, 1);
}

void FadeOutCanvasGroup(engine::CanvasGroup& canvasGroup, float duration, float delay) {
  engine::Tweens::Kill(&canvasGroup);
  SetActiveCanvasGroup(&canvasGroup, false);
  engine::Handle<engine::CanvasGroup> group(&canvasGroup);
  engine::Tweens::Fade(canvasGroup, 1, duration).SetDelay(delay).SetId(&canvasGroup).OnComplete([group] {
    // Raycasts come back only once the fade is complete, so a group still fading in blocks no
    // touches.
    if (engine::CanvasGroup* alive = group.get()) alive->blocksRaycasts = true;
  });
}

void FadeInCanvasGroup(engine::CanvasGroup& canvasGroup, float duration, float delay) {
  engine::Tweens::Kill(&canvasGroup);
  SetActiveCanvasGroup(&canvasGroup, false);
  engine::Tweens::Fade(canvasGroup, 0, duration).SetDelay(delay).SetId(&canvasGroup);
}

}  // namespace ZIDeroRor::UI::UIExtensions
