/*
 * Binds one shop package to its card and keeps the take button in step with ownership. Init stores
 * the package, hooks the button and hands the rewards to the subclass. A tap goes to the shop
 * manager by package id, and UpdatePackageState picks the owned or the takeable look.
 */
#include "kit/ui/base_ui_shop_package.hpp"

#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

void BaseUIShopPackage::Init(std::shared_ptr<ShopPackage> package, const ShopSO* so) {
  shopPackage = std::move(package);
  shopSO = so;
  if (takeButton) {
    takeButton->interactable = false;
    // Init may run again on the same card; a second listener would handle each tap twice.
    if (!listening_) {
      takeButton->onClick.AddListener([this] { OnTakeButtonClick(); });
      listening_ = true;
    }
  }
  // Without a package the subclass still gets a list, only an empty one.
  std::vector<ZIDeroRor::Data::Item> rewards = shopPackage ? shopPackage->Config.Rewards : std::vector<ZIDeroRor::Data::Item>{};
  InitRewards(rewards);
}

void BaseUIShopPackage::OnTakeButtonClick() {
  if (!shopPackage) return;
  if (ShopManager::HasInstance()) ShopManager::Instance()->TakePackage(shopPackage->Config.PackageId, shopPackage->ContainRemoveAds());
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
}

void BaseUIShopPackage::UpdateOwned() {
  if (takeButton) takeButton->interactable = false;
  if (takeButtonText) takeButtonText->text = "Owned";
}

void BaseUIShopPackage::EnableTake() {
  if (takeButton) takeButton->interactable = true;
}

void BaseUIShopPackage::UpdatePackageState() {
  // A missing manager counts as not owned, and the HasInstance test has to come before Instance is
  // used.
  const bool owned = shopPackage && ShopManager::HasInstance() && ShopManager::Instance()->IsOwned(shopPackage->Config.PackageId);
  const bool adFree = shopPackage && shopPackage->ContainRemoveAds() && ZIDeroRor::Data::UserDataManager::HasInstance() &&
                      ZIDeroRor::Data::UserDataManager::Instance()->IsRemoveAds();
  if (owned || adFree) {
    UpdateOwned();
  } else {
    EnableTake();
  }
}
