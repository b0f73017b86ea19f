#pragma once
// ShopCatalogue: the shop's shipped configuration as its JSON resource reads
// ("Config/ShopConfig", the engine utility convention): the ShopConfig lists
// and templates, each package written with its kind ("Coin", "RemoveAds" or
// "Bundle"), its card templates and looks and its row (`Config`), and the id
// of the starter bundle, a bundle of the shop list. A package of an unknown
// kind is logged and left out; a missing or unreadable resource gives nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/services/shop_config.hpp"

struct ShopPackageAsset {
  std::string Kind;
  std::string ShopCardTemplate;
  std::string LoseCardTemplate;
  std::string IconSprite;
  std::int32_t Color = 0;
  UIPackageType type = UIPackageType::Bundle;
  ShopPackageConfig Config;

  static ShopPackageAsset OfKind(std::string kind) {
    ShopPackageAsset asset;
    asset.Kind = std::move(kind);
    return asset;
  }
};
VELMORA_FIELDS(ShopPackageAsset, Kind, ShopCardTemplate, LoseCardTemplate, IconSprite, Color, type, Config)

struct ShopConfigAsset {
  std::vector<ShopPackageAsset> ShopPackages;
  std::vector<ShopPackageAsset> LosePackages;
  ShopPackageAsset defaultShopCoinPackage = ShopPackageAsset::OfKind("Coin");
  ShopPackageAsset defaultShopBundlePackage = ShopPackageAsset::OfKind("Bundle");
  std::string PiggyBankPackageId;
  std::string GoldPassPackageId;
  std::vector<ShopPackageAsset> SettingPackages;
  std::string StarterPackageId;
};
VELMORA_FIELDS(ShopConfigAsset, ShopPackages, LosePackages, defaultShopCoinPackage, defaultShopBundlePackage,
               PiggyBankPackageId, GoldPassPackageId, SettingPackages, StarterPackageId)

struct ShopCatalogue {
  static constexpr const char* kResource = "Config/ShopConfig";

  ShopConfig config;
  std::shared_ptr<ShopBundlePackage> starterPackage;  // null when the id names no bundle of the shop list

  static std::optional<ShopCatalogue> Load(std::string_view resourcePath = kResource);
  static ShopCatalogue FromAsset(const ShopConfigAsset& asset);
};
