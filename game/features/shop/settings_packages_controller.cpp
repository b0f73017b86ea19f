/*
 * Fills the settings popup with package cards from the shop's SettingPackages list. Init builds at
 * once when the shop is ready, or waits for its ready event. The build then sets the state of each
 * card and switches the layout groups on one frame later.
 */
#include "game/features/shop/settings_packages_controller.hpp"

#include "engine/tasks/awaitables.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/shop_cards.hpp"

namespace Velmora::Features::Shop {

void SettingsPackagesController::Init() {
  ShopManager* shop = ShopManager::HasInstance() ? ShopManager::Instance() : nullptr;
  if (shop != nullptr && shop->IsInitedSingleton()) {
    BuildCards();
    return;
  }
  // Calling Init again while waiting adds no second handler, so the one id in readyHandler_ is
  // enough for OnDestroy.
  if (waitingForLists_) return;
  waitingForLists_ = true;
  readyHandler_ = ShopManager::OnCompleteInitPackages.Add(std::function<void()>([this] {
    ShopManager::OnCompleteInitPackages.Remove(readyHandler_);
    waitingForLists_ = false;
    BuildCards();
  }));
}

void SettingsPackagesController::BuildCards() {
  ShopManager* shop = ShopManager::HasInstance() ? ShopManager::Instance() : nullptr;
  if (shop == nullptr || shop->shopConfig == nullptr) return;
  for (const std::shared_ptr<ShopPackage>& package : shop->shopConfig->SettingPackages) {
    // Inactive packages and ids that already have a card are passed over, so a repeated build adds
    // only what is new.
    if (!package || !package->Config.IsActive || uiSettingPackages.contains(package->Config.PackageId)) continue;
    if (BaseUIShopPackage* card = BuildShopCard(package->ShopCardTemplate, package, shopSO, packageParent))
      uiSettingPackages[package->Config.PackageId] = card;
  }
  UpdatePackageStates();
  EnableLayouts().Forget();
}

void SettingsPackagesController::UpdatePackageStates() {
  const ShopManager* shop = ShopManager::HasInstance() ? ShopManager::Instance() : nullptr;
  for (auto& [id, held] : uiSettingPackages) {
    BaseUIShopPackage* card = held.get();
    if (card == nullptr || !card->shopPackage) continue;
    // Ownership matters only for packages that remove ads: an owned coin package can still be
    // taken. Without a shop manager nothing counts as owned.
    if (card->shopPackage->ContainRemoveAds() && shop != nullptr && shop->IsOwned(id))
      card->UpdateOwned();
    else if (engine::Button* button = card->takeButton.get())
      button->interactable = true;
  }
}

engine::Task<void> SettingsPackagesController::EnableLayouts() {
  co_await engine::NextFrame();
  for (engine::LayoutGroup* layout : layoutGroups)
    if (layout != nullptr) layout->SetEnabled(true);
}

void SettingsPackagesController::OnDestroy() {
  if (waitingForLists_) ShopManager::OnCompleteInitPackages.Remove(readyHandler_);
  waitingForLists_ = false;
}

}  // namespace Velmora::Features::Shop
