/*
 * Shows a full-screen ad and turns the ad callbacks into one awaited bool. WatchAd stores the
 * request and a one-shot closure, asks the mediation to show, and suspends. The hidden or
 * displayFailed callback later runs Finish, which resolves that wait. The stored request outlives
 * the call, so callbacks can tie their analytics to it.
 */
#include "kit/services/qd_interstitial_ad.hpp"

#include "engine/tasks/completion_source.hpp"
#include "kit/services/ad_unit_support.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/qd_attribution.hpp"

namespace ZIDeroRor {

namespace {

AnalyticsManager* Analytics() { return AnalyticsManager::HasInstance() ? AnalyticsManager::Instance() : nullptr; }

}  // namespace

std::shared_ptr<QDInterstitialAd> QDInterstitialAd::Create(AdUnitHost& host, std::string interstitialAdUnitId) {
  std::shared_ptr<QDInterstitialAd> unit(
      new QDInterstitialAd(host, engine::sdk::AdKind::Interstitial, std::move(interstitialAdUnitId)));
  engine::sdk::AdCallbacks callbacks;
  // The callbacks hold a raw pointer and no share of ownership, so the unit has to outlive their
  // use.
  QDInterstitialAd* self = unit.get();
  callbacks.loaded = [self](const std::string&, const engine::sdk::AdDescription&) {
    self->OnLoadCompleted();
    QDAttribution::TrackEvent(AttributionEventNames::ad_interstitial_request);
  };
  callbacks.loadFailed = [self](const std::string&, const engine::sdk::AdError& error) {
    // A load failure is tracked when RetryLater returns true; otherwise it passes without an
    // event.
    if (self->RetryLater())
      if (AnalyticsManager* analytics = Analytics())
        analytics->KW_Track_Ads_Failed(LoadFailureStatus(error), ToErrorInfo(error), 0);
  };
  callbacks.displayed = [self](const std::string&, const engine::sdk::AdDescription& info) {
    if (self->latestRequest)
      if (AnalyticsManager* analytics = Analytics())
        analytics->KW_Track_Ads(*self->latestRequest, AdsStatus::ads_success, info.revenue);
  };
  callbacks.clicked = [self](const std::string&, const engine::sdk::AdDescription& info) {
    if (self->latestRequest)
      if (AnalyticsManager* analytics = Analytics())
        analytics->KW_Track_Ads(*self->latestRequest, AdsStatus::ads_view, info.revenue);
  };
  callbacks.displayFailed = [self](const std::string&, const engine::sdk::AdError& error,
                                   const engine::sdk::AdDescription& info) {
    // The new load and the failure event come before Finish, so both are under way when the waiter
    // gets false.
    self->Load();
    if (self->latestRequest)
      if (AnalyticsManager* analytics = Analytics())
        analytics->KW_Track_Ads_Failed(*self->latestRequest, AdsStatus::ads_fail, ToErrorInfo(error), info.revenue);
    self->Finish(false);
  };
  callbacks.hidden = [self](const std::string&, const engine::sdk::AdDescription&) {
    self->Finish(true);
    self->Load();
  };
  callbacks.revenuePaid = [](const std::string&, const engine::sdk::AdDescription& info) {
    ReportRevenue(info, AttributionEventNames::ad_interstitial_revenue);
  };
  unit->Start(std::move(callbacks));
  return unit;
}

void QDInterstitialAd::Finish(bool shown) {
  // The closure is moved out before it runs: if the resumed caller starts another WatchAd at once,
  // its new closure is not wiped. A second Finish finds null and does nothing.
  std::function<void(bool)> closed = std::move(onAdClosed);
  onAdClosed = nullptr;
  if (closed) closed(shown);
}

engine::Task<bool> QDInterstitialAd::WatchAd(const AdRequest& request) {
  latestRequest = request;
  AnalyticsManager* analytics = Analytics();
  if (analytics) analytics->KW_Track_Ads(request, AdsStatus::ads_start, 0);
  // The start event is already tracked here, so an ad that is not loaded yields two events and
  // false, with no Show.
  if (!IsLoaded()) {
    if (analytics) analytics->KW_Track_Ads_Failed(request, AdsStatus::ads_not_loaded);
    co_return false;
  }
  auto closed = std::make_shared<engine::CompletionSource<bool>>();
  // Set before Show, so a callback raised during that call finds its waiter. The shared source
  // stays alive for both the closure and this coroutine.
  onAdClosed = [closed](bool shown) { closed->TrySetResult(shown); };
  engine::sdk::Mediation::Show(kind_, adUnitId_);
  co_return co_await closed->task();
}

}  // namespace ZIDeroRor
