/*
 * Turns vibration requests into the platform call that the device's API level supports. The
 * Vibrate overloads and VibratePredefined first pass through Ready, which initialises on demand,
 * so callers need no set-up call. The level and amplitude read then are shared static state that
 * the support checks consult until Reset.
 */
#include "kit/services/vibration.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/platform/vibrator.hpp"

namespace ZIDeroRor {

namespace {

using engine::platform::Vibrator;

// Initialize returns early once it has succeeded, so calling it before every request costs little.
bool Ready() {
  Vibration::Initialize();
  return Vibration::isInitialized && Vibrator::HasVibrator();
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

void Vibration::Initialize() {
  // Off Android isInitialized stays false, so each later request tests the device again and stops
  // in Ready.
  if (isInitialized || !Vibrator::Device().isAndroid) return;
  ApiLevel = Vibrator::Device().apiLevel;
  if (ApiLevel >= 26) defaultAmplitude = std::clamp(Vibrator::Device().defaultAmplitude, 1, 255);
  if (ApiLevel >= 29) {
    EFFECT_CLICK = Vibrator::EFFECT_CLICK;
    EFFECT_DOUBLE_CLICK = Vibrator::EFFECT_DOUBLE_CLICK;
    EFFECT_HEAVY_CLICK = Vibrator::EFFECT_HEAVY_CLICK;
    EFFECT_TICK = Vibrator::EFFECT_TICK;
  }
  isInitialized = true;
}

void Vibration::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
  if (!Ready()) return;
  // Cancelling comes before the new request; the other way round it would stop the vibration just
  // started.
  if (cancel) Cancel();
  if (!DoesSupportVibrationEffect()) {
    Vibrator::Vibrate(milliseconds);
    return;
  }
  // The order of these three steps matters. Anything outside 0 to 255 becomes 255, so -1 and 300
  // both end as 255; then 0 takes the device default, say 180; last, a device without amplitude
  // control gets 255 whatever was chosen.
  if (amplitude < -1 || amplitude > 255 || amplitude == -1) amplitude = 255;
  if (amplitude == 0) amplitude = defaultAmplitude;
  if (!HasAmplitudeControl()) amplitude = 255;
  Vibrator::VibrateOneShot(milliseconds, amplitude);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, std::vector<int>& amplitudes, int repeat,
                        bool cancel) {
  if (!Ready()) return;
  // Clears the caller's own vector, which then selects the waveform call without amplitudes below.
  if (amplitudes.size() != pattern.size()) amplitudes.clear();
  for (int& amplitude : amplitudes) amplitude = std::clamp(amplitude, 1, 255);
  if (cancel) Cancel();
  if (!DoesSupportVibrationEffect()) {
    Vibrator::Vibrate(pattern, repeat);
  } else if (!amplitudes.empty() && HasAmplitudeControl()) {
    Vibrator::VibrateWaveform(pattern, amplitudes, repeat);
  } else {
    Vibrator::VibrateWaveform(pattern, repeat);
  }
}

void Vibration::VibratePredefined(int effectId, bool cancel) {
  if (!Ready()) return;
  if (cancel) Cancel();
  if (DoesSupportPredefinedEffect())
    Vibrator::VibratePredefined(effectId);
  else
    Vibrator::Vibrate(200);
}

void Vibration::Cancel() {
  if (HasVibrator()) Vibrator::Cancel();
}

bool Vibration::HasVibrator() { return isInitialized && Vibrator::HasVibrator(); }
bool Vibration::HasAmplitudeControl() { return HasVibrator() && ApiLevel > 25 && Vibrator::HasAmplitudeControl(); }
bool Vibration::DoesSupportVibrationEffect() { return ApiLevel > 25; }
bool Vibration::DoesSupportPredefinedEffect() { return ApiLevel > 28; }

std::vector<std::int64_t> Vibration::ParsePattern(std::string_view pattern) {
  std::vector<std::int64_t> parsed;
  pattern = Trim(pattern);
  if (pattern.empty()) return parsed;
  std::size_t start = 0;
  // The bound is inclusive so that an empty part after a trailing comma counts: "5," has size 2,
  // the second pass starts at 2, and the result is 5, 0.
  while (start <= pattern.size()) {
    const std::size_t comma = std::min(pattern.find(',', start), pattern.size());
    const std::string_view part = Trim(pattern.substr(start, comma - start));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be a positive number. "10ms" stops before its end and an overflowing
    // number reports an error, so both give 0; the entry is kept so that later ones hold their
    // position in the pattern.
    parsed.push_back(error == std::errc() && end == part.data() + part.size() && value > 0 ? value : 0);
    start = comma + 1;
  }
  return parsed;
}

void Vibration::Reset() {
  isInitialized = false;
  ApiLevel = 0;
  defaultAmplitude = 255;
  EFFECT_CLICK = EFFECT_DOUBLE_CLICK = EFFECT_HEAVY_CLICK = EFFECT_TICK = 0;
}

}  // namespace ZIDeroRor
