#pragma once
// QDInterstitialAd: the interstitial unit. It loads at once, reloads after
// every show and failure, and reports each show to analytics; WatchAd's wait
// ends true when the ad was shown and closed, false when it was not shown.

#include <functional>
#include <memory>
#include <optional>

#include "engine/tasks/task.hpp"
#include "kit/services/ad_request.hpp"
#include "kit/services/qd_full_screen_ad.hpp"

namespace ZIDeroRor {

class QDInterstitialAd : public QDFullScreenAd {
 public:
  static std::shared_ptr<QDInterstitialAd> Create(AdUnitHost& host, std::string interstitialAdUnitId);

  engine::Task<bool> WatchAd(const AdRequest& request);

 private:
  using QDFullScreenAd::QDFullScreenAd;
  void Finish(bool shown);

  std::function<void(bool)> onAdClosed;
  std::optional<AdRequest> latestRequest;
};

}  // namespace ZIDeroRor
