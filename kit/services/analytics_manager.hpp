#pragma once
// AnalyticsManager: the one place the game reports what the player does.
// Every event is a name and ordered parameters (AnalyticsParameters); the
// facade converts them to the analytics service's typed parameters and hands
// them to its sinks, only in release builds (BuildConfig) and only once Init
// has created the sinks (an earlier event is logged and dropped). It keeps
// the user properties current, counts the first seven app starts, sends each
// funnel step once per install and starts attribution (QDAttribution, an
// authored reference; none: no attribution). The funnel flags, the start
// counter and the level funnel are kept in the preferences in every build.
// "level" is the player's current level (UserDataManager) unless an
// operation takes it. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/device_utilities.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/item.hpp"
#include "kit/services/ad_request.hpp"
#include "kit/services/analytics_names.hpp"
#include "kit/services/analytics_parameters.hpp"
#include "kit/services/qd_attribution.hpp"
#include "kit/services/tracking_events.hpp"

namespace ZIDeroRor {

struct FunnelLevelProgression {
  static constexpr const char* KEY = "Funnel_Level";
  int LevelAt = 0;
};
VELMORA_FIELDS(FunnelLevelProgression, LevelAt)

namespace UserPropertyKey {
inline constexpr const char* user_type = "user_type";
inline constexpr const char* best_level = "best_level";
inline constexpr const char* lives_number = "lives_number";
inline constexpr const char* coin_number = "coin_number";
inline constexpr const char* inter_count = "inter_count";
inline constexpr const char* reward_count = "reward_count";
inline constexpr const char* ads_off = "ads_off";
inline constexpr const char* bst_extra_slot = "bst_extra_slot";
inline constexpr const char* bst_magnet = "bst_magnet";
inline constexpr const char* bst_shuffle = "bst_shuffle";
}  // namespace UserPropertyKey

class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
 public:
  static constexpr const char* kSessionCountKey = "data_session_count_path";

  BuildConfig buildConfig = BuildConfig::FromSettings();
  QDAttribution* attribution = nullptr;
  // The lives as the property "lives_number" shows them ("Infinite" or the
  // count); installed by the game, which owns the lives. None: empty text.
  std::function<std::optional<std::string>()> heartProperty;

  void LogEvent(const std::string& eventName, const AnalyticsParameters* parameters);
  void LogEvent(const std::string& eventName, const std::string& parameterName, AnalyticsParameters::Value value);
  // Not gated by the build. Reads amounts without adding items to the record.
  void SetAllUserProperties();
  void Log_AdRevenue(const AdInfo& adInfo);
  void Try_KW_Track_Funnel(FunnelName funnelName);
  void Try_KW_Track_Funnel_Level(int level);

  void KW_Track_Play(LevelStatus levelStatus);
  void KW_Track_Play_Level_Progression(int progression);
  void KW_Track_Use_Item(ToolName toolName);
  void KW_Track_Soft_Currency(const std::string& screenName, SpendName spendName, int spendValue, EarnName earnName,
                              int earnValue);
  void KW_Track_Soft_Currency(const std::string& screenName, SpendName spendName, int spendValue,
                              const std::string& earnName, int earnValue);
  void KW_Track_Soft_Currency(const std::string& screenName, SpendName spendName, int spendValue,
                              const std::vector<Data::Item>& rewards);
  void KW_Track_Ads(const AdRequest& request, AdsStatus adStatus, double adRevenue);
  void KW_Track_Ads_Failed(const AdRequest& request, AdsStatus adStatus, const ErrorInfo& errorInfo, double adRevenue);
  void KW_Track_Ads_Failed(AdsStatus adStatus, const ErrorInfo& errorInfo, double adRevenue);
  void KW_Track_Ads_Failed(const AdRequest& request, AdsStatus adStatus);
  void KW_Track_Feature_Reward(const std::string& screenName, FeatureName featureName, const std::string& rewardName);
  void KW_Track_Feature_Reward(const std::string& screenName, FeatureName featureName,
                               const std::vector<Data::Item>& rewards);
  void KW_Track_Feature_Reward(const std::string& screenName, FeatureName featureName, const Data::Item& reward);
  void KW_Track_Feature_Reward(const std::string& screenName, FeatureName featureName,
                               const std::vector<Data::Item>& rewards, const std::string& rewardName);
  void KW_Track_Heart_Empty(const std::string& screenName);
  void CC_Log_LevelStart(int level);
  void CC_Log_LevelEnd(int level, bool success, CC_LevelEnd_Reason reason);
  void CC_Log_Ad_Revenue(int level, const AdInfo& adInfo);

 protected:
  engine::Task<void> OnInited() override;

 private:
  AnalyticsParameters ScreenAndLevel(const std::string& screenName) const;
  static void AddItemContentToParam(AnalyticsParameters& parameters, const std::vector<Data::Item>* items);
  void TrackPlay(AnalyticsParameters parameters);
  void LogSessionCount();

  std::unique_ptr<AnalyticsTrackingEvents> analyticsSink_;
  std::unique_ptr<VendorTrackingEvents> vendorSink_;
  FunnelLevelProgression trackingFunnelLevel;
};

}  // namespace ZIDeroRor
