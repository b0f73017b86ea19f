#pragma once
// AudioManager: the game's sounds, as far as the gameplay calls them. For now
// it keeps the sounds it played (in order) and honours the sound switch; the
// clips, volumes and music come with the audio work.

#include <cstdint>
#include <string>
#include <vector>

#include "kit/core/singleton_component.hpp"

namespace ZIDeroRor {

enum class SoundType : std::int32_t {
  None = 0,
  UIButton = 1,
  LevelFailed = 2,
  PlacePlate = 18,
  ParticleHit = 22,
  CarTap = 28,
  CarMerge = 29,
  CarShuffle = 30,
  CarAppearAfterMysteriousBox = 32,
  BoxPlateBreak = 34,
  BoxBaseBreak = 35,
  OutOfMove = 36,
  KeyHitCurtain = 37,
};

class AudioManager : public SingletonComponent<AudioManager> {
 public:
  // The player's sound switch; off plays nothing.
  bool SoundEnabled = true;

  // Once, at pitch 1; nothing for None or while sound is off.
  void PlaySound(SoundType type);

  const std::vector<SoundType>& Played() const { return played_; }

  // The chapter's gameplay or home music, cross-faded when asked; for now the
  // music asked for is kept ("Gameplay" or "Home").
  engine::Task<void> PlayGameplayMusic(bool fadeTransition);
  engine::Task<void> PlayHomeMusic(bool fadeTransition);
  const std::vector<std::string>& MusicPlayed() const { return music_; }

 private:
  std::vector<SoundType> played_;
  std::vector<std::string> music_;
};

// The sound through the live audio manager; nothing when the scene has none.
inline void PlaySoundIfAvailable(SoundType type) {
  if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySound(type);
}

}  // namespace ZIDeroRor
