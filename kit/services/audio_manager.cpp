#include "kit/services/audio_manager.hpp"

namespace ZIDeroRor {

void AudioManager::PlaySound(SoundType type) {
  if (!SoundEnabled || type == SoundType::None) return;
  played_.push_back(type);
}

}  // namespace ZIDeroRor
