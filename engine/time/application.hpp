#pragma once
// Process settings the game code writes at start-up and reads back: the target
// frame rate and the screen. Plain values; the app's loop reads the frame rate.
// Leaves out: real displays (the screen is the size we say it is).

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Application {
  static inline int targetFrameRate = -1;
  static inline bool multiTouchEnabled = true;
  static inline bool isPlaying = true;
};

struct Screen {
  static constexpr int NeverSleep = -1;
  static inline int sleepTimeout = -2;  // the platform's default
  static inline int width = 1080;
  static inline int height = 1920;
  static inline Rect safeArea{0, 0, 1080, 1920};
  static void SetResolution(int w, int h) {
    width = w;
    height = h;
    safeArea = Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
  }
};

}  // namespace engine
