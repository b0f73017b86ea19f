#include "kit/services/qd_haptics_manager.hpp"

namespace ZIDeroRor {

void QDHapticsManager::Trigger(HapticType type) {
  if (!HapticsEnabled) return;
  played_.push_back(type);
}

}  // namespace ZIDeroRor
