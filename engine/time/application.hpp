#pragma once
// Process settings the game code writes at start-up and reads back: the build's
// application id, the target frame rate, the vertical-sync count, the device's
// language and the screen. Plain values; the app's loop reads the frame rate.
// Leaves out: real displays (the screen is the size and rate we say it is).

#include <string>

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Application {
  // The build's application id, as the stores know it.
  static inline std::string identifier = "com.velmora";
  static inline int targetFrameRate = -1;
  static inline bool multiTouchEnabled = true;
  static inline bool isPlaying = true;
  // The device's system language by its English name, as the platform names it.
  static inline std::string systemLanguage = "English";
};

struct QualitySettings {
  // Frames waited per display refresh; 0 leaves the pace to targetFrameRate.
  static inline int vSyncCount = 1;
};

// The display's refresh rate as the platform reports it: a ratio, so that
// 59.94 Hz is exact (60000/1001). A zero denominator is what a display that
// cannot tell reports.
struct RefreshRate {
  unsigned numerator = 60;
  unsigned denominator = 1;
  double value() const { return static_cast<double>(numerator) / denominator; }
};

struct Screen {
  static constexpr int NeverSleep = -1;
  static inline RefreshRate currentRefreshRate{};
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
