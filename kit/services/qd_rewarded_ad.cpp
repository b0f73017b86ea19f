/*
 * Ties one rewarded ad unit to the mediation SDK and pays its reward to the game. Create builds
 * the unit, installs the SDK callbacks and starts it; WatchAd later stores the request and the two
 * actions that those callbacks use up. The canEarnRewarded flag links the two halves: a reward is
 * paid only while it is set, and paying clears it together with the stored action.
 */
#include "kit/services/qd_rewarded_ad.hpp"

#include "engine/core/log.hpp"
#include "kit/services/ad_unit_support.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/qd_attribution.hpp"

namespace ZIDeroRor {

namespace {

// Null while no manager exists, so each caller tests the result and simply skips its tracking.
AnalyticsManager* Analytics() { return AnalyticsManager::HasInstance() ? AnalyticsManager::Instance() : nullptr; }

}  // namespace

std::shared_ptr<QDRewardedAd> QDRewardedAd::Create(AdUnitHost& host, std::string rewardedAdUnitId) {
  std::shared_ptr<QDRewardedAd> unit(new QDRewardedAd(host, engine::sdk::AdKind::Rewarded, std::move(rewardedAdUnitId)));
  engine::sdk::AdCallbacks callbacks;
  // The SDK callbacks work on this raw pointer and so must not run once the unit is gone. The
  // deferred reward uses the weak pointer instead.
  QDRewardedAd* self = unit.get();
  std::weak_ptr<QDRewardedAd> weak = unit;
  callbacks.loaded = [self](const std::string&, const engine::sdk::AdDescription&) {
    self->OnLoadCompleted();
    QDAttribution::TrackEvent(AttributionEventNames::ad_rewarded_request);
  };
  callbacks.loadFailed = [self](const std::string&, const engine::sdk::AdError& error) {
    if (self->RetryLater())
      if (AnalyticsManager* analytics = Analytics())
        analytics->KW_Track_Ads_Failed(LoadFailureStatus(error), ToErrorInfo(error), 0);
  };
  callbacks.displayed = [self](const std::string&, const engine::sdk::AdDescription& info) {
    // Moved out and cleared before the call, so an action that starts another WatchAd does not
    // have its new onDisplayed wiped afterwards.
    std::function<void()> shown = std::move(self->onDisplayed);
    self->onDisplayed = nullptr;
    if (shown) shown();
    if (self->latestRequest)
      if (AnalyticsManager* analytics = Analytics())
        analytics->KW_Track_Ads(*self->latestRequest, AdsStatus::ads_success, info.revenue);
  };
  callbacks.displayFailed = [self](const std::string&, const engine::sdk::AdError& error,
                                   const engine::sdk::AdDescription& info) {
    // Nothing was shown, so the flag and both actions are dropped; a late reward report then finds
    // nothing to pay.
    self->canEarnRewarded = false;
    self->rewardedCallback = nullptr;
    self->onDisplayed = nullptr;
    if (self->latestRequest)
      if (AnalyticsManager* analytics = Analytics())
        analytics->KW_Track_Ads_Failed(*self->latestRequest, AdsStatus::ads_fail, ToErrorInfo(error), info.revenue);
    self->Load();
  };
  callbacks.hidden = [self](const std::string&, const engine::sdk::AdDescription&) { self->Load(); };
  callbacks.receivedReward = [self, weak](const std::string&, const std::string&, int,
                                          const engine::sdk::AdDescription&) {
    QDAttribution::TrackEvent(AttributionEventNames::ad_did_earn_reward);
    // The unit may be destroyed before the frame ends, so the deferred step locks the weak pointer
    // and gives up if that fails.
    self->host_.RunAtEndOfFrame([weak] {
      std::shared_ptr<QDRewardedAd> alive = weak.lock();
      if (!alive || !alive->canEarnRewarded) return;
      // Flag and action are reset before the reward runs, so a second report in the same frame
      // pays nothing.
      alive->canEarnRewarded = false;
      std::function<void()> reward = std::move(alive->rewardedCallback);
      alive->rewardedCallback = nullptr;
      if (reward) reward();
    });
  };
  callbacks.revenuePaid = [](const std::string&, const engine::sdk::AdDescription& info) {
    ReportRevenue(info, AttributionEventNames::ad_rewarded_revenue);
  };
  unit->Start(std::move(callbacks));
  return unit;
}

void QDRewardedAd::WatchAd(const AdRequest& request, std::function<void()> onSuccess, std::function<void()> onShown) {
  // Stored ahead of the checks below, as the display callbacks report their outcome against the
  // latest request.
  latestRequest = request;
  AnalyticsManager* analytics = Analytics();
  if (analytics) analytics->KW_Track_Ads(request, AdsStatus::ads_start, 0);
  if (host_.IsNoAdsTest()) return;
  if (!IsLoaded()) {
    if (analytics) analytics->KW_Track_Ads_Failed(request, AdsStatus::ads_not_loaded);
    host_.ShowNotify(kNoAdsText);
    return;
  }
  // Both actions are in place before Show, so a display report finds them however early it
  // arrives.
  rewardedCallback = std::move(onSuccess);
  onDisplayed = std::move(onShown);
  engine::sdk::Mediation::Show(kind_, adUnitId_);
  canEarnRewarded = true;
  engine::Log::Info("[Ads] Rewarded ad shown: " + adUnitId_);
}

}  // namespace ZIDeroRor
