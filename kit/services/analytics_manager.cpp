/*
 * Turns what happens in the game into named events with ordered parameters. The tracking methods
 * build a parameter list, many of them starting from ScreenAndLevel, and pass it to LogEvent,
 * which forwards it to both sinks. OnInited has to create those sinks before the first event can
 * leave. User properties take another path: SetAllUserProperties writes them straight to the SDK,
 * and several tracking methods call it after their event. Player values come through small helpers
 * that fall back to 0 when there is no player record.
 */
#include "kit/services/analytics_manager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/io/prefs.hpp"
#include "engine/sdk/analytics.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_extensions.hpp"
#include "kit/services/analytics_service_initializer.hpp"

namespace ZIDeroRor {

namespace {

using Data::ItemType;
using Data::UserDataManager;

// The last start number that is reported. Later starts are neither logged nor stored, so the saved
// counter stops here.
constexpr int kCountedStarts = 7;

// Asks HasInstance first, so Instance() is not called without a manager. Callers have to handle
// the null.
UserDataManager* User() { return UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr; }

int CurrentLevel() { return User() != nullptr ? User()->CurrentLevel() : 0; }

// The amount held, without adding an entry for a type the player lacks.
std::int32_t AmountHeld(ItemType type) {
  // The first entry of the type decides the amount. No entry, or no player record, gives 0.
  if (UserDataManager* user = User())
    for (const Data::Item& item : user->GetItems())
      if (item.Type == type) return item.Amount;
  return 0;
}

// The parameters that the events of Log_AdRevenue have in common. The revenue stays a number,
// while the platform and currency are fixed texts.
AnalyticsParameters AdParameters(const AdInfo& adInfo) {
  AnalyticsParameters parameters;
  parameters.Add("ad_platform", "AppLovin")
      .Add("value", adInfo.Revenue)
      .Add("currency", "USD")
      .Add("ad_format", adInfo.AdFormat)
      .Add("ad_unit_name", adInfo.AdUnitIdentifier)
      .Add("ad_source", adInfo.NetworkName);
  return parameters;
}

}  // namespace

engine::Task<void> AnalyticsManager::OnInited() {
  vendorSink_ = std::make_unique<VendorTrackingEvents>();
  co_await vendorSink_->Init();
  // Kept in a local until its Init has finished. LogEvent tests the member, so an event raised
  // during this await is dropped instead of reaching a sink that is still starting.
  auto analyticsSink = std::make_unique<AnalyticsTrackingEvents>();
  co_await analyticsSink->Init();
  analyticsSink_ = std::move(analyticsSink);
  if (attribution != nullptr) co_await attribution->Init(buildConfig.isRelease);
  // Has to follow the creation of both sinks: LogSessionCount stores the new count even if
  // LogEvent drops the event, so an earlier call would use up a start number without sending it.
  LogSessionCount();
  // Until this read LevelAt is 0, so level funnel calls belong after Init; only then are they
  // compared with the level stored by earlier runs.
  trackingFunnelLevel = PrefsExtension::GetT<FunnelLevelProgression>(FunnelLevelProgression::KEY);
}

// A missing key reads as 0, which makes the first start number 1. With 6 stored, the count is 7,
// which is logged and saved; with 7 stored, the count is 8 and the method returns before writing
// anything.
void AnalyticsManager::LogSessionCount() {
  const int count = engine::Prefs::GetInt(kSessionCountKey, 0) + 1;
  if (count > kCountedStarts) return;
  const std::string name = "session_count_" + std::to_string(count);
  engine::Log::Info(name);
  LogEvent(name, nullptr);
  engine::Prefs::SetInt(kSessionCountKey, count);
}

// The common exit of all events. The build check comes first, so a non-release build returns
// silently and does not produce the warning about missing sinks.
void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParameters* parameters) {
  if (!buildConfig.isRelease) return;
  if (!analyticsSink_ || !vendorSink_) {
    engine::Log::Warning("[Analytics] " + eventName + " dropped: the analytics manager is not initialised");
    return;
  }
  // Stays empty for a null pointer, so the analytics sink can tell "no parameters" from an empty
  // list. The vendor sink gets the caller's pointer unconverted, null included.
  std::optional<std::vector<engine::sdk::Parameter>> converted;
  if (parameters != nullptr) converted = ConvertToServiceParameters(*parameters);
  analyticsSink_->Log(eventName, converted);
  vendorSink_->Log(eventName, parameters);
}

