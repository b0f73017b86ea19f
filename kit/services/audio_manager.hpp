#pragma once
// AudioManager: the game's sound effects and its two kinds of music (home and
// gameplay, one looping source each, cross-faded when the kind changes). It
// owns the library (audioLibrary; the shipped "Audio/AudioConfig" when none is
// given before Awake), the three engine sources it creates as children, and
// the chapter music pair (ChapterMusicManager). The switches ("SoundToggle",
// "MusicToggle") and sliders ("SoundVolume", "MusicVolume") live in the
// preferences and are applied at Init. It only reads the chapters, through
// chapterSource (none: chapter 1). Fades step on unscaled time; a newer fade
// on a source takes over from the older one. Main thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/services/audio_config.hpp"
#include "kit/services/chapter_music_manager.hpp"

namespace ZIDeroRor {

class AudioManager : public SingletonComponent<AudioManager> {
 public:
  static constexpr const char* kLibraryResource = "Audio/AudioConfig";
  static constexpr const char* kSoundToggleKey = "SoundToggle";
  static constexpr const char* kMusicToggleKey = "MusicToggle";
  static constexpr const char* kSoundVolumeKey = "SoundVolume";
  static constexpr const char* kMusicVolumeKey = "MusicVolume";

  std::shared_ptr<AudioConfig> audioLibrary;
  engine::AudioSource* homeMusicSource = nullptr;
  engine::AudioSource* gameplayMusicSource = nullptr;
  engine::AudioSource* soundSource = nullptr;
  float fadeTransitionDuration = 1.5f;
  const IChapterSource* chapterSource = nullptr;

  bool IsSoundOn = true;
  bool IsMusicOn = true;
  MusicType CurrentHomeMusic = MusicType::Unknown;
  MusicType CurrentGameplayMusic = MusicType::Unknown;
  bool IsPlayingHomeMusic = true;

  // Once, at pitch 1 and the entry's volume; nothing while sound is off or
  // when the library has no entry of that type.
  void PlaySound(SoundType type);
  void PlaySoundRandomizePitch(SoundType type, float minPitch, float maxPitch);

  // Called by the level run on entering a level and on going home; with
  // fading, a playing track of the other kind is cross-faded out.
  engine::Task<void> PlayHomeMusic(bool fadeTransition);
  engine::Task<void> PlayGameplayMusic(bool fadeTransition);

  void Toggle(AudioType type, bool on);
  void Toggle(AudioType type);
  void OnChapterChanged(int newChapter);
  // Slider handlers (0..1): stored, and applied while the kind is on.
  void OnSoundVolumeChanged(float value);
  void OnMusicVolumeChanged(float value);

  // The stored switches as 1 or 0.
  static int SoundVolume();
  static int MusicVolume();

  void PauseMusicSource();
  void PlayMusicSource();
  void StopAllMusic();
  void ResetMusicSelectionData();

  const Sound* GetSound(SoundType type) const;
  const Music* GetMusic(MusicType type) const;
  const ChapterMusicManager* chapterMusicManager() const { return chapterMusic_.get(); }

  // The sounds played so far, oldest first (what a player heard).
  const std::vector<SoundType>& Played() const { return played_; }

 protected:
  void Awake() override;
  engine::Task<void> OnInited() override;

 private:
  engine::Task<void> InitializeMusicSystem();
  engine::Task<void> PlayMusicOnSource(engine::AudioSource* source, MusicType type, bool fadeIn);
  engine::Task<void> CrossFadeMusic(engine::AudioSource* from, engine::AudioSource* to, MusicType type);
  engine::Task<void> FadeAudioSource(engine::AudioSource* source, float target, float duration);
  engine::AudioSource* CreateSource(const char* name, bool loop);
  void ApplyLevel(AudioType type);
  bool IsPlayingClip(const engine::AudioSource* source, MusicType type) const;

  std::unique_ptr<ChapterMusicManager> chapterMusic_;
  std::map<const engine::AudioSource*, int> fadeGeneration_;
  std::vector<SoundType> played_;
};

// The sound through the live audio manager; nothing when the scene has none.
inline void PlaySoundIfAvailable(SoundType type) {
  if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySound(type);
}

}  // namespace ZIDeroRor
