#pragma once
// QDAttribution: the attribution service. Init starts the SDK once with the
// app token of AnalyticsConfig and the environment the build chooses
// (production for release builds, else sandbox), and reads the table from the
// game's attribution event names to the service's event tokens. Every
// operation does nothing until the SDK is started; an event name without a
// token (or with an empty one) is skipped without a message. An empty app
// token means no attribution at all. Main thread.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/sdk/attribution.hpp"
#include "engine/tasks/task.hpp"
#include "kit/services/ad_request.hpp"

namespace ZIDeroRor {

struct AnalyticsConfig {
  std::string AttributionToken_Android;
  std::string AttributionToken_IOS;
};

namespace AttributionEventNames {
inline constexpr const char* ad_banner_request = "ad_banner_request";
inline constexpr const char* ad_banner_revenue = "ad_banner_revenue";
inline constexpr const char* ad_banner_impression = "ad_banner_impression";
inline constexpr const char* ad_interstitial_request = "ad_interstitial_request";
inline constexpr const char* ad_interstitial_revenue = "ad_interstitial_revenue";
inline constexpr const char* ad_interstitial_impression = "ad_interstitial_impression";
inline constexpr const char* ad_rewarded_request = "ad_rewarded_request";
inline constexpr const char* ad_did_earn_reward = "ad_did_earn_reward";
inline constexpr const char* ad_rewarded_revenue = "ad_rewarded_revenue";
inline constexpr const char* ad_rewarded_impression = "ad_rewarded_impression";
inline constexpr const char* ad_open_request = "ad_open_request";
inline constexpr const char* ad_open_revenue = "ad_open_revenue";
inline constexpr const char* ad_open_impression = "ad_open_impression";
inline constexpr const char* ad_native_request = "ad_native_request";
inline constexpr const char* ad_native_impression = "ad_native_impression";
inline constexpr const char* ad_native_revenue = "ad_native_revenue";
}  // namespace AttributionEventNames

// Event name to token, read from a JSON object of texts; unreadable text is
// logged and gives an empty table.
class AttributionEventTokens {
 public:
  explicit AttributionEventTokens(const std::string& json);
  explicit AttributionEventTokens(std::map<std::string, std::string> tokens) : tokens_(std::move(tokens)) {}
  // None when the name is absent.
  std::optional<std::string> GetToken(const std::string& eventName) const;

 private:
  std::map<std::string, std::string> tokens_;
};

class QDAttribution : public engine::Component {
 public:
  AnalyticsConfig analyticsConfig;
  // The event-token tables as authored JSON texts; only Android's is read.
  std::optional<std::string> eventTokensAndroid;
  std::optional<std::string> eventTokensIOS;

  static inline bool IsInited = false;
  static inline std::optional<AttributionEventTokens> EventTokens;

  // The shipped attribution on `object`: the app token of the setting
  // "attribution_app_token" (none: no attribution) and the event-token table
  // of the resource "Config/AttributionEventTokens".
  static QDAttribution* AddShipped(engine::GameObject& object);

  engine::Task<void> Init(bool isRelease);

  static void TrackEvent(const std::string& eventName);
  static void TrackEvent(const engine::sdk::AttributionEvent* event);
  static void TrackAdRevenueAmount(const AdInfo& adInfo);
  static void TrackAdRevenue(const engine::sdk::AdRevenue& adRevenue);
  // The SDK's own operations, passed on once it is started; the answers of
  // those with a callback come on a later frame.
  static void Enable();
  static void Disable();
  static void IsEnabled(std::function<void(bool)> callback);
  static void SwitchToOfflineMode();
  static void SwitchBackToOnlineMode();
  static void SetPushToken(const std::string& pushToken);
  static void GdprForgetMe();
  static void ProcessDeeplink(const std::string& deeplink);
  static void ProcessAndResolveDeeplink(const std::string& deeplink, std::function<void(std::string)> callback);
  static void AddGlobalPartnerParameter(const std::string& key, const std::string& value);
  static void AddGlobalCallbackParameter(const std::string& key, const std::string& value);
  static void RemoveGlobalPartnerParameter(const std::string& key);
  static void RemoveGlobalCallbackParameter(const std::string& key);
  static void RemoveGlobalPartnerParameters();
  static void RemoveGlobalCallbackParameters();
  static void TrackThirdPartySharing(const engine::sdk::AttributionThirdPartySharing& sharing);
  static void TrackMeasurementConsent(bool consent);
  static void GetAdid(std::function<void(std::string)> callback);
  static void GetAttribution(std::function<void(engine::sdk::AttributionData)> callback);
  static void GetGoogleAdId(std::function<void(std::string)> callback);
  static void GetAmazonAdId(std::function<void(std::string)> callback);
  static void GetSdkVersion(std::function<void(std::string)> callback);
  static void GetLastDeeplink(std::function<void(std::string)> callback);
  static void SetTestOptions(const engine::sdk::AttributionTestOptions& options);

  // App tracking authorisation and the store's conversion values belong to
  // the other platform: logged, nothing done; the status is -1.
  static void RequestAppTrackingAuthorization(std::function<void(int)> callback);
  static void UpdateSkanConversionValue(int conversionValue, const std::string& coarseValue, bool lockWindow,
                                        std::function<void(std::string)> callback);
  static void GetIdfa(std::function<void(std::string)> callback);
  static void GetIdfv(std::function<void(std::string)> callback);
  static int GetAppTrackingAuthorizationStatus();
  // Back to not started (tests).
  static void Reset();

 private:
  std::string appToken_;
  engine::sdk::AttributionEnvironment environment_ = engine::sdk::AttributionEnvironment::Sandbox;
};

}  // namespace ZIDeroRor