// Wraps the single value in a local list, which lives until the inner call returns.
void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                AnalyticsParameters::Value value) {
  AnalyticsParameters parameters;
  parameters.Add(parameterName, std::move(value));
  LogEvent(eventName, &parameters);
}

// Does nothing until the service initializer reports that it is ready. All values are sent as
// text; without a player record the numbers become "0" and ads_off becomes "no".
void AnalyticsManager::SetAllUserProperties() {
  if (!AnalyticsServiceInitializer::IsInitialized()) return;
  using engine::sdk::Analytics;
  UserDataManager* user = User();
  Analytics::SetUserProperty(UserPropertyKey::user_type, "free");
  Analytics::SetUserProperty(UserPropertyKey::best_level, std::to_string(CurrentLevel()));
  Analytics::SetUserProperty(UserPropertyKey::coin_number, std::to_string(AmountHeld(ItemType::Coin)));
  Analytics::SetUserProperty(UserPropertyKey::inter_count, std::to_string(user ? user->InterstitialAdsWatched() : 0));
  Analytics::SetUserProperty(UserPropertyKey::reward_count, std::to_string(user ? user->RewardAdsWatched() : 0));
  // The && binds tighter than the ?:, so a null user gives "no" without being dereferenced.
  Analytics::SetUserProperty(UserPropertyKey::ads_off, user && user->IsRemoveAds() ? "yes" : "no");
  Analytics::SetUserProperty(UserPropertyKey::bst_extra_slot, std::to_string(AmountHeld(ItemType::ExtraSlot)));
  Analytics::SetUserProperty(UserPropertyKey::bst_magnet, std::to_string(AmountHeld(ItemType::Magnet)));
  Analytics::SetUserProperty(UserPropertyKey::bst_shuffle, std::to_string(AmountHeld(ItemType::Shuffle)));
  // The callback is tested before the call because calling an empty std::function throws. A
  // missing callback and one that returns no value both end as empty text.
  Analytics::SetUserProperty(UserPropertyKey::lives_number, heartProperty ? heartProperty().value_or("") : "");
}

// Sends admob_sdk, ad_revenue_sdk and ad_impression, in that order. The first and last share one
// parameter list that ends with the precision; the middle one leaves the precision out and puts
// the level in front.
void AnalyticsManager::Log_AdRevenue(const AdInfo& adInfo) {
  AnalyticsParameters admob = AdParameters(adInfo);
  admob.Add("precision", adInfo.RevenuePrecision);
  LogEvent("admob_sdk", &admob);
  AnalyticsParameters revenue;
  // The level is text here, whereas ScreenAndLevel adds it as an integer. Changing it alters the
  // parameter's type in the event.
  revenue.Add("level", std::to_string(CurrentLevel()));
  // Built again because admob already carries the precision. It needs a name: before C++23, a
  // temporary inside the loop's range expression would be destroyed before the body ran.
  const AnalyticsParameters common = AdParameters(adInfo);
  for (const auto& [name, value] : common.Entries()) revenue.Add(name, value);
  LogEvent("ad_revenue_sdk", &revenue);
  LogEvent("ad_impression", &admob);
}

// The event name is also the preference key, so renaming a funnel step makes it count as unsent.
// The flag is set even when LogEvent sent nothing, for example in a non-release build.
void AnalyticsManager::Try_KW_Track_Funnel(FunnelName funnelName) {
  const std::string name = ToString(funnelName);
  if (PrefsExtension::GetBool(name)) return;
  LogEvent(name, nullptr);
  PrefsExtension::SetBool(name, true);
}

// Sends only levels above 1 that exceed the highest one recorded. For the calls 1, 5, 3, 5 from a
// fresh record, only fn_level_5 is sent. Skipped levels are not made up for: the step from 0 to 5
// produces one event.
void AnalyticsManager::Try_KW_Track_Funnel_Level(int level) {
  if (level <= 1 || trackingFunnelLevel.LevelAt >= level) return;
  LogEvent(ToString(FunnelName::fn_level) + "_" + std::to_string(level), nullptr);
  trackingFunnelLevel.LevelAt = level;
  PrefsExtension::SetT(FunnelLevelProgression::KEY, trackingFunnelLevel);
}

