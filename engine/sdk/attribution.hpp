#pragma once
// The attribution SDK stand-in, shaped like the real service: started once
// with the app's token and an environment, then events by token and ad
// revenue records. What it would send is kept in memory (Tracked) and each
// record appended as one JSON line to the file the setting "attribution_file"
// names (relative to the data folder; no file when unset): {"event":token},
// {"ad_revenue":source,"revenue":...,"currency":...,"network":...,
// "ad_unit":...,"placement":...}, {"third_party_sharing":bool or null},
// {"measurement_consent":bool}, {"gdpr_forget_me":true}; an event or revenue
// carries "callback_params" and "partner_params" objects while global
// parameters are set. Nothing is tracked before InitSdk, nor while disabled;
// in offline mode records wait and go out, in order, when it is back online.
// After GdprForgetMe the SDK is off for good (waiting records are dropped).
// The getters answer through their callback on a later frame (the main queue;
// none without an engine): the ids a test or front end set (empty: unknown),
// the attribution of an organic install, the last deep link processed (a
// resolved link is the link itself). Leaves out: sending, consent waiting,
// push notifications beyond keeping the token. Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class AttributionEnvironment { Sandbox, Production };
const char* ToString(AttributionEnvironment environment);

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  int attConsentWaitingInterval = 0;  // seconds
};

struct AttributionEvent {
  std::string eventToken;
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string adRevenueNetwork;
  std::string adRevenueUnit;
  std::string adRevenuePlacement;
};

// Whether the player lets the service share data with third parties; none:
// no decision stated.
struct AttributionThirdPartySharing {
  std::optional<bool> isEnabled;
};

// Where the install came from, as the service attributes it.
struct AttributionData {
  std::string trackerName;
  std::string network;
  std::string campaign;
};

// The SDK's own test switches; kept, nothing here acts on them.
struct AttributionTestOptions {
  std::string baseUrl;
  bool deleteState = false;
};

// The device's advertising ids the service would read; empty: unknown.
struct AttributionDeviceIds {
  std::string adid;
  std::string googleAdId;
  std::string amazonAdId;
};

// One record as it would be sent: an event token, an ad revenue, a
// third-party sharing or measurement consent choice, or the forget request.
struct TrackedRecord {
  std::optional<AttributionEvent> event;
  std::optional<AdRevenue> adRevenue;
  std::optional<AttributionThirdPartySharing> thirdPartySharing;
  std::optional<bool> measurementConsent;
  bool gdprForgetMe = false;
  std::map<std::string, std::string> callbackParameters;
  std::map<std::string, std::string> partnerParameters;
};

class Attribution {
 public:
  static constexpr const char* kFileSetting = "attribution_file";
  static constexpr const char* kSdkVersion = "velmora-attribution-standin-1";

  static void InitSdk(const AttributionConfig& config);
  static bool IsStarted();
  // The configuration it was started with; none before InitSdk.
  static std::optional<AttributionConfig> StartedWith();
  static void TrackEvent(const AttributionEvent& event);
  static void TrackAdRevenue(const AdRevenue& adRevenue);
  static void Enable();
  static void Disable();
  static void IsEnabled(std::function<void(bool)> callback);
  static void SwitchToOfflineMode();
  static void SwitchBackToOnlineMode();
  static bool IsOffline();
  static void SetPushToken(std::string pushToken);
  static std::optional<std::string> PushToken();
  static void GdprForgetMe();
  static void ProcessDeeplink(std::string deeplink);
  static void ProcessAndResolveDeeplink(std::string deeplink, std::function<void(std::string)> callback);
  static void AddGlobalPartnerParameter(std::string key, std::string value);
  static void AddGlobalCallbackParameter(std::string key, std::string value);
  static void RemoveGlobalPartnerParameter(const std::string& key);
  static void RemoveGlobalCallbackParameter(const std::string& key);
  static void RemoveGlobalPartnerParameters();
  static void RemoveGlobalCallbackParameters();
  static void TrackThirdPartySharing(const AttributionThirdPartySharing& sharing);
  static void TrackMeasurementConsent(bool consent);
  static void GetAdid(std::function<void(std::string)> callback);
  static void GetAttribution(std::function<void(AttributionData)> callback);
  static void GetGoogleAdId(std::function<void(std::string)> callback);
  static void GetAmazonAdId(std::function<void(std::string)> callback);
  static void GetSdkVersion(std::function<void(std::string)> callback);
  static void GetLastDeeplink(std::function<void(std::string)> callback);
  static void SetTestOptions(const AttributionTestOptions& options);
  static std::optional<AttributionTestOptions> TestOptions();

  // Script: the ids the device gives.
  static void SetDeviceIds(AttributionDeviceIds ids);
  static const std::vector<TrackedRecord>& Tracked();
  static void Reset();
};

}  // namespace engine::sdk
