/*
 * Creates one adaptive banner through the mediation SDK, shows or hides it, and passes on its
 * loads and paid revenue. The constructor subscribes before it creates the banner, so the first
 * load finds its callback in place, and then applies the host's home screen setting. A load
 * broadcasts the height the host reports and tracks a request event.
 */
#include "kit/services/qd_banner_ad.hpp"

#include "engine/sdk/mediation.hpp"
#include "engine/time/application.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/ad_unit_support.hpp"
#include "kit/services/qd_attribution.hpp"

namespace ZIDeroRor {

QDBannerAd::QDBannerAd(AdUnitHost& host, std::string bannerAdUnitId,
                       engine::Handle<engine::GameObject> rectTransformRef)
    : host_(host), bannerAdUnitId_(std::move(bannerAdUnitId)), rectTransformRef_(rectTransformRef) {
  isShow_ = host_.IsShowBannerAdsInHomeScreen();
  engine::sdk::AdCallbacks callbacks;
  callbacks.loaded = [this](const std::string&, const engine::sdk::AdDescription&) {
    hasAds_ = true;
    ListenerManager::Instance().Broadcast(ListenType::UpdateBannerViewHeight, host_.GetBannerAdHeightInPixels());
    QDAttribution::TrackEvent(AttributionEventNames::ad_banner_request);
  };
  callbacks.revenuePaid = [](const std::string&, const engine::sdk::AdDescription& info) {
    ReportRevenue(info, AttributionEventNames::ad_banner_revenue);
  };
  subscription_ = engine::sdk::Mediation::Subscribe(engine::sdk::AdKind::Banner, std::move(callbacks));
  engine::sdk::Mediation::CreateBanner(bannerAdUnitId_);
  engine::sdk::Mediation::SetBannerExtraParameter(bannerAdUnitId_, "adaptive_banner", "true");
  SetActiveBannerView(isShow_);
}

// The loaded callback captures this, so the subscription must not outlive the object. The banner
// itself is removed only by DestroyBanner.
QDBannerAd::~QDBannerAd() { engine::sdk::Mediation::Unsubscribe(subscription_); }

void QDBannerAd::SetActiveBannerView(bool show) {
  isShow_ = show;
  if (show)
    engine::sdk::Mediation::ShowBanner(bannerAdUnitId_);
  else
    engine::sdk::Mediation::HideBanner(bannerAdUnitId_);
  OnBannerAdToggled.Invoke(show);
}

float QDBannerAd::GetHeightInPixels() const {
  const float pixels = engine::sdk::Mediation::GetAdaptiveBannerHeight() * engine::sdk::Mediation::GetScreenDensity();
  if (!rectTransformRef_) return pixels;
  // For example, a height of 50 at density 3 is 150 pixels; on a screen 2400 high with a root
  // rectangle of 1920 that gives 150 / 2400 * 1920 = 120 units.
  return pixels / static_cast<float>(engine::Screen::height) * rectTransformRef_->rectTransform()->sizeDelta.y;
}

void QDBannerAd::DestroyBanner() { engine::sdk::Mediation::DestroyBanner(bannerAdUnitId_); }

}  // namespace ZIDeroRor
