/*
 * Turns the interstitial pacing record into JSON and writes that text to the log.
 */
#include "kit/services/ads_config.hpp"

#include "engine/core/log.hpp"
#include "engine/json/json.hpp"

namespace ZIDeroRor {

std::string InterstitialAdConfig::ToJson() const { return engine::json::utility::ToJson(*this); }

void AdsConfig::LogToJson() const { engine::Log::Info(InterstitialAdConfig.ToJson()); }

}  // namespace ZIDeroRor
