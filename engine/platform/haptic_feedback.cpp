/*
 * Records haptic calls in one process-wide state instead of vibrating anything. The play methods
 * go through Keep, which applies the global flag and stamps the current frequency shift on the
 * record, so later changes of the shift leave earlier plays as they were.
 */
#include "engine/platform/haptic_feedback.hpp"

namespace engine::platform {

namespace {

struct State {
  bool enabled = true;
  float shift = 0;
  std::vector<HapticPlay> played;
};

State& TheState() {
  static State state;
  return state;
}

void Keep(HapticPlay play) {
  if (!TheState().enabled) return;
  play.frequencyShift = TheState().shift;
  TheState().played.push_back(play);
}

}  // namespace

void HapticFeedback::SetGlobalEnabled(bool enabled) { TheState().enabled = enabled; }
bool HapticFeedback::IsGlobalEnabled() { return TheState().enabled; }
void HapticFeedback::SetFrequencyShift(float shift) { TheState().shift = shift; }
float HapticFeedback::FrequencyShift() { return TheState().shift; }
// Bypasses Keep, so a stop is recorded even while haptics are disabled.
void HapticFeedback::Stop() { TheState().played.push_back({.kind = "stop", .frequencyShift = TheState().shift}); }
void HapticFeedback::PlayPreset(HapticPreset preset) { Keep({.kind = "preset", .preset = preset}); }
void HapticFeedback::PlayEmphasis(float amplitude, float frequency) {
  Keep({.kind = "emphasis", .amplitude = amplitude, .frequency = frequency});
}
void HapticFeedback::PlayConstant(float amplitude, float frequency, float duration) {
  Keep({.kind = "constant", .amplitude = amplitude, .frequency = frequency, .duration = duration});
}

// Refers to the live list: later plays show up in it, and Reset() empties it.
const std::vector<HapticPlay>& HapticFeedback::Played() { return TheState().played; }
void HapticFeedback::Reset() { TheState() = State{}; }

}  // namespace engine::platform
