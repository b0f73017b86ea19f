#pragma once
// QDFullScreenAd: what the interstitial, rewarded and app-open units share:
// the unit id, the subscription to the SDK's callbacks of their kind (ended
// with the unit), loading, and the retry of failed loads with back-off on the
// host's game clock. A retry holds only a weak reference, so a unit dropped
// while it waits is never called. Units are owned by AdsManager (shared, for
// those weak references).

#include <memory>
#include <string>

#include "engine/sdk/mediation.hpp"
#include "kit/services/ad_unit_host.hpp"

namespace ZIDeroRor {

class QDFullScreenAd : public std::enable_shared_from_this<QDFullScreenAd> {
 public:
  QDFullScreenAd(AdUnitHost& host, engine::sdk::AdKind kind, std::string adUnitId);
  virtual ~QDFullScreenAd();
  QDFullScreenAd(const QDFullScreenAd&) = delete;
  QDFullScreenAd& operator=(const QDFullScreenAd&) = delete;

  const std::string& AdUnitId() const { return adUnitId_; }
  bool IsLoaded() const { return engine::sdk::Mediation::IsReady(kind_, adUnitId_); }
  int RetryAttempt() const { return retryAttempt_; }

 protected:
  // Subscribes and starts the first load; called by the unit once it is owned.
  void Start(engine::sdk::AdCallbacks callbacks);
  void Load();
  // Counts the failure and schedules the next load; true for the first of a streak.
  bool RetryLater();
  void OnLoadCompleted() { retryAttempt_ = 0; }

  AdUnitHost& host_;
  engine::sdk::AdKind kind_;
  std::string adUnitId_;

 private:
  int subscription_ = 0;
  int retryAttempt_ = 0;
};

}  // namespace ZIDeroRor
