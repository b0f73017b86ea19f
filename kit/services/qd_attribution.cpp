#include "kit/services/qd_attribution.hpp"

#include "engine/core/log.hpp"
#include "engine/io/resources.hpp"
#include "engine/io/settings.hpp"
#include "engine/json/json.hpp"
#include "engine/tasks/awaitables.hpp"

namespace ZIDeroRor {

AttributionEventTokens::AttributionEventTokens(const std::string& json) {
  try {
    const engine::json::Json object = engine::json::Parse(json);
    if (!object.is_object()) throw engine::json::JsonError("the event tokens are not a JSON object");
    for (auto it = object.begin(); it != object.end(); ++it)
      if (it.value().is_string()) tokens_[it.key()] = it.value().get<std::string>();
  } catch (const engine::json::JsonError& error) {
    engine::Log::Error(std::string("[Attribution] The event tokens do not read: ") + error.what());
    tokens_.clear();
  }
}

std::optional<std::string> AttributionEventTokens::GetToken(const std::string& eventName) const {
  const auto found = tokens_.find(eventName);
  if (found == tokens_.end()) return std::nullopt;
  return found->second;
}

QDAttribution* QDAttribution::AddShipped(engine::GameObject& object) {
  auto* attribution = object.AddComponent<QDAttribution>();
  attribution->analyticsConfig.AttributionToken_Android = engine::Settings::TextOr("attribution_app_token", "");
  if (!attribution->analyticsConfig.AttributionToken_Android.empty())
    attribution->eventTokensAndroid = engine::Resources::LoadText("Config/AttributionEventTokens");
  return attribution;
}

engine::Task<void> QDAttribution::Init(bool isRelease) {
  appToken_ = analyticsConfig.AttributionToken_Android;
  environment_ = isRelease ? engine::sdk::AttributionEnvironment::Production
                           : engine::sdk::AttributionEnvironment::Sandbox;
  if (!appToken_.empty()) {
    if (eventTokensAndroid)
      EventTokens.emplace(*eventTokensAndroid);
    else
      engine::Log::Error("[Attribution] No event-token table");
    engine::sdk::Attribution::InitSdk({appToken_, environment_, 30});
    IsInited = true;
  }
  co_await engine::Yield();
}

void QDAttribution::TrackEvent(const std::string& eventName) {
  if (!IsInited || !EventTokens) return;
  const std::optional<std::string> token = EventTokens->GetToken(eventName);
  if (!token || token->empty()) return;
  engine::sdk::Attribution::TrackEvent({*token});
}

void QDAttribution::TrackEvent(const engine::sdk::AttributionEvent* event) {
  if (!IsInited) return;
  if (event == nullptr) {
    engine::Log::Error("[Attribution] No event to track");
    return;
  }
  engine::sdk::Attribution::TrackEvent(*event);
}

void QDAttribution::TrackAdRevenueAmount(const AdInfo& adInfo) {
  if (!IsInited) return;
  TrackAdRevenue({"applovin_max_sdk", adInfo.Revenue, "USD", adInfo.NetworkName, adInfo.AdUnitIdentifier,
                  adInfo.Placement});
}

void QDAttribution::TrackAdRevenue(const engine::sdk::AdRevenue& adRevenue) {
  if (IsInited) engine::sdk::Attribution::TrackAdRevenue(adRevenue);
}

void QDAttribution::Enable() {
  if (IsInited) engine::sdk::Attribution::Enable();
}

void QDAttribution::Disable() {
  if (IsInited) engine::sdk::Attribution::Disable();
}

bool QDAttribution::IsEnabled() { return IsInited && engine::sdk::Attribution::IsEnabled(); }

int QDAttribution::GetAppTrackingAuthorizationStatus() {
  if (IsInited) engine::Log::Info("[Attribution] App tracking authorisation applies to iOS only");
  return -1;
}

void QDAttribution::Reset() {
  IsInited = false;
  EventTokens.reset();
}

}  // namespace ZIDeroRor
