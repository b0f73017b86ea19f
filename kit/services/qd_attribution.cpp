/*
 * Passes the game's events, ad revenue and settings on to the attribution SDK. AddShipped fills
 * the component's configuration, and Init uses it to build the token table and start the SDK. The
 * started flag and the table are static, so the tracking calls need no component, but they do
 * nothing until Init has run with an app token. Events given by name go through the table first;
 * ready-made events and revenue skip it.
 */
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
    // Thrown into the handler below, so JSON of the wrong shape, such as a list, ends like text
    // that does not parse: logged, with an empty table.
    if (!object.is_object()) throw engine::json::JsonError("the event tokens are not a JSON object");
    // Values that are not texts are skipped one by one: {"a": "x", "b": 5} keeps only a.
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

// Only configures the component; nothing is tracked until Init is called on it.
QDAttribution* QDAttribution::AddShipped(engine::GameObject& object) {
  auto* attribution = object.AddComponent<QDAttribution>();
  attribution->analyticsConfig.AttributionToken_Android = engine::Settings::TextOr("attribution_app_token", "");
  // Without an app token Init never looks at the table, so the resource is not loaded.
  if (!attribution->analyticsConfig.AttributionToken_Android.empty())
    attribution->eventTokensAndroid = engine::Resources::LoadText("Config/AttributionEventTokens");
  return attribution;
}

engine::Task<void> QDAttribution::Init(bool isRelease) {
  appToken_ = analyticsConfig.AttributionToken_Android;
  environment_ = isRelease ? engine::sdk::AttributionEnvironment::Production
                           : engine::sdk::AttributionEnvironment::Sandbox;
  // With an empty app token IsInited keeps its value, so on a first Init the operations stay
  // silent.
  if (!appToken_.empty()) {
    // A missing table does not stop the start: events by name are then dropped, while revenue and
    // ready-made events still go out.
    if (eventTokensAndroid)
      EventTokens.emplace(*eventTokensAndroid);
    else
      engine::Log::Error("[Attribution] No event-token table");
    engine::sdk::Attribution::InitSdk({appToken_, environment_, 30});
    // Set only after InitSdk returns, so no operation reaches the SDK before it.
    IsInited = true;
  }
  // Awaited on both paths, so callers see the same kind of task with or without attribution.
  co_await engine::Yield();
}

void QDAttribution::TrackEvent(const std::string& eventName) {
  if (!IsInited || !EventTokens) return;
  const std::optional<std::string> token = EventTokens->GetToken(eventName);
  // An empty token counts as no token, so a table can list an event and still leave it unsent.
  if (!token || token->empty()) return;
  engine::sdk::Attribution::TrackEvent({*token});
}

void QDAttribution::TrackEvent(const engine::sdk::AttributionEvent* event) {
  if (!IsInited) return;
  // Checked after the started flag, so a null event is logged only once the SDK runs and passes
  // silently before that.
  if (event == nullptr) {
    engine::Log::Error("[Attribution] No event to track");
    return;
  }
  engine::sdk::Attribution::TrackEvent(*event);
}

void QDAttribution::TrackAdRevenueAmount(const AdInfo& adInfo) {
  if (!IsInited) return;
  // The amount goes out as it stands, labelled as US dollars, so adInfo.Revenue must already be in
  // that currency.
  TrackAdRevenue({"applovin_max_sdk", adInfo.Revenue, "USD", adInfo.NetworkName, adInfo.AdUnitIdentifier,
                  adInfo.Placement});
}

void QDAttribution::TrackAdRevenue(const engine::sdk::AdRevenue& adRevenue) {
  if (IsInited) engine::sdk::Attribution::TrackAdRevenue(adRevenue);
}

namespace {

using engine::sdk::Attribution;

// The other platform's operations: logged once started, nothing done.
void OnlyOnIos(const char* operation) {
  // Silent before the start, like the operations that are passed on.
  if (QDAttribution::IsInited) engine::Log::Info(std::string("[Attribution] ") + operation + " applies to iOS only");
}

}  // namespace

void QDAttribution::Enable() {
  if (IsInited) Attribution::Enable();
}

void QDAttribution::Disable() {
  if (IsInited) Attribution::Disable();
}

// Before the start the callback is dropped without being called, here and in the other operations
// that take one, so a caller must not hold up its flow for the answer.
void QDAttribution::IsEnabled(std::function<void(bool)> callback) {
  if (IsInited) Attribution::IsEnabled(std::move(callback));
}

