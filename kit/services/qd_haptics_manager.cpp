/*
 * Sends haptic requests along two routes: typed, free, burst and continuous vibrations go to the
 * Haptic backend, while presets, emphasis and constant plays go straight to HapticFeedback. The
 * package's frequency shift is shared state that outlasts a play, so each direct play sets it
 * first. Bursts and continuous vibrations are tween sequences, which the stop methods find again
 * by their ids.
 */
#include "kit/services/qd_haptics_manager.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tweens.hpp"

namespace ZIDeroRor {

namespace {

using engine::platform::HapticFeedback;

float DrawPitch(std::pair<float, float> range) {
  return std::clamp(engine::Random::Range(range.first, range.second), -1.0f, 1.0f);
}

}  // namespace

void QDHapticsManager::Awake() {
  SingletonComponent<QDHapticsManager>::Awake();
  // Haptic is empty until this runs, and the methods that use it rely on it being set.
  Haptic = std::make_shared<HapticAndroid>();
}

void QDHapticsManager::SetHapticEnable(bool enable) { Haptic->SetHapticEnable(enable); }

bool QDHapticsManager::ToggleHapticEnable() {
  const bool enable = !IsHapticEnable();
  SetHapticEnable(enable);
  return enable;
}

bool QDHapticsManager::IsHapticEnable() const { return Haptic->IsHapticEnable(); }

void QDHapticsManager::Trigger(HapticType type, float pitch) {
  HapticFeedback::SetFrequencyShift(pitch);
  // Only the record depends on the switch here; the backend gets the call either way and has to
  // honour the switch itself.
  if (IsHapticEnable()) played_.push_back(type);
  Haptic->Trigger(type);
}

void QDHapticsManager::Trigger(float amplitude, float frequency, float duration) {
  // With four numbers the third is the pitch and the fourth the duration, so adding an argument to
  // a three-number call changes what its third one means.
  Trigger(amplitude, frequency, 0, duration);
}

void QDHapticsManager::Trigger(float amplitude, float frequency, float pitch, float duration) {
  HapticFeedback::SetFrequencyShift(pitch);
  Haptic->Trigger(duration, amplitude, frequency);
}

void QDHapticsManager::TriggerBurst(int count, float timeBetween, float amplitude, float frequency, float duration,
                                    float endAmplitude, float endFrequency, HapticIntensityDir direction, float delay,
                                    std::function<void()> onComplete) {
  // Set once when the burst is scheduled, not before each vibration, so a later play with a pitch
  // changes the shift while the burst runs.
  HapticFeedback::SetFrequencyShift(0);
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetId(BURST_ID);
  sequence.AppendInterval(delay);
  // Three bursts from 0.2 to 1 get t = 0, 0.5 and 1, hence amplitudes 0.2, 0.6 and 1. A count of 0
  // adds no burst, leaving only the delay before completion.
  for (int i = 0; i < count; ++i) {
    // A ramp reaches its end values on the last burst; one burst plays the start values.
    const float t = direction == HapticIntensityDir::Flat || count < 2 ? 0.0f : static_cast<float>(i) / (count - 1);
    // Ascending and Descending share this formula; the ramp falls only when the end value is below
    // the start value.
    const float a = amplitude + (endAmplitude - amplitude) * t;
    const float f = frequency + (endFrequency - frequency) * t;
    sequence.AppendCallback([haptic = Haptic, a, f, duration] { haptic->Trigger(duration, a, f); });
    // The callback takes no time in the sequence, so the vibration's length is added as an
    // interval. The pause follows the last burst too, and onComplete waits for it.
    sequence.AppendInterval(duration);
    sequence.AppendInterval(timeBetween);
  }
  if (onComplete) sequence.OnComplete(std::move(onComplete));
}

void QDHapticsManager::StopBurst(bool complete) {
  engine::Tweens::Kill(BURST_ID, complete);
  // Killing the sequence only prevents later bursts; this ends the vibration already handed to the
  // backend.
  Haptic->Cancel();
}

void QDHapticsManager::TriggerContinuous(float amplitude, float frequency, float totalDuration, float delay,
                                         std::function<void()> onComplete) {
  HapticFeedback::SetFrequencyShift(0);
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetId(CONTINUOUS_ID);
  sequence.AppendInterval(delay);
  // The backend gets one vibration of the full length; the sequence is there for the delay before
  // it and for onComplete after it.
  sequence.AppendCallback([haptic = Haptic, amplitude, frequency, totalDuration] {
    haptic->Trigger(totalDuration, amplitude, frequency);
  });
  sequence.AppendInterval(totalDuration);
  if (onComplete) sequence.OnComplete(std::move(onComplete));
}

void QDHapticsManager::StopContiuous(bool complete) {
  // A burst sequence has another id, so it is not killed here.
  engine::Tweens::Kill(CONTINUOUS_ID, complete);
  Haptic->Cancel();
}

void QDHapticsManager::TriggerPredefinedEffect(int effectId) { Haptic->TriggerPredefinedEffect(effectId); }

void QDHapticsManager::Cancel() { Haptic->Cancel(); }

void QDHapticsManager::TriggerPreset(engine::platform::HapticPreset preset) {
  // Clears the shift that an earlier play with a pitch may have left.
  HapticFeedback::SetFrequencyShift(0);
  HapticFeedback::PlayPreset(preset);
}

void QDHapticsManager::TriggerPreset(engine::platform::HapticPreset preset, float pitch) {
  HapticFeedback::SetFrequencyShift(std::clamp(pitch, -1.0f, 1.0f));
  HapticFeedback::PlayPreset(preset);
}

void QDHapticsManager::TriggerPreset(engine::platform::HapticPreset preset, std::pair<float, float> pitchRange) {
  HapticFeedback::SetFrequencyShift(DrawPitch(pitchRange));
  HapticFeedback::PlayPreset(preset);
}

// A fixed pitch is passed on as given; the clamp in DrawPitch applies to the range overload below.
void QDHapticsManager::TriggerEmphasis(float amplitude, float frequency, float pitch) {
  HapticFeedback::SetFrequencyShift(pitch);
  HapticFeedback::PlayEmphasis(amplitude, frequency);
}

void QDHapticsManager::TriggerEmphasis(float amplitude, float frequency, std::pair<float, float> pitchRange) {
  HapticFeedback::SetFrequencyShift(DrawPitch(pitchRange));
  HapticFeedback::PlayEmphasis(amplitude, frequency);
}

void QDHapticsManager::TriggerConstant(float amplitude, float frequency, float duration, float pitch) {
  HapticFeedback::SetFrequencyShift(pitch);
  HapticFeedback::PlayConstant(amplitude, frequency, duration);
}

void QDHapticsManager::TriggerConstant(float amplitude, float frequency, float duration,
                                       std::pair<float, float> pitchRange) {
  HapticFeedback::SetFrequencyShift(DrawPitch(pitchRange));
  HapticFeedback::PlayConstant(amplitude, frequency, duration);
}

}  // namespace ZIDeroRor
