#pragma once
// QDAppOpenAd: the app-open unit. ShowAdIfAvailable shows a ready ad, or
// waits for the load it starts and shows the ad when that load completes,
// however late. It reports revenue only.

#include <memory>

#include "kit/services/qd_full_screen_ad.hpp"

namespace ZIDeroRor {

class QDAppOpenAd : public QDFullScreenAd {
 public:
  static std::shared_ptr<QDAppOpenAd> Create(AdUnitHost& host, std::string openAdUnitId);

  bool ShowAdIfAvailable();
  bool IsAdAvailable() const { return IsLoaded(); }
  bool IsWaitingToShow() const { return waitToShow; }

 private:
  using QDFullScreenAd::QDFullScreenAd;
  bool waitToShow = false;
};

}  // namespace ZIDeroRor
