#pragma once
// Vibration: the thin bridge to the platform's vibrator service. It reads the
// API level once (Initialize), and from it chooses the platform call each
// request becomes: plain vibrations below API level 26, effects with valid
// amplitudes from 26, predefined effects from 29. Not on Android, without a
// vibrator or before Initialize has run, every call does nothing. Main thread.

#include <cstdint>
#include <string_view>
#include <vector>

namespace ZIDeroRor {

class Vibration {
 public:
  static inline int ApiLevel = 0;
  static inline int defaultAmplitude = 255;
  static inline bool isInitialized = false;
  static inline int EFFECT_CLICK = 0;
  static inline int EFFECT_DOUBLE_CLICK = 0;
  static inline int EFFECT_HEAVY_CLICK = 0;
  static inline int EFFECT_TICK = 0;

  static void Initialize();
  static void Vibrate(std::int64_t milliseconds, int amplitude = -1, bool cancel = false);
  // Amplitudes of another count than the pattern's are dropped; the rest are
  // clamped to 1..255 in place.
  static void Vibrate(const std::vector<std::int64_t>& pattern, std::vector<int>& amplitudes, int repeat = -1,
                      bool cancel = false);
  static void VibratePredefined(int effectId, bool cancel = false);
  static void Cancel();

  static bool HasVibrator();
  static bool HasAmplitudeControl();
  static bool DoesSupportVibrationEffect();
  static bool DoesSupportPredefinedEffect();
  static int GetApiLevel() { return ApiLevel; }
  static int GetDefaultAmplitude() { return defaultAmplitude; }
  // " 10, -5, x ,20 " gives 10, 0, 0, 20.
  static std::vector<std::int64_t> ParsePattern(std::string_view pattern);

  // Not initialised again until the next use (a test's new device).
  static void Reset();
};

}  // namespace ZIDeroRor
