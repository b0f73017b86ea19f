#pragma once
// The authored audio library: one entry per sound and per music track, each a
// clip with its authored default volume and its current volume (what the
// switches and sliders change). An entry plays at GetVolume, Volume times
// DefaultVolume. The library of the game ships as the resource
// "Audio/AudioConfig"; its clips are shared with the sources that play them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/json/enum_names.hpp"

namespace ZIDeroRor {

enum class SoundType : std::int32_t {
  Unknown = 0, UIButton = 1, LevelFailed = 2, LevelSuccess = 3, TilePicked = 4, TripleMatch = 5, OpenGiftBox = 6,
  LuckyDrawSpin = 7, CoinCollect = 8, OpenChest = 9, AddSlot = 10, UIPopupOpen = 11, UIPopupClose = 12, Star = 13,
  LuckySpin_ShowReward = 14, SagaChest_ShowReward = 15, UserMagicTool = 16, PlaceCup = 17, PlacePlate = 18,
  BoxFlying = 19, Confetti = 20, ParticleSpawn = 21, ParticleHit = 22, PiggybankBreak = 23, SpecialReward = 24,
  EventStart = 25, MasterPassRankComplete = 26, BoxDone = 27, CarTap = 28, CarMerge = 29, CarShuffle = 30,
  LevelFailedNotContinue = 31, CarAppearAfterMysteriousBox = 32, SoundEndingCoin = 33, BoxPlateBreak = 34,
  BoxBaseBreak = 35, OutOfMove = 36, KeyHitCurtain = 37,
};

enum class MusicType : std::int32_t {
  Unknown = 0, Bgm1 = 1, Bgm2 = 2, Bgm3 = 3, Gameplay1 = 100, Gameplay2 = 101, Gameplay3 = 102,
};
VELMORA_ENUM_BY_NAME(MusicType, Unknown, Bgm1, Bgm2, Bgm3, Gameplay1, Gameplay2, Gameplay3)

enum class AudioType : std::int32_t { Sound = 0, Music = 1 };

struct Audio {
  float DefaultVolume = 1;
  float Volume = 1;
  std::shared_ptr<const engine::AudioClip> Clip;
  float GetVolume() const { return Volume * DefaultVolume; }
};

struct Sound : Audio {
  SoundType Type = SoundType::Unknown;
};

struct Music : Audio {
  MusicType Type = MusicType::Unknown;
};

class AudioConfig {
 public:
  std::vector<Sound> Sounds;
  std::vector<Music> MusicsGameplay;
  std::vector<Music> MusicHome;

  // The library from its JSON text: {"Sounds": [{"Type": 28, "Clip": "car_tap",
  // "Length": 0.4, "DefaultVolume": 0.8, "Volume": 1}], "MusicsGameplay": [...],
  // "MusicHome": [...]}; Type, Clip and Length are required. Bad text: logged, none.
  static std::optional<AudioConfig> FromJson(std::string_view text);
  // The library of a resource path; missing or bad: logged, none.
  static std::optional<AudioConfig> Load(std::string_view resourcePath);

  // Every entry of the kind (Music: both music lists) at its authored volume
  // times level; level 0 silences the kind.
  void SetVolume(AudioType type, float level);
  // On: the authored volumes back; off: silent.
  void Toggle(AudioType type, bool on) { SetVolume(type, on ? 1.0f : 0.0f); }

  const Sound* GetSound(SoundType type) const;
  // The home list first, then the gameplay list.
  const Music* GetMusic(MusicType type) const;

 private:
  // The Volume each entry was authored with, in list order (sounds, gameplay, home).
  std::vector<float> authored_;
  void RememberAuthored();
};

}  // namespace ZIDeroRor
