#pragma once
// ShopPackageConfig: one package's row, both in the local catalogue and in the
// remote record "package_config". Ids compare as exact text.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "kit/data/item.hpp"

enum class UIPackageType : std::int32_t { None = 0, Single = 1, Bundle = 2, RemoveAds = 3, Daily = 4, Lives = 5 };
// A bundle draws 0 to 5: the sixth value has no panel, so its card keeps the template look.
enum class BundleUIColor : std::int32_t { Red = 0, Orange = 1, Blue = 2, Cyan = 3, Purple = 4 };

class ShopPackageConfig {
 public:
  std::string PackageId;
  std::string PackageName;
  std::string SaleDescription;
  bool IsActive = true;
  std::int32_t Order = 0;
  std::vector<ZIDeroRor::Data::Item> Rewards;
  bool OneTime = false;

  bool IsCoinPack() const { return Rewards.size() == 1 && Rewards[0].Type == ZIDeroRor::Data::ItemType::Coin; }
  bool ContainRewardType(ZIDeroRor::Data::ItemType type) const {
    return std::any_of(Rewards.begin(), Rewards.end(), [type](const auto& item) { return item.Type == type; });
  }
};
VELMORA_FIELDS(ShopPackageConfig, PackageId, PackageName, SaleDescription, IsActive, Order, Rewards, OneTime)
