#pragma once
// The phone's vibrator service, as a stand-in: the device it runs on (Android
// or not, API level, whether it has a vibrator and amplitude control, the
// platform's default amplitude) is set by a test or front end, and every call
// that reaches the service is kept in order, exactly as the platform would
// receive it. Like the platform it refuses calls the API level lacks (an
// effect below 26, a predefined effect below 29): logged as errors, not kept.
// Leaves out: real vibration, audio attributes, composition. Main thread.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::platform {

struct VibratorDevice {
  bool isAndroid = true;
  int apiLevel = 29;
  bool hasVibrator = true;
  bool hasAmplitudeControl = true;
  int defaultAmplitude = -1;  // the platform's DEFAULT_AMPLITUDE
};

// One call the service received. Kinds: "vibrate" (plain, milliseconds),
// "pattern" (plain, timings and repeat), "oneShot" (milliseconds, amplitude),
// "waveform" (timings, amplitudes when given, repeat), "predefined" (effect),
// "cancel".
struct VibratorCall {
  std::string kind;
  std::int64_t milliseconds = 0;
  int amplitude = 0;
  std::vector<std::int64_t> timings{};
  std::vector<int> amplitudes{};
  int repeat = -1;
  int effect = 0;
  bool operator==(const VibratorCall&) const = default;
};

class Vibrator {
 public:
  // The platform's predefined effect ids.
  static constexpr int EFFECT_CLICK = 0;
  static constexpr int EFFECT_DOUBLE_CLICK = 1;
  static constexpr int EFFECT_TICK = 2;
  static constexpr int EFFECT_HEAVY_CLICK = 5;

  static void SetDevice(const VibratorDevice& device);
  static const VibratorDevice& Device();

  static bool HasVibrator();
  static bool HasAmplitudeControl();
  static void Vibrate(std::int64_t milliseconds);
  static void Vibrate(const std::vector<std::int64_t>& timings, int repeat);
  static void VibrateOneShot(std::int64_t milliseconds, int amplitude);
  static void VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat);
  static void VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat);
  static void VibratePredefined(int effect);
  static void Cancel();

  static const std::vector<VibratorCall>& Calls();
  // Forgets the calls; the device back to the default one.
  static void Reset();
};

}  // namespace engine::platform
