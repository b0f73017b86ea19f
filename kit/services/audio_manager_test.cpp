/*
 * Runs an AudioManager component on small JSON music libraries and checks what its sources play,
 * how loud, and which values reach the preferences. Start builds the component, gives it a library
 * and lets Init run for a few frames; the tests then act on it and advance time with RunFrames
 * before they look at the sources. Preferences are an input as well as a result, so a test that
 * needs a saved switch or slider writes it before Start. Frame counts assume 60 frames a second.
 */
#include "kit/services/audio_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/io/prefs.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor {
namespace {

// Two home and two gameplay tracks make four pairs, so there is a pair to draw that differs from
// the current one. Home tracks are authored at 0.5 and gameplay tracks play at 1.0 without a
// DefaultVolume, which lets the fade tests tell the two levels apart.
constexpr const char* kTwoPairs = R"({
  "Sounds": [{"Type": 28, "Clip": "tap", "Length": 0.4, "DefaultVolume": 0.8, "Volume": 0.5}],
  "MusicHome": [{"Type": 1, "Clip": "home1", "Length": 60, "DefaultVolume": 0.5},
                {"Type": 2, "Clip": "home2", "Length": 60, "DefaultVolume": 0.5}],
  "MusicsGameplay": [{"Type": 100, "Clip": "play1", "Length": 60},
                     {"Type": 101, "Clip": "play2", "Length": 60}]
})";

// The single pair is the one the chapter music falls back to when nothing is stored, so a draw
// from this library cannot differ from it.
constexpr const char* kOnePair = R"({
  "MusicHome": [{"Type": 1, "Clip": "home1", "Length": 60}],
  "MusicsGameplay": [{"Type": 100, "Clip": "play1", "Length": 60}]
})";

class AudioManagerTest : public EngineFixture {
 protected:
  AudioManager* Start(const char* library = kTwoPairs) {
    audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    audio->audioLibrary = std::make_shared<AudioConfig>(*AudioConfig::FromJson(library));
    // Init is started without being awaited; the frames that follow give it time to do its work.
    audio->Init().Forget();
    RunFrames(3);
    return audio;
  }
  const std::string& ClipOf(const engine::AudioSource* source) const { return source->clip->name; }

  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, TheFirstStartDrawsAndKeepsAChapterPairAndPlaysHomeMusicAtOnce) {
  Start();
  EXPECT_EQ(engine::Prefs::GetInt(ChapterMusicManager::kLastChapterKey), 1);
  EXPECT_EQ(engine::Prefs::GetInt(ChapterMusicManager::kHomeKey), static_cast<int>(audio->CurrentHomeMusic));
  EXPECT_EQ(engine::Prefs::GetInt(ChapterMusicManager::kGameplayKey), static_cast<int>(audio->CurrentGameplayMusic));
  // To keep the default pair, 50 draws in a row would have to hit that one pair out of four, so
  // this holds in practice despite the random choice.
  EXPECT_TRUE(audio->CurrentHomeMusic != MusicType::Bgm1 || audio->CurrentGameplayMusic != MusicType::Gameplay1)
      << "the draw differs from the default pair";
  EXPECT_TRUE(audio->homeMusicSource->isPlaying());
  EXPECT_EQ(audio->homeMusicSource->clip, audio->GetMusic(audio->CurrentHomeMusic)->Clip);
  EXPECT_FLOAT_EQ(audio->homeMusicSource->volume, 0.5f) << "no fade in";
  EXPECT_FALSE(audio->gameplayMusicSource->isPlaying());
}

TEST_F(AudioManagerTest, EnteringALevelCrossFadesLinearlyAndThenStopsTheHomeSource) {
  Start();
  audio->PlayGameplayMusic(true).Forget();
  EXPECT_FALSE(audio->IsPlayingHomeMusic);
  RunFrames(45);  // half of the 1.5 s fade
  // Home falls from 0.5 to 0 while gameplay rises from 0 to 1.0, so halfway they stand at 0.25 and
  // 0.5.
  EXPECT_NEAR(audio->homeMusicSource->volume, 0.25f, 0.01f);
  EXPECT_NEAR(audio->gameplayMusicSource->volume, 0.5f, 0.01f);
  // 45 and 46 frames make 91, one more than the 90 of the whole fade, so the step that stops the
  // home source has run.
  RunFrames(46);
  EXPECT_FALSE(audio->homeMusicSource->isPlaying());
  EXPECT_TRUE(audio->gameplayMusicSource->isPlaying());
  EXPECT_FLOAT_EQ(audio->gameplayMusicSource->volume, 1.0f);
}

TEST_F(AudioManagerTest, ANewerFadeOnASourceTakesOverFromTheOlderOne) {
  Start();
  audio->PlayGameplayMusic(true).Forget();
  RunFrames(30);
  audio->PlayHomeMusic(true).Forget();  // back home before the fade ended
  // Two seconds outlast both fades. The older one began 0.5 s earlier, so if it still ran it would
  // have brought home to 0 by now.
  RunFrames(120);
  EXPECT_TRUE(audio->homeMusicSource->isPlaying());
  EXPECT_FLOAT_EQ(audio->homeMusicSource->volume, 0.5f) << "the older fade to 0 no longer pulls it down";
  EXPECT_FALSE(audio->gameplayMusicSource->isPlaying());
}

