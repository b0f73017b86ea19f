#pragma once
// What the ad units share: the back-off of failed loads, the report of the
// first failure of a streak, and the ad description in the kit's terms.

#include <string>

#include "engine/sdk/mediation.hpp"
#include "kit/services/ad_request.hpp"

namespace ZIDeroRor {

// After the n-th failed load in a row the unit loads again 2^min(6, n) seconds later.
double RetryDelaySeconds(int retryAttempt);

AdInfo ToAdInfo(const engine::sdk::AdDescription& description);
ErrorInfo ToErrorInfo(const engine::sdk::AdError& error);

// ads_load_no_internet for the network errors (-1000, -1001, -1009), else ads_fail.
AdsStatus LoadFailureStatus(const engine::sdk::AdError& error);

// Analytics and attribution of one paid impression.
void ReportRevenue(const engine::sdk::AdDescription& description, const char* attributionEvent);

}  // namespace ZIDeroRor
