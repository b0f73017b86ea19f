/*
 * Tracks how far one main clip and a list of overlapping one-shots have played. The play calls set
 * state and record what was started; Update then moves the positions by one step taken from
 * unscaled time and the size of the pitch.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/time/time.hpp"

namespace engine {

void AudioSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!clip) return;
  if (paused_) {
    paused_ = false;
    return;
  }
  playing_ = true;
  position_ = 0;
  started_.push_back({clip->name, volume, pitch});
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  // Reads the name before the next line moves the pointer away.
  started_.push_back({oneShot->name, volume * volumeScale, pitch});
  oneShots_.push_back({std::move(oneShot), 0});
}

void AudioSource::Update() {
  const double step = Time::unscaledDeltaTime() * std::fabs(pitch);
  if (isPlaying() && clip) {
    position_ += step;
    if (position_ >= clip->length) {
      // fmod keeps the overshoot: at length 1.0, position 1.25 wraps to 0.25. A zero length cannot
      // be wrapped.
      if (loop && clip->length > 0)
        position_ = std::fmod(position_, clip->length);
      else
        Stop();
    }
  }
  for (Sounding& sounding : oneShots_) sounding.position += step;
  std::erase_if(oneShots_, [](const Sounding& s) { return s.position >= s.clip->length; });
}

}  // namespace engine
