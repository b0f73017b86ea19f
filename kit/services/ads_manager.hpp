#pragma once
// AdsManager: the advertisements facade, as far as the level run calls it:
// rewarded advertisements. The ad network is a local stand-in: whether a
// rewarded unit exists, and whether a shown advertisement pays its reward at
// the end of the frame (rewardOnShow) or waits for FinishRewarded (a test or
// front end playing the viewer). Every request is kept, in order.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/core/singleton_component.hpp"
#include "kit/services/ad_request.hpp"

namespace ZIDeroRor {

class AdsManager : public SingletonComponent<AdsManager> {
 public:
  bool hasRewardedUnit = true;
  bool adsOffForTesting = false;
  bool rewardOnShow = true;

  // Without a rewarded unit (or with ads off for testing) the failure goes to
  // analytics and nothing is called back. Otherwise the quest progress
  // WatchAd is broadcast and the advertisement shown; its reward runs
  // onWatchAdSuccess at the end of that frame, then counts the rewarded ad in
  // the player record. No reward, no call.
  void WatchRewardedAds(AdRequest request, std::function<void()> onWatchAdSuccess);
  // Ends the advertisement on screen: with the reward or closed early.
  void FinishRewarded(bool rewarded);

  const std::vector<AdRequest>& Requests() const { return requests_; }
  bool IsShowingRewarded() const { return static_cast<bool>(pending_); }

 private:
  void Reward(std::function<void()> onWatchAdSuccess);

  std::vector<AdRequest> requests_;
  std::function<void()> pending_;
};

}  // namespace ZIDeroRor
