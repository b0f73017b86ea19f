/*
 * Plays presets, predefined effects and one-shots through the Vibration bridge while the switch is
 * on. The switch lives in a preference, in the haptics package's global flag and in a field of
 * HapticAndroid. The Trigger methods test the field, which the constructor and SetHapticEnable
 * set, while IsHapticEnable reads the preference.
 */
#include "kit/services/haptic.hpp"

#include <cmath>

#include "engine/core/clamped_cast.hpp"
#include "engine/io/prefs.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/platform/vibrator.hpp"
#include "kit/services/vibration.hpp"

namespace ZIDeroRor {

HapticAndroid::HapticAndroid() {
  Vibration::Initialize();
  // The switch is read, not written back: a start alone touches no preference.
  isHapticEnable = Vibrate::IsVibrate();
  engine::platform::HapticFeedback::SetGlobalEnabled(isHapticEnable);
}

bool HapticAndroid::IsSupported() { return Vibration::HasVibrator(); }

void HapticAndroid::SetHapticEnable(bool enable) {
  isHapticEnable = enable;
  Vibrate::Toggle(enable);
}

bool HapticAndroid::IsHapticEnable() { return Vibrate::IsVibrate(); }

// Returns the member itself, not a copy, so a change to a public preset takes effect at the next
// Trigger.
HapticPreset& HapticAndroid::PresetOf(HapticType type) {
  switch (type) {
    case HapticType::SELECTION: return SelectionPreset;
    case HapticType::LIGHT: return LightPreset;
    case HapticType::HEAVY: return HeavyPreset;
    case HapticType::SUCCESS: return SuccessPreset;
    case HapticType::WARNING: return WarningPreset;
    case HapticType::FAIL: return FailPreset;
    case HapticType::MEDIUM:
    default: return MediumPreset;
  }
}

void HapticAndroid::Trigger(HapticType type) {
  if (!isHapticEnable) return;
  HapticPreset& preset = PresetOf(type);
  // Timings and amplitudes pair up by index, so both lists of a preset need the same length.
  Vibration::Vibrate(preset.Patterns, preset.Amplitudes, -1, false);
}

void HapticAndroid::TriggerPredefinedEffect(int effectId) {
  if (isHapticEnable) Vibration::VibratePredefined(effectId, false);
}

void HapticAndroid::Trigger(float duration, float amplitude, float frequency) {
  (void)frequency;
  if (!isHapticEnable) return;
  // Float products, as the authored values are floats: 0.0125 s is 12.5 ms, which rounds to 12.
  const float milliseconds = duration * 1000.0f;
  const float level = amplitude * 255.0f;
  // An amplitude of 0.5 gives 127.5, which rounds to the even 128. A plain cast of a float outside
  // the integer's range is undefined in C++, hence ClampedCast.
  Vibration::Vibrate(engine::ClampedCast<std::int64_t>(std::nearbyint(milliseconds)),
                     engine::ClampedCast<int>(std::nearbyint(level)), false);
}

// Stops both the bridge and the haptics package, as either may be what is playing.
void HapticAndroid::Cancel() {
  Vibration::Cancel();
  engine::platform::HapticFeedback::Stop();
}

// A missing key counts as on; a stored value other than 1 counts as off.
bool Vibrate::IsVibrate() { return engine::Prefs::GetInt(kKey, 1) == 1; }

void Vibrate::Toggle(bool on) {
  engine::platform::HapticFeedback::SetGlobalEnabled(on);
  engine::Prefs::SetInt(kKey, on ? 1 : 0);
}

void Vibrate::Toggle() { Toggle(!IsVibrate()); }

void Vibrate::Init() { engine::platform::HapticFeedback::SetGlobalEnabled(IsVibrate()); }

}  // namespace ZIDeroRor
