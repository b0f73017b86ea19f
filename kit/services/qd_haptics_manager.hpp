#pragma once
// QDHapticsManager: the game's short vibrations: the seven typed presets,
// free vibrations, bursts and continuous vibrations timed by a tween
// sequence (ids BURST_ID and CONTINUOUS_ID), direct plays of the haptics
// package, and the vibration switch of the settings ("Vibrate"). It owns its
// backend (Haptic, the Android one), made when the manager is created so
// feedback works before start-up reaches its Init. QDHaptics::Service()
// reaches the manager without a scene lookup. Main thread.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/haptic_feedback.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/services/haptic.hpp"
#include "kit/services/haptic_type.hpp"

namespace ZIDeroRor {

class QDHapticsManager : public SingletonComponent<QDHapticsManager> {
 public:
  static constexpr int BURST_ID = 9097;
  static constexpr int CONTINUOUS_ID = 9098;

  std::shared_ptr<IHaptic> Haptic;  // shared with running bursts, which may outlive the manager

  void SetHapticEnable(bool enable);
  bool ToggleHapticEnable();
  bool IsHapticEnable() const;

  void Trigger(HapticType type, float pitch = 0);
  void Trigger(float amplitude, float frequency, float duration);
  void Trigger(float amplitude, float frequency, float pitch, float duration);
  // count bursts of duration seconds, each followed by timeBetween seconds,
  // after delay; Ascending and Descending ramp linearly from (amplitude,
  // frequency) on the first burst to (endAmplitude, endFrequency) on the last.
  void TriggerBurst(int count, float timeBetween, float amplitude, float frequency, float duration,
                    float endAmplitude, float endFrequency, HapticIntensityDir direction, float delay,
                    std::function<void()> onComplete = {});
  void StopBurst(bool complete);
  void TriggerContinuous(float amplitude, float frequency, float totalDuration, float delay,
                         std::function<void()> onComplete = {});
  void StopContiuous(bool complete);
  void TriggerPredefinedEffect(int effectId);
  void Cancel();

  // Package plays, gated only by the package's global flag. A pitch range is
  // drawn uniformly and clamped to -1..1.
  void TriggerPreset(engine::platform::HapticPreset preset);
  void TriggerPreset(engine::platform::HapticPreset preset, float pitch);
  void TriggerPreset(engine::platform::HapticPreset preset, std::pair<float, float> pitchRange);
  void TriggerEmphasis(float amplitude, float frequency, float pitch = 0);
  void TriggerEmphasis(float amplitude, float frequency, std::pair<float, float> pitchRange);
  void TriggerConstant(float amplitude, float frequency, float duration, float pitch = 0);
  void TriggerConstant(float amplitude, float frequency, float duration, std::pair<float, float> pitchRange);

  // The typed presets played while the switch was on, oldest first.
  const std::vector<HapticType>& Played() const { return played_; }

 protected:
  void Awake() override;

 private:
  std::vector<HapticType> played_;
};

struct QDHaptics {
  // The live manager, or null when the scene has none (callers skip the haptic).
  static QDHapticsManager* Service() {
    return QDHapticsManager::HasInstance() ? QDHapticsManager::Instance() : nullptr;
  }
};

}  // namespace ZIDeroRor
