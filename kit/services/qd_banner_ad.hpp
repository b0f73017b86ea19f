#pragma once
// QDBannerAd: the banner unit, created at the bottom centre of the screen as
// an adaptive banner, shown at once when the home screen shows banners. Every
// completed load announces the strip's new height (UpdateBannerViewHeight).
// A failed banner load is left to the SDK's own refresh. Owned by AdsManager.

#include <memory>
#include <string>

#include "engine/core/object.hpp"
#include "engine/core/game_object.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/services/ad_unit_host.hpp"

namespace ZIDeroRor {

class QDBannerAd {
 public:
  // Raised on every show or hide request.
  static inline MulticastEvent<bool> OnBannerAdToggled;

  // rectTransformRef: the UI root object whose rectangle's height converts
  // the banner's height into UI units; none: screen pixels.
  QDBannerAd(AdUnitHost& host, std::string bannerAdUnitId, engine::Handle<engine::GameObject> rectTransformRef = {});
  ~QDBannerAd();
  QDBannerAd(const QDBannerAd&) = delete;
  QDBannerAd& operator=(const QDBannerAd&) = delete;

  void SetActiveBannerView(bool show);
  float GetHeightInPixels() const;
  void DestroyBanner();
  bool IsShow() const { return isShow_; }
  bool HasAds() const { return hasAds_; }
  const std::string& AdUnitId() const { return bannerAdUnitId_; }

 private:
  AdUnitHost& host_;
  std::string bannerAdUnitId_;
  engine::Handle<engine::GameObject> rectTransformRef_;
  bool isShow_ = false;
  bool hasAds_ = false;
  int subscription_ = 0;
};

}  // namespace ZIDeroRor
