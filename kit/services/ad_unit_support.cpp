/*
 * Converts the ad SDK's descriptions and errors into the kit's own types, times load retries and
 * passes impression revenue on to analytics and attribution.
 */
#include "kit/services/ad_unit_support.hpp"

#include <algorithm>
#include <cmath>

#include "kit/services/analytics_manager.hpp"
#include "kit/services/qd_attribution.hpp"

namespace ZIDeroRor {

// Doubles per attempt up to a cap: attempt 3 waits 8 seconds, attempt 6 and later 64.
double RetryDelaySeconds(int retryAttempt) { return std::pow(2.0, std::min(6, retryAttempt)); }

AdInfo ToAdInfo(const engine::sdk::AdDescription& d) {
  // Filled by position, so the order must follow AdInfo's fields.
  return {d.adUnitIdentifier, d.format, d.networkName, d.networkPlacement, d.placement, d.revenue, d.revenuePrecision};
}

// A code that ErrorCode does not list keeps its number.
ErrorInfo ToErrorInfo(const engine::sdk::AdError& error) { return {static_cast<ErrorCode>(error.code), error.message}; }

AdsStatus LoadFailureStatus(const engine::sdk::AdError& error) {
  const bool network = error.code == static_cast<int>(ErrorCode::NetworkError) ||
                       error.code == static_cast<int>(ErrorCode::NetworkTimeout) ||
                       error.code == static_cast<int>(ErrorCode::NoNetwork);
  return network ? AdsStatus::ads_load_no_internet : AdsStatus::ads_fail;
}

void ReportRevenue(const engine::sdk::AdDescription& description, const char* attributionEvent) {
  const AdInfo info = ToAdInfo(description);
  // Attribution is still told when no analytics manager exists.
  if (AnalyticsManager::HasInstance()) AnalyticsManager::Instance()->Log_AdRevenue(info);
  QDAttribution::TrackEvent(attributionEvent);
  QDAttribution::TrackAdRevenueAmount(info);
}

}  // namespace ZIDeroRor
