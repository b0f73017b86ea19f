/*
 * Wires an app-open unit to the mediation SDK and keeps an ad in stock. A show request either uses
 * the loaded ad or sets waitToShow, which the loaded callback then honours. Closing an ad, or
 * failing to display one, starts the next load.
 */
#include "kit/services/qd_app_open_ad.hpp"

#include "kit/services/ad_unit_support.hpp"
#include "kit/services/qd_attribution.hpp"

namespace ZIDeroRor {

std::shared_ptr<QDAppOpenAd> QDAppOpenAd::Create(AdUnitHost& host, std::string openAdUnitId) {
  std::shared_ptr<QDAppOpenAd> unit(new QDAppOpenAd(host, engine::sdk::AdKind::AppOpen, std::move(openAdUnitId)));
  engine::sdk::AdCallbacks callbacks;
  QDAppOpenAd* self = unit.get();
  callbacks.loaded = [self](const std::string& adUnitId, const engine::sdk::AdDescription&) {
    self->OnLoadCompleted();
    // The flag is cleared before showing, so one request gives one ad and later loads only fill
    // the stock.
    if (self->waitToShow && adUnitId == self->adUnitId_) {
      self->waitToShow = false;
      engine::sdk::Mediation::Show(self->kind_, self->adUnitId_);
    }
  };
  callbacks.loadFailed = [self](const std::string&, const engine::sdk::AdError&) {
    self->RetryLater();
    // A failed load ends the wait: the ad a later retry brings stays in stock until it is asked
    // for.
    self->waitToShow = false;
    QDAttribution::TrackEvent(AttributionEventNames::ad_open_request);
  };
  callbacks.hidden = [self](const std::string&, const engine::sdk::AdDescription&) { self->Load(); };
  callbacks.displayFailed = [self](const std::string&, const engine::sdk::AdError&,
                                   const engine::sdk::AdDescription&) { self->Load(); };
  callbacks.revenuePaid = [](const std::string&, const engine::sdk::AdDescription& info) {
    ReportRevenue(info, AttributionEventNames::ad_open_revenue);
  };
  unit->Start(std::move(callbacks));
  return unit;
}

bool QDAppOpenAd::ShowAdIfAvailable() {
  if (IsLoaded()) {
    engine::sdk::Mediation::Show(kind_, adUnitId_);
    return true;
  }
  // Set before Load, so the wait is already in place whenever the loaded callback comes. False
  // means not shown now; the ad may still appear later.
  waitToShow = true;
  Load();
  return false;
}

}  // namespace ZIDeroRor