TEST_F(AudioManagerTest, MusicOffAndOnResumesTheSameTrackWhereItWas) {
  Start();
  RunFrames(60);
  audio->Toggle(AudioType::Music);
  EXPECT_TRUE(audio->homeMusicSource->mute);
  EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kMusicToggleKey), 0);
  RunFrames(30);
  audio->Toggle(AudioType::Music);
  RunFrames(2);
  EXPECT_FALSE(audio->homeMusicSource->mute);
  EXPECT_EQ(audio->homeMusicSource->Started().size(), 1u) << "not restarted";
  // About 95 frames have passed since the start, near 1.58 s. Without the 30 muted ones it would
  // be about 1.08 s, so passing 1.4 shows that the track runs on while muted instead of pausing.
  EXPECT_GT(audio->homeMusicSource->time(), 1.4);
}

TEST_F(AudioManagerTest, EnteringALevelWithMusicOffStartsNothingAndMusicOnStartsTheHomeTrack) {
  engine::Prefs::SetInt(AudioManager::kMusicToggleKey, 0);
  Start();
  audio->PlayGameplayMusic(true).Forget();
  RunFrames(2);
  // With music off, entering the level leaves this flag at home, which agrees with the track that
  // starts once music is switched on.
  EXPECT_TRUE(audio->IsPlayingHomeMusic);
  EXPECT_FALSE(audio->gameplayMusicSource->isPlaying());
  audio->Toggle(AudioType::Music, true);
  RunFrames(2);
  EXPECT_TRUE(audio->homeMusicSource->isPlaying());
  EXPECT_EQ(audio->homeMusicSource->clip, audio->GetMusic(audio->CurrentHomeMusic)->Clip);
}

TEST_F(AudioManagerTest, SoundPlaysAtItsAuthoredVolumeTimesTheSavedSlider) {
  engine::Prefs::SetInt(AudioManager::kSoundToggleKey, 0);
  engine::Prefs::SetFloat(AudioManager::kSoundVolumeKey, 0.5f);
  Start();
  audio->PlaySound(SoundType::CarTap);
  EXPECT_TRUE(audio->soundSource->Started().empty()) << "sound off";
  audio->Toggle(AudioType::Sound, true);
  audio->PlaySound(SoundType::CarTap);
  audio->PlaySound(SoundType::CarMerge);  // no entry
  ASSERT_EQ(audio->soundSource->Started().size(), 1u);
  // The saved slider 0.5, the entry's Volume 0.5 and its DefaultVolume 0.8 multiply to 0.2.
  EXPECT_FLOAT_EQ(audio->soundSource->Started()[0].volume, 0.5f * 0.5f * 0.8f);
  // Switching sound off and on must not lose the entry's own Volume: at a full slider the tap
  // plays at 0.5 * 0.8 = 0.4, where a Volume reset to 1 would give 0.8.
  audio->Toggle(AudioType::Sound, false);
  audio->Toggle(AudioType::Sound, true);
  audio->OnSoundVolumeChanged(1.0f);
  audio->PlaySound(SoundType::CarTap);
  EXPECT_FLOAT_EQ(audio->soundSource->Started().back().volume, 0.5f * 0.8f) << "the authored volume, not 1";
  // Neither the tap made with sound off nor the type without an entry is recorded.
  EXPECT_EQ(audio->Played(), (std::vector<SoundType>{SoundType::CarTap, SoundType::CarTap}));
}

TEST_F(AudioManagerTest, TheSavedMusicSliderSetsTheMusicLevelAtStart) {
  engine::Prefs::SetFloat(AudioManager::kMusicVolumeKey, 0.4f);
  Start();
  // The slider scales the authored level, so 0.4 of 0.5 gives 0.2.
  EXPECT_FLOAT_EQ(audio->homeMusicSource->volume, 0.4f * 0.5f);
  audio->OnMusicVolumeChanged(1.0f);
  EXPECT_FLOAT_EQ(audio->homeMusicSource->volume, 0.5f) << "the authored volume at a full slider";
}

TEST_F(AudioManagerTest, WithOnlyOnePairEveryDrawRepeatsItAndAWarningSaysSo) {
  constexpr const char* kWarning = "Could not find different music pair after 50 attempts. Using last generated pair.";
  Start(kOnePair);
  EXPECT_EQ(log.Count(kWarning), 1) << "the first start draws from the default pair";
  // Chapter 2 is above the stored 1, so it draws again, uses up its tries and warns a second time;
  // the chapter is recorded all the same.
  audio->OnChapterChanged(2);
  EXPECT_EQ(log.Count(kWarning), 2);
  EXPECT_EQ(audio->CurrentHomeMusic, MusicType::Bgm1);
  EXPECT_EQ(engine::Prefs::GetInt(ChapterMusicManager::kLastChapterKey), 2);
  audio->OnChapterChanged(1);  // a chapter already processed keeps the stored pair
  EXPECT_EQ(log.Count(kWarning), 2);
}

TEST_F(AudioManagerTest, AChapterChangeInALevelSwitchesTheGameplayTrackAndFadesItIn) {
  Start();
  audio->PlayGameplayMusic(false).Forget();
  RunFrames(2);
  const MusicType before = audio->CurrentGameplayMusic;
  // A new pair may change just the home track, so one chapter step may not be enough. The number
  // has to rise each time, because a chapter already processed does not draw.
  for (int chapter = 2; audio->CurrentGameplayMusic == before && chapter < 20; ++chapter)
    audio->OnChapterChanged(chapter);
  // Stops the test if no step up to chapter 19 changed the track, as the checks below would then
  // prove nothing.
  ASSERT_NE(audio->CurrentGameplayMusic, before);
  RunFrames(1);
  EXPECT_EQ(audio->gameplayMusicSource->clip, audio->GetMusic(audio->CurrentGameplayMusic)->Clip);
  EXPECT_LT(audio->gameplayMusicSource->volume, 1.0f) << "fading in";
}

}  // namespace
}  // namespace ZIDeroRor
