/*
 * Leaves quietly when there is no ads manager or the pacing refuses, and otherwise completes once
 * the ad's task does; the refusal's text is dropped.
 */
#include "kit/services/interstitial_step.hpp"

namespace ZIDeroRor {

engine::Task<void> InterstitialStep(InterstitialAdFlow flow, std::string screenName, AdsReason reason) {
  if (!AdsManager::HasInstance()) co_return;
  AdsManager* ads = AdsManager::Instance();
  std::string why;
  if (!ads->CanShowInterstitialAd(flow, why)) co_return;
  co_await ads->WatchInterstitialAd(AdRequest(std::move(screenName), AdsFormat::interstitial_ad, reason));
}

}  // namespace ZIDeroRor