void QDAttribution::SwitchToOfflineMode() {
  if (IsInited) Attribution::SwitchToOfflineMode();
}

void QDAttribution::SwitchBackToOnlineMode() {
  if (IsInited) Attribution::SwitchBackToOnlineMode();
}

void QDAttribution::SetPushToken(const std::string& pushToken) {
  if (IsInited) Attribution::SetPushToken(pushToken);
}

void QDAttribution::GdprForgetMe() {
  if (IsInited) Attribution::GdprForgetMe();
}

void QDAttribution::ProcessDeeplink(const std::string& deeplink) {
  if (IsInited) Attribution::ProcessDeeplink(deeplink);
}

void QDAttribution::ProcessAndResolveDeeplink(const std::string& deeplink, std::function<void(std::string)> callback) {
  if (IsInited) Attribution::ProcessAndResolveDeeplink(deeplink, std::move(callback));
}

void QDAttribution::AddGlobalPartnerParameter(const std::string& key, const std::string& value) {
  if (IsInited) Attribution::AddGlobalPartnerParameter(key, value);
}

void QDAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  if (IsInited) Attribution::AddGlobalCallbackParameter(key, value);
}

void QDAttribution::RemoveGlobalPartnerParameter(const std::string& key) {
  if (IsInited) Attribution::RemoveGlobalPartnerParameter(key);
}

void QDAttribution::RemoveGlobalCallbackParameter(const std::string& key) {
  if (IsInited) Attribution::RemoveGlobalCallbackParameter(key);
}

void QDAttribution::RemoveGlobalPartnerParameters() {
  if (IsInited) Attribution::RemoveGlobalPartnerParameters();
}

void QDAttribution::RemoveGlobalCallbackParameters() {
  if (IsInited) Attribution::RemoveGlobalCallbackParameters();
}

void QDAttribution::TrackThirdPartySharing(const engine::sdk::AttributionThirdPartySharing& sharing) {
  if (IsInited) Attribution::TrackThirdPartySharing(sharing);
}

void QDAttribution::TrackMeasurementConsent(bool consent) {
  if (IsInited) Attribution::TrackMeasurementConsent(consent);
}

void QDAttribution::GetAdid(std::function<void(std::string)> callback) {
  if (IsInited) Attribution::GetAdid(std::move(callback));
}

void QDAttribution::GetAttribution(std::function<void(engine::sdk::AttributionData)> callback) {
  if (IsInited) Attribution::GetAttribution(std::move(callback));
}

void QDAttribution::GetGoogleAdId(std::function<void(std::string)> callback) {
  if (IsInited) Attribution::GetGoogleAdId(std::move(callback));
}

void QDAttribution::GetAmazonAdId(std::function<void(std::string)> callback) {
  if (IsInited) Attribution::GetAmazonAdId(std::move(callback));
}

void QDAttribution::GetSdkVersion(std::function<void(std::string)> callback) {
  if (IsInited) Attribution::GetSdkVersion(std::move(callback));
}

void QDAttribution::GetLastDeeplink(std::function<void(std::string)> callback) {
  if (IsInited) Attribution::GetLastDeeplink(std::move(callback));
}

void QDAttribution::SetTestOptions(const engine::sdk::AttributionTestOptions& options) {
  if (IsInited) Attribution::SetTestOptions(options);
}

// The callback is left unnamed because it is never called, and so it is for the three operations
// that follow.
void QDAttribution::RequestAppTrackingAuthorization(std::function<void(int)>) {
  OnlyOnIos("RequestAppTrackingAuthorization");
}

void QDAttribution::UpdateSkanConversionValue(int, const std::string&, bool, std::function<void(std::string)>) {
  OnlyOnIos("UpdateSkanConversionValue");
}

void QDAttribution::GetIdfa(std::function<void(std::string)>) { OnlyOnIos("GetIdfa"); }

void QDAttribution::GetIdfv(std::function<void(std::string)>) { OnlyOnIos("GetIdfv"); }

int QDAttribution::GetAppTrackingAuthorizationStatus() {
  OnlyOnIos("GetAppTrackingAuthorizationStatus");
  // Returned whether or not the SDK is started; only the log line depends on that.
  return -1;
}

// Clears the kit's own static state only; the SDK is not told, and a component keeps its
// configuration, so Init can run again.
void QDAttribution::Reset() {
  IsInited = false;
  EventTokens.reset();
}

}  // namespace ZIDeroRor
