#pragma once
// IHaptic: the haptics backend of QDHapticsManager. HapticAndroid plays each
// typed preset as a waveform of timings and amplitudes through the Vibration
// bridge, free vibrations as one-shots, and keeps the switch ("Vibrate") in
// step with the haptics package's global flag. The manager owns its backend.

#include <cstdint>
#include <vector>

#include "kit/services/haptic_type.hpp"

namespace ZIDeroRor {

class IHaptic {
 public:
  virtual ~IHaptic() = default;
  virtual bool IsSupported() = 0;
  virtual void SetHapticEnable(bool enable) = 0;
  virtual bool IsHapticEnable() = 0;
  virtual void Trigger(HapticType type) = 0;
  virtual void TriggerPredefinedEffect(int effectId) = 0;
  virtual void Trigger(float duration, float amplitude, float frequency) = 0;
  virtual void Cancel() = 0;
};

struct HapticPreset {
  std::vector<std::int64_t> Patterns;  // milliseconds
  std::vector<int> Amplitudes;         // 0..255
};

class HapticAndroid : public IHaptic {
 public:
  // Initialises the bridge and applies the stored switch (on when missing).
  HapticAndroid();

  bool IsSupported() override;
  void SetHapticEnable(bool enable) override;
  bool IsHapticEnable() override;
  // MEDIUM for a value outside the presets.
  void Trigger(HapticType type) override;
  void TriggerPredefinedEffect(int effectId) override;
  // Milliseconds and 0..255 amplitude rounded half to even; the frequency
  // has no meaning on Android.
  void Trigger(float duration, float amplitude, float frequency) override;
  void Cancel() override;

  HapticPreset SelectionPreset{{0, 40}, {80, 80}};
  HapticPreset LightPreset{{0, 40}, {40, 40}};
  HapticPreset MediumPreset{{0, 80}, {120, 120}};
  HapticPreset HeavyPreset{{0, 160}, {255, 255}};
  HapticPreset SuccessPreset{{0, 40, 80, 240}, {0, 40, 0, 255}};
  HapticPreset WarningPreset{{0, 120, 240, 280}, {0, 255, 0, 120}};
  HapticPreset FailPreset{{0, 80, 120, 200, 240, 400, 440, 480}, {0, 120, 0, 120, 0, 255, 0, 40}};

 private:
  HapticPreset& PresetOf(HapticType type);
  bool isHapticEnable = true;
};

// The same switch as a static form, over the same key.
class Vibrate {
 public:
  static constexpr const char* kKey = "Vibrate";
  static bool IsVibrate();
  static void Toggle(bool on);
  static void Toggle();
  // Applies the stored switch to the haptics package's flag.
  static void Init();
};

}  // namespace ZIDeroRor