AnalyticsParameters AnalyticsManager::ScreenAndLevel(const std::string& screenName) const {
  AnalyticsParameters parameters;
  parameters.Add("screen_name", screenName).Add("level", CurrentLevel());
  return parameters;
}

// Appends one parameter per item, named after its type and holding its amount, behind whatever the
// caller has already added. A null list adds nothing.
void AnalyticsManager::AddItemContentToParam(AnalyticsParameters& parameters, const std::vector<Data::Item>* items) {
  if (items == nullptr) return;
  for (const Data::Item& item : *items) parameters.Add(AnalyticsExtensions::ToEarnNameString(item.Type), item.Amount);
}

// Takes the list by value so the player's items can be added after the caller's parameters.
// Without a player record the event still goes out, only without items. User properties are not
// refreshed here.
void AnalyticsManager::TrackPlay(AnalyticsParameters parameters) {
  if (UserDataManager* user = User()) AddItemContentToParam(parameters, &user->GetItems());
  LogEvent("track_play", &parameters);
}

void AnalyticsManager::KW_Track_Play(LevelStatus levelStatus) {
  AnalyticsParameters parameters = ScreenAndLevel("ScreenInGame");
  parameters.Add("level_status", levelStatus);
  TrackPlay(std::move(parameters));
}

void AnalyticsManager::KW_Track_Play_Level_Progression(int progression) {
  AnalyticsParameters parameters = ScreenAndLevel("ScreenInGame");
  parameters.Add("level_status", LevelStatus::level_progression).Add("progression", progression);
  TrackPlay(std::move(parameters));
}

// The refresh at the end is independent of the event, so the properties are updated even where
// LogEvent drops it.
void AnalyticsManager::KW_Track_Use_Item(ToolName toolName) {
  AnalyticsParameters parameters = ScreenAndLevel("ScreenInGame");
  parameters.Add("tool_name", toolName);
  LogEvent("track_use_item", &parameters);
  SetAllUserProperties();
}

void AnalyticsManager::KW_Track_Soft_Currency(const std::string& screenName, SpendName spendName, int spendValue,
                                              EarnName earnName, int earnValue) {
  KW_Track_Soft_Currency(screenName, spendName, spendValue, ToString(earnName), earnValue);
}

// The overload taking an EarnName ends here too, so both forms produce the same parameters in the
// same order.
void AnalyticsManager::KW_Track_Soft_Currency(const std::string& screenName, SpendName spendName, int spendValue,
                                              const std::string& earnName, int earnValue) {
  AnalyticsParameters parameters = ScreenAndLevel(screenName);
  parameters.Add("spend_name", spendName)
      .Add("spend_value", spendValue)
      .Add("earn_name", earnName)
      .Add("earn_value", earnValue);
  LogEvent("track_soft_currency", &parameters);
  SetAllUserProperties();
}

// The rewards take the place of earn_name and earn_value: an item of 3 magnets becomes the
// parameter magnet with value 3.
void AnalyticsManager::KW_Track_Soft_Currency(const std::string& screenName, SpendName spendName, int spendValue,
                                              const std::vector<Data::Item>& rewards) {
  AnalyticsParameters parameters = ScreenAndLevel(screenName);
  parameters.Add("spend_name", spendName).Add("spend_value", spendValue);
  AddItemContentToParam(parameters, &rewards);
  LogEvent("track_soft_currency", &parameters);
  SetAllUserProperties();
}

void AnalyticsManager::KW_Track_Ads(const AdRequest& request, AdsStatus adStatus, double adRevenue) {
  AnalyticsParameters parameters = ScreenAndLevel(request.ScreenName);
  parameters.Add("ad_format", request.Format)
      .Add("ad_status", adStatus)
      .Add("ad_revenue", adRevenue)
      .Add("ad_reason", request.AdsReason);
  LogEvent("track_ads", &parameters);
  SetAllUserProperties();
}

// Adds the error's code and message to the fields of KW_Track_Ads. Like the other failure
// overloads, it leaves the user properties as they are.
void AnalyticsManager::KW_Track_Ads_Failed(const AdRequest& request, AdsStatus adStatus, const ErrorInfo& errorInfo,
                                           double adRevenue) {
  AnalyticsParameters parameters = ScreenAndLevel(request.ScreenName);
  parameters.Add("ad_format", request.Format)
      .Add("ad_status", adStatus)
      .Add("ad_revenue", adRevenue)
      .Add("ad_reason", request.AdsReason)
      .Add("fail_reason", errorInfo.Code)
      .Add("fail_message", errorInfo.Message);
  LogEvent("track_ads", &parameters);
}

