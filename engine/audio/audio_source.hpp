#pragma once
// The engine's audio playback, headless: a clip is a name and a length (no
// samples), and an AudioSource component plays one clip at a time (volume,
// pitch, loop, mute, play/pause/stop) plus any number of overlapping
// one-shots. Playback advances in Update on unscaled time times the pitch, so
// a slowed game does not slow the sound; a clip that is not looping stops at
// its end. What was started is kept (Started, OneShots) so a test or a front
// end can hear it. Leaves out: mixing, 3D sound, spatial blend, streaming.
// Clips are shared: the source and whoever authored the clip both hold it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

struct AudioClip {
  std::string name;
  double length = 1.0;  // seconds at pitch 1
};

class AudioSource : public Component {
 public:
  struct Played {
    std::string clip;
    float volume = 1;
    float pitch = 1;
  };

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  // 0..1; values outside are clamped on write through SetVolume
  float pitch = 1;
  bool loop = false;
  bool mute = false;

  void SetVolume(float value);

  // From the start, or from where it was paused.
  void Play();
  void Pause();
  void UnPause();
  // Also ends the one-shots, as the engine's stop does.
  void Stop();
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Playback position of the clip in seconds.
  double time() const { return position_; }
  // One-shots still sounding.
  std::size_t ActiveOneShots() const { return oneShots_.size(); }
  // Every Play from the start and every one-shot, oldest first.
  const std::vector<Played>& Started() const { return started_; }

 protected:
  void Update() override;

 private:
  struct Sounding {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;
  };

  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;
  std::vector<Sounding> oneShots_;
  std::vector<Played> started_;
};

}  // namespace engine
