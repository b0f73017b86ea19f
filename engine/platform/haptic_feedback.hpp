#pragma once
// The haptics package of the phone, as a stand-in: its global on/off flag,
// its clip frequency shift, stop, and plays of a preset, an emphasis (a short
// tap of an amplitude and frequency) or a constant vibration. Plays made while
// the global flag is off are dropped, as the package does; the rest are kept
// in order with the frequency shift they played at. Leaves out: clips, the
// real device. Main thread.

#include <string>
#include <vector>

namespace engine::platform {

enum class HapticPreset { Selection, LightImpact, MediumImpact, HeavyImpact, Success, Warning, Failure };

struct HapticPlay {
  std::string kind;  // "preset", "emphasis", "constant", "stop"
  HapticPreset preset = HapticPreset::Selection;
  float amplitude = 0;
  float frequency = 0;
  float duration = 0;
  float frequencyShift = 0;
  bool operator==(const HapticPlay&) const = default;
};

class HapticFeedback {
 public:
  static void SetGlobalEnabled(bool enabled);
  static bool IsGlobalEnabled();
  static void SetFrequencyShift(float shift);
  static float FrequencyShift();
  static void Stop();
  static void PlayPreset(HapticPreset preset);
  static void PlayEmphasis(float amplitude, float frequency);
  static void PlayConstant(float amplitude, float frequency, float duration);

  static const std::vector<HapticPlay>& Played();
  // Forgets the plays; enabled, no shift.
  static void Reset();
};

}  // namespace engine::platform