// For a failure without a request at hand: screen_name, ad_format and ad_reason are absent, and
// only the level gives context.
void AnalyticsManager::KW_Track_Ads_Failed(AdsStatus adStatus, const ErrorInfo& errorInfo, double adRevenue) {
  AnalyticsParameters parameters;
  parameters.Add("level", CurrentLevel())
      .Add("ad_status", adStatus)
      .Add("ad_revenue", adRevenue)
      .Add("fail_reason", errorInfo.Code)
      .Add("fail_message", errorInfo.Message);
  LogEvent("track_ads", &parameters);
}

// For a failure without error details, so neither a revenue nor a reason for the failure is
// reported.
void AnalyticsManager::KW_Track_Ads_Failed(const AdRequest& request, AdsStatus adStatus) {
  AnalyticsParameters parameters = ScreenAndLevel(request.ScreenName);
  parameters.Add("ad_format", request.Format).Add("ad_status", adStatus).Add("ad_reason", request.AdsReason);
  LogEvent("track_ads", &parameters);
}

void AnalyticsManager::KW_Track_Feature_Reward(const std::string& screenName, FeatureName featureName,
                                               const std::string& rewardName) {
  AnalyticsParameters parameters = ScreenAndLevel(screenName);
  parameters.Add("feature_name", featureName).Add("reward_name", rewardName);
  LogEvent("track_feature_reward", &parameters);
  SetAllUserProperties();
}

void AnalyticsManager::KW_Track_Feature_Reward(const std::string& screenName, FeatureName featureName,
                                               const std::vector<Data::Item>& rewards) {
  AnalyticsParameters parameters = ScreenAndLevel(screenName);
  parameters.Add("feature_name", featureName);
  AddItemContentToParam(parameters, &rewards);
  LogEvent("track_feature_reward", &parameters);
  SetAllUserProperties();
}

// Wraps the one item in a list, so it is reported by its type name and amount, with no
// reward_name.
void AnalyticsManager::KW_Track_Feature_Reward(const std::string& screenName, FeatureName featureName,
                                               const Data::Item& reward) {
  KW_Track_Feature_Reward(screenName, featureName, std::vector<Data::Item>{reward});
}

void AnalyticsManager::KW_Track_Feature_Reward(const std::string& screenName, FeatureName featureName,
                                               const std::vector<Data::Item>& rewards, const std::string& rewardName) {
  AnalyticsParameters parameters = ScreenAndLevel(screenName);
  parameters.Add("feature_name", featureName).Add("reward_name", rewardName);
  AddItemContentToParam(parameters, &rewards);
  LogEvent("track_feature_reward", &parameters);
  SetAllUserProperties();
}

// A player without a coin entry is reported with 0 coins, and no entry is created.
void AnalyticsManager::KW_Track_Heart_Empty(const std::string& screenName) {
  AnalyticsParameters parameters = ScreenAndLevel(screenName);
  parameters.Add("coin", AmountHeld(ItemType::Coin));
  LogEvent("track_heart_empty", &parameters);
}

void AnalyticsManager::CC_Log_LevelStart(int level) { LogEvent("level_start", "level", level); }

void AnalyticsManager::CC_Log_LevelEnd(int level, bool success, CC_LevelEnd_Reason reason) {
  AnalyticsParameters parameters;
  parameters.Add("level", level).Add("success", success).Add("reason", reason);
  LogEvent("level_end", &parameters);
}

// Uses the event name ad_revenue_sdk, as Log_AdRevenue does, but with other parameters: the level
// is a number given by the caller, the network is called ad_network, and the placement is
// included.
void AnalyticsManager::CC_Log_Ad_Revenue(int level, const AdInfo& adInfo) {
  AnalyticsParameters parameters;
  parameters.Add("level", level)
      .Add("ad_format", adInfo.AdFormat)
      .Add("value", adInfo.Revenue)
      .Add("currency", "USD")
      .Add("placement", adInfo.Placement)
      .Add("ad_network", adInfo.NetworkName)
      .Add("ad_unit_name", adInfo.AdUnitIdentifier);
  LogEvent("ad_revenue_sdk", &parameters);
}

}  // namespace ZIDeroRor
