/*
 * Finds packages by id through one linear scan that the three lists share, and finds the
 * remove-ads package by its rewards instead of by an id.
 */
#include "kit/services/shop_config.hpp"

#include <algorithm>

std::shared_ptr<ShopPackage> ShopConfig::Find(const ShopPackageList& list, std::string_view id) {
  // Null entries are passed over, so this lookup accepts a list that holds some.
  const auto found = std::find_if(list.begin(), list.end(), [id](const auto& p) { return p && p->Config.PackageId == id; });
  return found == list.end() ? nullptr : *found;
}

// A miss sets the caller's pointer to null, so no earlier result survives a failed lookup.
bool ShopConfig::TryGetShopPackage(std::string_view id, std::shared_ptr<ShopPackage>& package) const {
  package = Find(ShopPackages, id);
  return package != nullptr;
}
bool ShopConfig::TryGetLosePackage(std::string_view id, std::shared_ptr<ShopPackage>& package) const {
  package = Find(LosePackages, id);
  return package != nullptr;
}
bool ShopConfig::TryGetSettingPackages(std::string_view id, std::shared_ptr<ShopPackage>& package) const {
  package = Find(SettingPackages, id);
  return package != nullptr;
}

std::shared_ptr<ShopPackage> ShopConfig::GetRemoveAdsPackage() const {
  for (const auto& package : ShopPackages) {
    const auto& rewards = package->Config.Rewards;
    if (rewards.size() == 1 && rewards[0].Type == ZIDeroRor::Data::ItemType::RemoveAds) return package;
  }
  return nullptr;
}
