#pragma once
// QDHapticsManager: the haptic presets of the services kit. For now it keeps
// the presets it was asked to play (in order) and honours the haptics switch;
// the device vibration itself comes with the settings and platform work.
// QDHaptics::Service() reaches the manager without a scene lookup.

#include <cstdint>
#include <vector>

#include "kit/core/singleton_component.hpp"

namespace ZIDeroRor {

enum class HapticType : std::int32_t {
  SELECTION = 0,
  LIGHT = 1,
  MEDIUM = 2,
  HEAVY = 3,
  SUCCESS = 4,
  WARNING = 5,
  FAIL = 6,
};

class QDHapticsManager : public SingletonComponent<QDHapticsManager> {
 public:
  // The player's vibration switch; off plays nothing.
  bool HapticsEnabled = true;

  void Trigger(HapticType type);

  // Presets played so far, oldest first.
  const std::vector<HapticType>& Played() const { return played_; }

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
