#pragma once
// AdsConfig: the authored ads configuration (the resource "Config/AdsConfig"):
// the SDK key, the unit ids per platform, whether the home screen shows the
// banner, the interstitial pacing values and the test devices. The pacing
// record, InterstitialAdConfig, is overwritten field by field from the remote
// value "ad_config"; its JSON names are its field names.

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace ZIDeroRor {

struct InterstitialAdConfig {
  int ad_start_at_level = 0;
  int win_count_show_ad = 0;
  int lose_count_show_ad = 0;
  bool show_ad_on_start = false;
  bool show_ad_from_background = false;
  int time_in_background_can_show_ad = 0;
  std::vector<int> win_levels_force_show_ad{};
  int break_ads_start_at_level = 0;
  int interstitialTimeInterval = 0;  // seconds

  std::string ToJson() const;
};
VELMORA_FIELDS(InterstitialAdConfig, ad_start_at_level, win_count_show_ad, lose_count_show_ad, show_ad_on_start,
               show_ad_from_background, time_in_background_can_show_ad, win_levels_force_show_ad,
               break_ads_start_at_level, interstitialTimeInterval)
// Levels within the player's levels; -1 turns a flow's count off; a day at
// most between ads or in the background.
VELMORA_RANGES(InterstitialAdConfig, (ad_start_at_level, 0, 1000000), (win_count_show_ad, -1, 1000),
               (lose_count_show_ad, -1, 1000), (time_in_background_can_show_ad, 0, 86400),
               (win_levels_force_show_ad, 0, 1000), (break_ads_start_at_level, 0, 1000000),
               (interstitialTimeInterval, 0, 86400))

class AdsConfig : public QDUtilities::QDConfigAssetOf<AdsConfig> {
 public:
  std::string MediationSdkKey;
  std::string OpenAdUnit_Android;
  std::string BannerAdUnit_Android;
  std::string InterstitialAdUnit_Android;
  std::string RewardedAdUnit_Android;
  std::string MRECAdUnit_Android;
  std::string OpenAdUnit_IOS;
  std::string BannerAdUnit_IOS;
  std::string InterstitialAdUnit_IOS;
  std::string RewardedAdUnit_IOS;
  std::string MRECAdUnit_IOS;
  bool HomeScreenBannerAds = false;
  ZIDeroRor::InterstitialAdConfig InterstitialAdConfig;
  std::vector<std::string> TestAdDeviceIds;

  static constexpr std::string_view kResourcePath = "Config/AdsConfig";

  // Logs the pacing record's JSON.
  void LogToJson() const override;
};
VELMORA_FIELDS(AdsConfig, MediationSdkKey, OpenAdUnit_Android, BannerAdUnit_Android, InterstitialAdUnit_Android,
               RewardedAdUnit_Android, MRECAdUnit_Android, OpenAdUnit_IOS, BannerAdUnit_IOS, InterstitialAdUnit_IOS,
               RewardedAdUnit_IOS, MRECAdUnit_IOS, HomeScreenBannerAds, InterstitialAdConfig, TestAdDeviceIds)

}  // namespace ZIDeroRor
