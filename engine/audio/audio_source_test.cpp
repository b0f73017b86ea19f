/*
 * Checks AudioSource by running engine frames and comparing its position, playing flag and start
 * list with values worked out from the frame count. The tests share a one-second clip, so 60
 * frames of 1/60 s reach its end.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/time/time.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

class AudioSourceTest : public EngineFixture {
 protected:
  AudioSource* source = GameObject::Create("Source")->AddComponent<AudioSource>();
  std::shared_ptr<const AudioClip> second = std::make_shared<AudioClip>(AudioClip{"second", 1.0});
};

TEST_F(AudioSourceTest, AClipPlaysOnUnscaledTimeAndStopsAtItsEndUnlessLooping) {
  Time::SetTimeScale(0);  // a paused game still sounds
  source->clip = second;
  source->Play();
  RunFrames(30);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5, 1e-3);
  // 61 frames in all pass the one-second end; the extra frame keeps the result clear of rounding
  // in the summed steps.
  RunFrames(31);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  // 90 frames are 1.5 s, so one wrap leaves 0.5 s.
  RunFrames(90);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5, 1e-3) << "wrapped once";
  Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndPlayResumesFromIt) {
  source->clip = second;
  source->Play();
  RunFrames(15);
  source->Pause();
  RunFrames(30);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25, 1e-3);
  source->Play();
  RunFrames(15);
  EXPECT_NEAR(source->time(), 0.5, 1e-3);
  EXPECT_EQ(source->Started().size(), 1u) << "a resume is not a new start";
}

TEST_F(AudioSourceTest, OneShotsOverlapAtTheirOwnVolumeAndEndOnTheirOwn) {
  source->SetVolume(0.5f);
  source->PlayOneShot(second, 0.5f);
  RunFrames(30);
  source->PlayOneShot(second);
  EXPECT_EQ(source->ActiveOneShots(), 2u);
  // The first one-shot has now had 61 frames and is gone; the second has had 31 and still sounds.
  RunFrames(31);
  EXPECT_EQ(source->ActiveOneShots(), 1u);
  ASSERT_EQ(source->Started().size(), 2u);
  EXPECT_FLOAT_EQ(source->Started()[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(source->Started()[1].volume, 0.5f);
}

}  // namespace
}  // namespace engine
