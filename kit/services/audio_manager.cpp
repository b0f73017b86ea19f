#include "kit/services/audio_manager.hpp"

namespace ZIDeroRor {

void AudioManager::PlaySound(SoundType type) {
  if (!SoundEnabled || type == SoundType::None) return;
  played_.push_back(type);
}

engine::Task<void> AudioManager::PlayGameplayMusic(bool) {
  music_.push_back("Gameplay");
  co_return;
}

engine::Task<void> AudioManager::PlayHomeMusic(bool) {
  music_.push_back("Home");
  co_return;
}

}  // namespace ZIDeroRor
