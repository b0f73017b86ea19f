/*
 * Turns tracking calls into TrackedRecord values and passes them through one gate: Track drops a
 * record unless the SDK is started, enabled and not forgotten, then queues it while offline or
 * hands it to Send, which writes the JSON line and keeps the record. All of this works on one
 * process-wide State, which Reset replaces. Queries go the other way: Answer takes the value at
 * the time of the call and posts the callback to the main queue.
 */
#include "engine/sdk/attribution.hpp"

#include <utility>

#include "engine/json/value.hpp"
#include "engine/sdk/event_file.hpp"
#include "engine/tasks/main_queue.hpp"

namespace engine::sdk {
namespace {

struct State {
  std::optional<AttributionConfig> config;
  bool enabled = true;
  bool forgotten = false;
  bool offline = false;
  std::vector<TrackedRecord> waiting;  // while offline
  std::vector<TrackedRecord> tracked;
  std::map<std::string, std::string> callbackParameters;
  std::map<std::string, std::string> partnerParameters;
  std::optional<std::string> pushToken;
  std::optional<std::string> lastDeeplink;
  std::optional<AttributionTestOptions> testOptions;
  AttributionDeviceIds ids;
};

State& Current() {
  static State state;
  return state;
}

// Enable cannot undo a forget request: forgotten is a separate flag that only Reset clears.
bool Tracking() { return Current().config.has_value() && Current().enabled && !Current().forgotten; }

// Tests the optional fields in a fixed order and writes the first one present, so a record should
// hold just one kind. A record with none of them is written as the forget request; gdprForgetMe
// itself is not read.
json::Json Line(const TrackedRecord& record) {
  json::Json line;
  if (record.event) {
    line = json::Json{{"event", record.event->eventToken}};
  } else if (record.adRevenue) {
    const AdRevenue& revenue = *record.adRevenue;
    line = json::Json{{"ad_revenue", revenue.source},         {"revenue", revenue.revenue},
                      {"currency", revenue.currency},         {"network", revenue.adRevenueNetwork},
                      {"ad_unit", revenue.adRevenueUnit},     {"placement", revenue.adRevenuePlacement}};
  } else if (record.thirdPartySharing) {
    const std::optional<bool>& enabled = record.thirdPartySharing->isEnabled;
    line = json::Json{{"third_party_sharing", enabled ? json::Json(*enabled) : json::Json(nullptr)}};
  } else if (record.measurementConsent) {
    // The branch tests presence, not the value, so a refusal is still written, as false.
    line = json::Json{{"measurement_consent", *record.measurementConsent}};
  } else {
    line = json::Json{{"gdpr_forget_me", true}};
  }
  if (!record.callbackParameters.empty()) line["callback_params"] = record.callbackParameters;
  if (!record.partnerParameters.empty()) line["partner_params"] = record.partnerParameters;
  return line;
}

void Send(TrackedRecord record) {
  // The line is built first because the next statement moves the record away.
  AppendEventLine(Attribution::kFileSetting, Line(record));
  Current().tracked.push_back(std::move(record));
}

// Events and revenue carry the global parameters set when they are tracked.
void Track(TrackedRecord record, bool withParameters) {
  if (!Tracking()) return;
  if (withParameters) {
    // Copied now, so a record waiting offline keeps the parameters of the moment it was tracked,
    // even if they change before it is sent.
    record.callbackParameters = Current().callbackParameters;
    record.partnerParameters = Current().partnerParameters;
  }
  if (Current().offline)
    Current().waiting.push_back(std::move(record));
  else
    Send(std::move(record));
}

// The answer reaches the caller on a later frame.
template <class T>
void Answer(std::function<void(T)> callback, T value) {
  if (!callback) return;
  const std::shared_ptr<MainQueue> queue = MainQueue::Current();
  if (queue) queue->Post([callback = std::move(callback), value = std::move(value)] { callback(value); });
}

}  // namespace

const char* ToString(AttributionEnvironment environment) {
  return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

void Attribution::InitSdk(const AttributionConfig& config) {
  // The first configuration wins; a later call changes nothing until Reset.
  if (!Current().config) Current().config = config;
}

bool Attribution::IsStarted() { return Current().config.has_value(); }

std::optional<AttributionConfig> Attribution::StartedWith() { return Current().config; }

void Attribution::TrackEvent(const AttributionEvent& event) { Track({.event = event}, true); }

void Attribution::TrackAdRevenue(const AdRevenue& adRevenue) { Track({.adRevenue = adRevenue}, true); }

void Attribution::Enable() { Current().enabled = true; }
void Attribution::Disable() { Current().enabled = false; }
void Attribution::IsEnabled(std::function<void(bool)> callback) {
  Answer(std::move(callback), Current().enabled && !Current().forgotten);
}

void Attribution::SwitchToOfflineMode() { Current().offline = true; }

void Attribution::SwitchBackToOnlineMode() {
  Current().offline = false;
  // Taken out of the state before sending, then cleared because a moved-from vector has no
  // guaranteed contents. Send does not ask Tracking again, so records accepted earlier go out even
  // if the SDK was disabled meanwhile.
  std::vector<TrackedRecord> waiting = std::move(Current().waiting);
  Current().waiting.clear();
  for (TrackedRecord& record : waiting) Send(std::move(record));
}

bool Attribution::IsOffline() { return Current().offline; }

void Attribution::SetPushToken(std::string pushToken) { Current().pushToken = std::move(pushToken); }
std::optional<std::string> Attribution::PushToken() { return Current().pushToken; }

// Calls Send directly, so the request goes out at once even in offline mode, and clears the queue
// first so that nothing tracked earlier follows it. Does nothing before InitSdk, while disabled or
// on a second call, since Tracking is then false.
void Attribution::GdprForgetMe() {
  if (!Tracking()) return;
  Current().waiting.clear();
  Send({.gdprForgetMe = true});
  Current().forgotten = true;
}

void Attribution::ProcessDeeplink(std::string deeplink) { Current().lastDeeplink = std::move(deeplink); }

void Attribution::ProcessAndResolveDeeplink(std::string deeplink, std::function<void(std::string)> callback) {
  // Copied here because the next line moves the text into the answer.
  Current().lastDeeplink = deeplink;
  Answer(std::move(callback), std::move(deeplink));
}

void Attribution::AddGlobalPartnerParameter(std::string key, std::string value) {
  Current().partnerParameters[std::move(key)] = std::move(value);
}
void Attribution::AddGlobalCallbackParameter(std::string key, std::string value) {
  Current().callbackParameters[std::move(key)] = std::move(value);
}
void Attribution::RemoveGlobalPartnerParameter(const std::string& key) { Current().partnerParameters.erase(key); }
void Attribution::RemoveGlobalCallbackParameter(const std::string& key) { Current().callbackParameters.erase(key); }
void Attribution::RemoveGlobalPartnerParameters() { Current().partnerParameters.clear(); }
void Attribution::RemoveGlobalCallbackParameters() { Current().callbackParameters.clear(); }

// Sharing choices pass the same gate and offline queue as events but carry no global parameters;
// an unset isEnabled is still tracked.
void Attribution::TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) {
  Track({.thirdPartySharing = sharing}, false);
}

void Attribution::TrackMeasurementConsent(bool consent) { Track({.measurementConsent = consent}, false); }

void Attribution::GetAdid(std::function<void(std::string)> callback) { Answer(std::move(callback), Current().ids.adid); }
void Attribution::GetAttribution(std::function<void(AttributionData)> callback) {
  Answer(std::move(callback), AttributionData{"Organic", "Organic", ""});
}
void Attribution::GetGoogleAdId(std::function<void(std::string)> callback) {
  Answer(std::move(callback), Current().ids.googleAdId);
}
void Attribution::GetAmazonAdId(std::function<void(std::string)> callback) {
  Answer(std::move(callback), Current().ids.amazonAdId);
}
void Attribution::GetSdkVersion(std::function<void(std::string)> callback) {
  // Wrapped in std::string so that both arguments of Answer give the same T; with the bare
  // constant, deduction would fail.
  Answer(std::move(callback), std::string(kSdkVersion));
}
void Attribution::GetLastDeeplink(std::function<void(std::string)> callback) {
  Answer(std::move(callback), Current().lastDeeplink.value_or(""));
}

void Attribution::SetTestOptions(const AttributionTestOptions& options) { Current().testOptions = options; }
std::optional<AttributionTestOptions> Attribution::TestOptions() { return Current().testOptions; }

void Attribution::SetDeviceIds(AttributionDeviceIds ids) { Current().ids = std::move(ids); }

// Holds sent records only; those waiting offline are absent until SwitchBackToOnlineMode.
const std::vector<TrackedRecord>& Attribution::Tracked() { return Current().tracked; }

void Attribution::Reset() { Current() = State{}; }

}  // namespace engine::sdk
