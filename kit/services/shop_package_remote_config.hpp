#pragma once
// ShopPackageRemoteConfig: the remote record "package_config" (engine JSON
// utility: present keys overwrite, absent keys keep). A null row stays null
// here; the shop logs and skips it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_config_asset.hpp"
#include "kit/services/shop_package_config.hpp"

// The free pack's values (ShopFreePack::Config, and the free-pack record of
// "package_config").
struct ShopFreePackConfig {
  std::int32_t RewardAmount = 0;
  ZIDeroRor::Data::ItemType RewardType = ZIDeroRor::Data::ItemType::Coin;
  std::int32_t ResetMinutes = 0;
};
VELMORA_FIELDS(ShopFreePackConfig, RewardAmount, RewardType, ResetMinutes)
// A free pack gives, and comes back within a year.
VELMORA_RANGES(ShopFreePackConfig, (RewardAmount, 0, 1000000), (ResetMinutes, 0, 527040))
// 0 minutes is "no period" (a record that overrides nothing); a pack that
// gives something without one could be claimed again at once.
inline std::string ShopFreePackFailure(const ShopFreePackConfig& pack) {
  return pack.RewardAmount > 0 && pack.ResetMinutes == 0 ? "a free pack that gives waits one minute at least" : "";
}
VELMORA_RULE(ShopFreePackConfig, ShopFreePackFailure)

using ShopPackageRows = std::vector<std::shared_ptr<ShopPackageConfig>>;

class ShopPackageRemoteConfig : public ZIDeroRor::QDUtilities::QDConfigAsset {
 public:
  static constexpr std::string_view kResourcePath = "Config/ShopPackageRemoteConfig";

  ShopPackageRows Packages;
  ShopPackageRows LosePackages;
  ShopFreePackConfig ShopFreePack;
  ShopPackageRows SettingPackages;

  void Reset() {
    Packages.clear();
    LosePackages.clear();
    SettingPackages.clear();
    ShopFreePack.RewardAmount = 0;
    ShopFreePack.ResetMinutes = 0;
  }
  std::string ToJson() const override;
};
VELMORA_FIELDS(ShopPackageRemoteConfig, Packages, LosePackages, ShopFreePack, SettingPackages)

inline std::string ShopPackageRemoteConfig::ToJson() const { return engine::json::utility::ToJson(*this); }
