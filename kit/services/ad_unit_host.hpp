#pragma once
// What an ad unit needs of its owner (AdsManager): timed steps on the game
// clock and at the end of the frame, the test switch, the toast, the banner
// settings. Steps asked after the host has begun shutting down never run.

#include <functional>
#include <string>

namespace ZIDeroRor {

class AdUnitHost {
 public:
  virtual ~AdUnitHost() = default;
  virtual void RunAfter(double seconds, std::function<void()> work) = 0;
  virtual void RunAtEndOfFrame(std::function<void()> work) = 0;
  virtual bool IsNoAdsTest() const = 0;
  virtual void ShowNotify(const std::string& text) = 0;
  virtual bool IsShowBannerAdsInHomeScreen() const = 0;
  virtual float GetBannerAdHeightInPixels() const = 0;
};

}  // namespace ZIDeroRor
