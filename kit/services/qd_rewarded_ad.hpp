#pragma once
// QDRewardedAd: the rewarded unit. It loads at once and reloads after every
// show and failure; a shown ad's reward runs the success action once, at the
// end of the frame in which the SDK reports it. No ad ready: the toast
// "No ads available!" and ads_not_loaded. onShown runs when the SDK reports
// the ad displayed (the manager counts the watch-an-ad quest there).

#include <functional>
#include <memory>
#include <optional>

#include "kit/services/ad_request.hpp"
#include "kit/services/qd_full_screen_ad.hpp"

namespace ZIDeroRor {

class QDRewardedAd : public QDFullScreenAd {
 public:
  static constexpr const char* kNoAdsText = "No ads available!";

  static std::shared_ptr<QDRewardedAd> Create(AdUnitHost& host, std::string rewardedAdUnitId);

  void WatchAd(const AdRequest& request, std::function<void()> onSuccess, std::function<void()> onShown = {});

 private:
  using QDFullScreenAd::QDFullScreenAd;

  std::function<void()> rewardedCallback;
  std::function<void()> onDisplayed;
  bool canEarnRewarded = false;
  std::optional<AdRequest> latestRequest;
};

}  // namespace ZIDeroRor
