#pragma once
// ShopConfig: the local catalogue: the shop-screen, lose-popup and settings
// lists, the templates remote rows are built from, and the ids the piggy bank
// and the season pass sell. Lookups give the first package of a list, in list
// order, whose id equals the given one (exact text).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/services/shop_package.hpp"

using ShopPackageList = std::vector<std::shared_ptr<ShopPackage>>;

class ShopConfig {
 public:
  ShopPackageList ShopPackages;
  ShopPackageList LosePackages;
  std::shared_ptr<ShopCoinPackage> defaultShopCoinPackage = std::make_shared<ShopCoinPackage>();
  std::shared_ptr<ShopBundlePackage> defaultShopBundlePackage = std::make_shared<ShopBundlePackage>();
  std::string PiggyBankPackageId;
  std::string GoldPassPackageId;
  ShopPackageList SettingPackages;

  static std::shared_ptr<ShopPackage> Find(const ShopPackageList& list, std::string_view id);
  bool TryGetShopPackage(std::string_view id, std::shared_ptr<ShopPackage>& package) const;
  bool TryGetLosePackage(std::string_view id, std::shared_ptr<ShopPackage>& package) const;
  bool TryGetSettingPackages(std::string_view id, std::shared_ptr<ShopPackage>& package) const;
  // The first shop package whose rewards are exactly one RemoveAds item.
  std::shared_ptr<ShopPackage> GetRemoveAdsPackage() const;
};
