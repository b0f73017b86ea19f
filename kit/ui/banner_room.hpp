#pragma once
// BannerRoom: what the UI's bottom padding asks of the ads service, the
// heights of its banner. The ads wiring installs the two readers; until then
// (and in a build without ads) there is no banner and both read 0.

#include <functional>

namespace ZIDeroRor::UI {

struct BannerRoom {
  // The banner's height when it holds a loaded ad, else 0.
  static inline std::function<float()> LoadedBannerHeight;
  // The banner's height when the home screen shows banners, else 0.
  static inline std::function<float()> HomeScreenBannerHeight;

  static float Loaded() { return LoadedBannerHeight ? LoadedBannerHeight() : 0.0f; }
  static float HomeScreen() { return HomeScreenBannerHeight ? HomeScreenBannerHeight() : 0.0f; }
};

}  // namespace ZIDeroRor::UI
