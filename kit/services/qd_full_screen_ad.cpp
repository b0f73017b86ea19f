/*
 * Links an ad unit to the mediation SDK: Start subscribes before asking for the first load, so its
 * callbacks have a receiver, and a failed load comes back to Load through RetryLater after a delay
 * taken from the failure count.
 */
#include "kit/services/qd_full_screen_ad.hpp"

#include "kit/services/ad_unit_support.hpp"

namespace ZIDeroRor {

QDFullScreenAd::QDFullScreenAd(AdUnitHost& host, engine::sdk::AdKind kind, std::string adUnitId)
    : host_(host), kind_(kind), adUnitId_(std::move(adUnitId)) {}

QDFullScreenAd::~QDFullScreenAd() {
  // 0 marks a unit that was never started.
  if (subscription_ != 0) engine::sdk::Mediation::Unsubscribe(subscription_);
}

void QDFullScreenAd::Start(engine::sdk::AdCallbacks callbacks) {
  subscription_ = engine::sdk::Mediation::Subscribe(kind_, std::move(callbacks));
  Load();
}

void QDFullScreenAd::Load() { engine::sdk::Mediation::Load(kind_, adUnitId_); }

bool QDFullScreenAd::RetryLater() {
  ++retryAttempt_;
  // Needs a unit held by a shared_ptr; otherwise the weak pointer is empty and the retry does
  // nothing.
  std::weak_ptr<QDFullScreenAd> unit = weak_from_this();
  host_.RunAfter(RetryDelaySeconds(retryAttempt_), [unit] {
    if (std::shared_ptr<QDFullScreenAd> alive = unit.lock()) alive->Load();
  });
  return retryAttempt_ == 1;
}

}  // namespace ZIDeroRor
