/*
 * Plays sound effects through one shared source and moves music between a home and a gameplay
 * source. Awake prepares the library and sources, then OnInited applies the stored settings, picks
 * the chapter's tracks and starts the home music. Play requests take their volume from the library
 * entry, which ApplyLevel has already scaled by switch and slider. Fades are coroutines that share
 * a counter per source, which tells an older one to give up.
 */
#include "kit/services/audio_manager.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/io/prefs.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/tasks/when.hpp"
#include "engine/time/time.hpp"
#include "kit/data/prefs_extension.hpp"

namespace ZIDeroRor {

namespace {

float StoredSlider(const char* key) { return std::clamp(engine::Prefs::GetFloat(key, 1.0f), 0.0f, 1.0f); }

}  // namespace

// A library assigned beforehand is kept. If loading fails, audioLibrary stays null and the lookups
// return null, so play requests find no entry. The sources are created either way, and later
// methods use them without a null check.
void AudioManager::Awake() {
  SingletonComponent<AudioManager>::Awake();
  if (!audioLibrary) {
    if (std::optional<AudioConfig> shipped = AudioConfig::Load(kLibraryResource))
      audioLibrary = std::make_shared<AudioConfig>(std::move(*shipped));
  }
  homeMusicSource = CreateSource("HomeMusic", true);
  gameplayMusicSource = CreateSource("GameplayMusic", true);
  soundSource = CreateSource("Sound", false);
}

engine::AudioSource* AudioManager::CreateSource(const char* name, bool loop) {
  engine::AudioSource* source = engine::GameObject::Create(name, &gameObject())->AddComponent<engine::AudioSource>();
  source->loop = loop;
  return source;
}

engine::Task<void> AudioManager::OnInited() {
  // Both switches must be read before ApplyLevel, which chooses between the slider and silence by
  // them.
  IsSoundOn = PrefsExtension::GetBool(kSoundToggleKey, true);
  IsMusicOn = PrefsExtension::GetBool(kMusicToggleKey, true);
  ApplyLevel(AudioType::Sound);
  ApplyLevel(AudioType::Music);
  homeMusicSource->mute = gameplayMusicSource->mute = !IsMusicOn;
  co_await engine::Yield();
  co_await InitializeMusicSystem();
}

engine::Task<void> AudioManager::InitializeMusicSystem() {
  // The chapter manager gets a plain pointer with no share in the ownership, and null when no
  // library was loaded.
  chapterMusic_ = std::make_unique<ChapterMusicManager>(audioLibrary.get());
  const int chapter = chapterSource ? chapterSource->GetCurrentChapter() : 1;
  chapterMusic_->InitializeFirstTimeMusic(chapter);
  // Both tracks have to be set before the play call, since PlayHomeMusic returns at once while its
  // track is Unknown.
  CurrentHomeMusic = chapterMusic_->CurrentChapterHomeMusic();
  CurrentGameplayMusic = chapterMusic_->CurrentChapterGameplayMusic();
  co_await PlayHomeMusic(false);
}

// A kind plays at its authored volumes times the stored slider, or not at all.
void AudioManager::ApplyLevel(AudioType type) {
  if (!audioLibrary) return;
  const bool on = type == AudioType::Sound ? IsSoundOn : IsMusicOn;
  const float slider = StoredSlider(type == AudioType::Sound ? kSoundVolumeKey : kMusicVolumeKey);
  // Rescales only the library entries; a source that is already playing keeps its own volume until
  // something sets it. An authored volume of 1 with slider 0.6 and DefaultVolume 0.5 plays at 0.3.
  audioLibrary->SetVolume(type, on ? slider : 0.0f);
}

void AudioManager::PlaySound(SoundType type) {
  const Sound* sound = IsSoundOn ? GetSound(type) : nullptr;
  if (sound == nullptr) return;
  // The source is shared with PlaySoundRandomizePitch, whose last random pitch would otherwise
  // carry over.
  soundSource->pitch = 1;
  soundSource->PlayOneShot(sound->Clip, sound->GetVolume());
  played_.push_back(type);
}

void AudioManager::PlaySoundRandomizePitch(SoundType type, float minPitch, float maxPitch) {
  const Sound* sound = IsSoundOn ? GetSound(type) : nullptr;
  if (sound == nullptr) return;
  soundSource->pitch = engine::Random::Range(minPitch, maxPitch);
  soundSource->PlayOneShot(sound->Clip, sound->GetVolume());
  played_.push_back(type);
}

// Compares the clip object, not its name: ReadEntries makes a separate clip for each entry, so two
// entries naming the same clip still differ.
bool AudioManager::IsPlayingClip(const engine::AudioSource* source, MusicType type) const {
  const Music* music = GetMusic(type);
  return source->isPlaying() && music && source->clip == music->Clip;
}

engine::Task<void> AudioManager::PlayHomeMusic(bool fadeTransition) {
  if (!IsMusicOn || CurrentHomeMusic == MusicType::Unknown) co_return;
  // The flag matters as well as the clip: during a cross-fade to gameplay the home source still
  // plays its track, and a request to return must get past this check.
  if (IsPlayingHomeMusic && IsPlayingClip(homeMusicSource, CurrentHomeMusic)) co_return;
  // Set before the first wait, so a cross-fade already running sees the newer choice when it
  // decides whether to stop its outgoing source.
  IsPlayingHomeMusic = true;
  if (fadeTransition && gameplayMusicSource->isPlaying()) {
    co_await CrossFadeMusic(gameplayMusicSource, homeMusicSource, CurrentHomeMusic);
  } else {
    co_await PlayMusicOnSource(homeMusicSource, CurrentHomeMusic, fadeTransition);
    gameplayMusicSource->Stop();
  }
}

// Mirrors PlayHomeMusic with the sources and the flag reversed.
engine::Task<void> AudioManager::PlayGameplayMusic(bool fadeTransition) {
  if (!IsMusicOn || CurrentGameplayMusic == MusicType::Unknown) co_return;
  if (!IsPlayingHomeMusic && IsPlayingClip(gameplayMusicSource, CurrentGameplayMusic)) co_return;
  IsPlayingHomeMusic = false;
  if (fadeTransition && homeMusicSource->isPlaying()) {
    co_await CrossFadeMusic(homeMusicSource, gameplayMusicSource, CurrentGameplayMusic);
  } else {
    co_await PlayMusicOnSource(gameplayMusicSource, CurrentGameplayMusic, fadeTransition);
    homeMusicSource->Stop();
  }
}

engine::Task<void> AudioManager::PlayMusicOnSource(engine::AudioSource* source, MusicType type, bool fadeIn) {
  if (source == nullptr) co_return;
  const Music* music = GetMusic(type);
  if (music == nullptr) {
    engine::Log::Warning("Music not found: " + engine::json::EnumText(type));
    co_return;
  }
  if (source->isPlaying() && source->clip == music->Clip) co_return;
  source->clip = music->Clip;
  source->loop = true;
  if (fadeIn) {
    // FadeAudioSource takes its starting point from the source's current volume, so zero has to be
    // set first for a rise from silence.
    source->SetVolume(0);
    source->Play();
    co_await FadeAudioSource(source, music->GetVolume(), fadeTransitionDuration);
  } else {
    ++fadeGeneration_[source];  // an older fade must not pull the new volume away
    source->SetVolume(music->GetVolume());
    source->Play();
    co_await engine::Yield();
  }
}

engine::Task<void> AudioManager::CrossFadeMusic(engine::AudioSource* from, engine::AudioSource* to, MusicType type) {
  if (from == nullptr || to == nullptr) co_return;
  const Music* music = GetMusic(type);
  if (music == nullptr) {
    engine::Log::Warning("Music not found: " + engine::json::EnumText(type));
    co_return;
  }
  to->clip = music->Clip;
  to->SetVolume(0);
  to->loop = true;
  to->Play();
  // Both fades run side by side, and either may end early when a newer fade takes over its source.
  // The flag is therefore read again afterwards: an outgoing home source is stopped only if
  // gameplay is still the chosen kind.
  co_await engine::WhenAll(FadeAudioSource(from, 0, fadeTransitionDuration),
                           FadeAudioSource(to, music->GetVolume(), fadeTransitionDuration));
  // A newer request may have brought the outgoing source back meanwhile.
  if (from == homeMusicSource ? !IsPlayingHomeMusic : IsPlayingHomeMusic) from->Stop();
}

// Moves linearly from the current volume: from 0.8 to 0 over 1.5 seconds, it stands at 0.4 after
// 0.75. A duration of zero skips the loop, and with it the division, and sets the target at once.
engine::Task<void> AudioManager::FadeAudioSource(engine::AudioSource* source, float target, float duration) {
  if (source == nullptr) co_return;
  // Taking a new number retires the older fade: if that one holds 4 and this one gets 5, the older
  // sees the mismatch on waking and leaves without touching the volume.
  const int generation = ++fadeGeneration_[source];
  const float start = source->volume;
  float elapsed = 0;
  while (elapsed < duration) {
    co_await engine::Yield();
    if (fadeGeneration_[source] != generation) co_return;
    elapsed += engine::Time::unscaledDeltaTime();
    source->SetVolume(start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (target - start));
  }
  source->SetVolume(target);
}

void AudioManager::Toggle(AudioType type, bool on) {
  PrefsExtension::SetBool(type == AudioType::Sound ? kSoundToggleKey : kMusicToggleKey, on);
  if (type == AudioType::Sound) {
    IsSoundOn = on;
    ApplyLevel(AudioType::Sound);
    return;
  }
  // Must be set before ApplyLevel and the play calls, which read it. Switching off mutes the
  // sources without stopping them, so on switching back the play call returns early if the right
  // clip is still playing, and otherwise starts it.
  IsMusicOn = on;
  ApplyLevel(AudioType::Music);
  homeMusicSource->mute = gameplayMusicSource->mute = !on;
  if (!on) return;
  if (IsPlayingHomeMusic && CurrentHomeMusic != MusicType::Unknown)
    PlayHomeMusic(false).Forget();
  else if (!IsPlayingHomeMusic && CurrentGameplayMusic != MusicType::Unknown)
    PlayGameplayMusic(false).Forget();
}

void AudioManager::Toggle(AudioType type) { Toggle(type, !(type == AudioType::Sound ? IsSoundOn : IsMusicOn)); }

void AudioManager::OnChapterChanged(int newChapter) {
  if (!chapterMusic_) {
    engine::Log::Warning("ChapterMusicManager not initialized!");
    return;
  }
  // The pair is updated even while music is off; the play call then returns at once, and switching
  // music on later uses the new tracks. An unchanged track that is already playing is left alone.
  chapterMusic_->OnChapterChanged(newChapter);
  CurrentHomeMusic = chapterMusic_->CurrentChapterHomeMusic();
  CurrentGameplayMusic = chapterMusic_->CurrentChapterGameplayMusic();
  if (IsPlayingHomeMusic)
    PlayHomeMusic(true).Forget();
  else
    PlayGameplayMusic(true).Forget();
}

void AudioManager::OnSoundVolumeChanged(float value) {
  engine::Prefs::SetFloat(kSoundVolumeKey, std::clamp(value, 0.0f, 1.0f));
  ApplyLevel(AudioType::Sound);
}

void AudioManager::OnMusicVolumeChanged(float value) {
  engine::Prefs::SetFloat(kMusicVolumeKey, std::clamp(value, 0.0f, 1.0f));
  ApplyLevel(AudioType::Music);
  // Rescaling the library does not reach a source that has already been given its volume, so the
  // new value is pushed here to whichever source holds one of the current tracks.
  for (engine::AudioSource* source : {homeMusicSource, gameplayMusicSource}) {
    if (!source->clip) continue;
    for (MusicType type : {CurrentHomeMusic, CurrentGameplayMusic}) {
      const Music* music = GetMusic(type);
      if (music && music->Clip == source->clip) {
        // Retires a running fade, whose next step would overwrite the volume set below.
        ++fadeGeneration_[source];
        source->SetVolume(music->GetVolume());
      }
    }
  }
}

// Reads the preference and needs no instance. The slider plays no part: switched on with the
// slider at 0.3 still gives 1.
int AudioManager::SoundVolume() { return PrefsExtension::GetBool(kSoundToggleKey, true) ? 1 : 0; }
int AudioManager::MusicVolume() { return PrefsExtension::GetBool(kMusicToggleKey, true) ? 1 : 0; }

void AudioManager::PauseMusicSource() {
  homeMusicSource->Pause();
  gameplayMusicSource->Pause();
}

// Resumes only the source of the current kind; the other one stays paused.
void AudioManager::PlayMusicSource() {
  if (!IsMusicOn) return;
  (IsPlayingHomeMusic ? homeMusicSource : gameplayMusicSource)->UnPause();
}

// Leaves the kind flag and the current tracks as they are, so a later play request finds the
// source stopped and can start its track again.
void AudioManager::StopAllMusic() {
  homeMusicSource->Stop();
  gameplayMusicSource->Stop();
}

void AudioManager::ResetMusicSelectionData() {
  // Does nothing until InitializeMusicSystem has run. The current tracks are not changed here.
  if (chapterMusic_) ChapterMusicManager::ResetMusicSelectionData();
}

// Null stands for both a missing library and a missing entry, so callers need just one check.
const Sound* AudioManager::GetSound(SoundType type) const {
  return audioLibrary ? audioLibrary->GetSound(type) : nullptr;
}

const Music* AudioManager::GetMusic(MusicType type) const {
  return audioLibrary ? audioLibrary->GetMusic(type) : nullptr;
}

}  // namespace ZIDeroRor
