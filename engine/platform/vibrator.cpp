/*
 * Records vibration requests in a process-wide list and answers capability questions from a
 * process-wide device description. One-shot, waveform and predefined effects must pass Needs
 * before they are recorded, while plain vibrations and Cancel go straight to the list. No request
 * looks at hasVibrator, so a device without one still gets its calls recorded.
 */
#include "engine/platform/vibrator.hpp"

#include "engine/core/log.hpp"

namespace engine::platform {

namespace {

VibratorDevice& TheDevice() {
  static VibratorDevice device;
  return device;
}

std::vector<VibratorCall>& TheCalls() {
  static std::vector<VibratorCall> calls;
  return calls;
}

// Compares with the device as set at the time of the call: at level 28 a one-shot passes (28 >=
// 26), but a predefined effect is logged and refused (28 < 29).
bool Needs(int apiLevel, const char* what) {
  if (TheDevice().apiLevel >= apiLevel) return true;
  Log::Error(std::string("[Vibrator] ") + what + " needs API level " + std::to_string(apiLevel));
  return false;
}

}  // namespace

void Vibrator::SetDevice(const VibratorDevice& device) { TheDevice() = device; }
const VibratorDevice& Vibrator::Device() { return TheDevice(); }

bool Vibrator::HasVibrator() { return TheDevice().hasVibrator; }
bool Vibrator::HasAmplitudeControl() { return TheDevice().apiLevel >= 26 && TheDevice().hasAmplitudeControl; }

void Vibrator::Vibrate(std::int64_t milliseconds) { TheCalls().push_back({.kind = "vibrate", .milliseconds = milliseconds}); }

void Vibrator::Vibrate(const std::vector<std::int64_t>& timings, int repeat) {
  TheCalls().push_back({.kind = "pattern", .timings = timings, .repeat = repeat});
}

void Vibrator::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
  if (!Needs(26, "a one-shot effect")) return;
  TheCalls().push_back({.kind = "oneShot", .milliseconds = milliseconds, .amplitude = amplitude});
}

// Leaves amplitudes empty, so the record compares equal to one from the other overload given an
// empty amplitude list with the same timings and repeat.
void Vibrator::VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat) {
  if (!Needs(26, "a waveform effect")) return;
  TheCalls().push_back({.kind = "waveform", .timings = timings, .repeat = repeat});
}

void Vibrator::VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                               int repeat) {
  if (!Needs(26, "a waveform effect")) return;
  TheCalls().push_back({.kind = "waveform", .timings = timings, .amplitudes = amplitudes, .repeat = repeat});
}

void Vibrator::VibratePredefined(int effect) {
  if (!Needs(29, "a predefined effect")) return;
  TheCalls().push_back({.kind = "predefined", .effect = effect});
}

void Vibrator::Cancel() { TheCalls().push_back({.kind = "cancel"}); }

// A reference to the live list: later calls grow it and Reset empties it, so copy it to keep a
// snapshot.
const std::vector<VibratorCall>& Vibrator::Calls() { return TheCalls(); }

void Vibrator::Reset() {
  TheCalls().clear();
  TheDevice() = VibratorDevice{};
}

}  // namespace engine::platform
