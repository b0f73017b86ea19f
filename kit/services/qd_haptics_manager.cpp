#include "kit/services/qd_haptics_manager.hpp"

void QDHapticsManager::Trigger(HapticType type) {
  if (!HapticsEnabled) return;
  played_.push_back(type);
}
