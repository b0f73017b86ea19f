/*
 * Lets a caller await the ad step unconditionally: it ends at once when there is no ads manager or
 * the flow is refused, else when the ad's task completes.
 */
#include "game/app/interstitial_step.hpp"

namespace Velmora::App {

engine::Task<void> InterstitialStep(ZIDeroRor::InterstitialAdFlow flow, std::string screenName,
                                    ZIDeroRor::AdsReason reason) {
  if (!ZIDeroRor::AdsManager::HasInstance()) co_return;
  ZIDeroRor::AdsManager* ads = ZIDeroRor::AdsManager::Instance();
  std::string why;
  if (!ads->CanShowInterstitialAd(flow, why)) co_return;
  co_await ads->WatchInterstitialAd(ZIDeroRor::AdRequest(std::move(screenName), ZIDeroRor::AdsFormat::interstitial_ad, reason));
}

}  // namespace Velmora::App
