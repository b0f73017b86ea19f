#pragma once
// Frame time of the running loop: the values a frame's code reads. The Engine
// owns the state and advances it in step 1 of each Step; without an engine all
// values read 0 (time scale 1). Game time (`time`, `deltaTime`) is scaled by
// `timeScale`; the unscaled values and `realtimeSinceStartup` are not. Nothing
// here reads the wall clock: the app's loop feeds real frame times in.

#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;                  // scaled seconds since start
  double unscaledTime = 0;
  double deltaTime = 0;             // scaled duration of this frame
  double unscaledDeltaTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  double fixedDeltaTime = 0.02;
  double timeScale = 1;
  std::int64_t frameCount = 0;      // frames begun since start; the first Step is frame 1
};

class Time {
 public:
  static float deltaTime() { return static_cast<float>(state().deltaTime); }
  static float unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
  static double time() { return state().time; }
  static double unscaledTime() { return state().unscaledTime; }
  static double realtimeSinceStartup() { return state().realtimeSinceStartup; }
  static double fixedTime() { return state().fixedTime; }
  static float fixedDeltaTime() { return static_cast<float>(state().fixedDeltaTime); }
  static float timeScale() { return static_cast<float>(state().timeScale); }
  static std::int64_t frameCount() { return state().frameCount; }

  static void SetTimeScale(double scale);
  static void SetFixedDeltaTime(double seconds);

  // The Engine binds its state while it lives.
  static void Bind(TimeState* state);
  static const TimeState& state();

 private:
  static TimeState* bound_;
};

}  // namespace engine
