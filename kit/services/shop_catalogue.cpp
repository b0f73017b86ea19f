/*
 * Turns the shop's asset records into package objects. Load reads the resource and hands it to
 * FromAsset, which builds every list and both default templates through Make, where the Kind text
 * picks the class. The starter package is found in the finished shop list, so it is shared with
 * that list and not built a second time.
 */
#include "kit/services/shop_catalogue.hpp"

#include "engine/core/log.hpp"
#include "engine/io/config_resource.hpp"

namespace {

// Each branch fills the fields that only its class has, and the common ones are copied after the
// branches. A new kind needs its own branch here, otherwise it is logged and gives null.
std::shared_ptr<ShopPackage> Make(const ShopPackageAsset& asset) {
  std::shared_ptr<ShopPackage> package;
  if (asset.Kind == "Coin") {
    auto coins = std::make_shared<ShopCoinPackage>();
    coins->IconSprite = asset.IconSprite;
    package = coins;
  } else if (asset.Kind == "RemoveAds") {
    package = std::make_shared<ShopRemoveAdsPackage>();
  } else if (asset.Kind == "Bundle") {
    auto bundle = std::make_shared<ShopBundlePackage>();
    bundle->IconSprite = asset.IconSprite;
    bundle->Color = asset.Color;
    bundle->type = asset.type;
    package = bundle;
  } else {
    engine::Log::Error("[ShopConfig] the package " + asset.Config.PackageId + " has the unknown kind '" + asset.Kind +
                       "' and is left out");
    return nullptr;
  }
  package->Config = asset.Config;
  package->ShopCardTemplate = asset.ShopCardTemplate;
  package->LoseCardTemplate = asset.LoseCardTemplate;
  return package;
}

// Null results are skipped and the order is kept, so the list can be shorter than the asset's and
// later packages move up.
ShopPackageList MakeAll(const std::vector<ShopPackageAsset>& assets) {
  ShopPackageList list;
  for (const ShopPackageAsset& asset : assets)
    if (std::shared_ptr<ShopPackage> package = Make(asset)) list.push_back(std::move(package));
  return list;
}

// The cast gives null both for an unknown kind and for a known but different one. A bare object
// then takes its place, so the result is never null.
template <class Kind>
std::shared_ptr<Kind> MakeTemplate(const ShopPackageAsset& asset) {
  std::shared_ptr<Kind> made = std::dynamic_pointer_cast<Kind>(Make(asset));
  if (!made) engine::Log::Error("[ShopConfig] a default template is not of its kind; the kind's bare template serves");
  return made ? made : std::make_shared<Kind>();
}

}  // namespace

ShopCatalogue ShopCatalogue::FromAsset(const ShopConfigAsset& asset) {
  ShopCatalogue catalogue;
  ShopConfig& config = catalogue.config;
  config.ShopPackages = MakeAll(asset.ShopPackages);
  config.LosePackages = MakeAll(asset.LosePackages);
  config.defaultShopCoinPackage = MakeTemplate<ShopCoinPackage>(asset.defaultShopCoinPackage);
  config.defaultShopBundlePackage = MakeTemplate<ShopBundlePackage>(asset.defaultShopBundlePackage);
  config.PiggyBankPackageId = asset.PiggyBankPackageId;
  config.GoldPassPackageId = asset.GoldPassPackageId;
  config.SettingPackages = MakeAll(asset.SettingPackages);
  // Must follow the filling of ShopPackages, which it searches. The cast leaves null when the id
  // belongs to a package of another kind.
  catalogue.starterPackage = std::dynamic_pointer_cast<ShopBundlePackage>(ShopConfig::Find(config.ShopPackages, asset.StarterPackageId));
  if (!asset.StarterPackageId.empty() && !catalogue.starterPackage)
    engine::Log::Error("[ShopConfig] the starter package " + asset.StarterPackageId + " is no bundle of the shop list");
  return catalogue;
}

std::optional<ShopCatalogue> ShopCatalogue::Load(std::string_view resourcePath) {
  const std::optional<ShopConfigAsset> asset = engine::LoadConfigResource<ShopConfigAsset>(resourcePath, "ShopConfig");
  if (!asset) return std::nullopt;
  return FromAsset(*asset);
}
