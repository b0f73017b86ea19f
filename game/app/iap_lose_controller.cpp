/*
 * Connects the shop's static events to the lose popup. Init subscribes to grants at once and
 * builds the cards either right away or when the shop reports its packages ready. The map the
 * cards go into also decides which later grants count, by package id. A grant is then checked
 * against the present state of the popup and the lose handler before it is broadcast. Both
 * listeners capture this, so OnDestroy has to remove them.
 */
#include "game/app/iap_lose_controller.hpp"

#include "kit/ui/shop_cards.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/shop_manager.hpp"

namespace Velmora::App {

void IAPLoseController::Init(ZIDeroRor::UI::BasePopup& popup) {
  popup_ = engine::Handle<ZIDeroRor::UI::BasePopup>(&popup);
  grantListener_ = ShopManager::OnPackageTaken.Add(
      std::function<void(std::string)>([this](std::string id) { OnPackageGranted(id); }));
  if (ShopManager::HasInstance() && ShopManager::Instance()->IsInitedSingleton())
    BuildPackages();
  else
    readyListener_ = ShopManager::OnCompleteInitPackages.Add(std::function<void()>([this] { BuildPackages(); }));
}

void IAPLoseController::OnDestroy() {
  ShopManager::OnPackageTaken.Remove(grantListener_);
  ShopManager::OnCompleteInitPackages.Remove(readyListener_);
}

void IAPLoseController::BuildPackages() {
  // Without a config this returns before built_ is set, so a later ready event can still build.
  // Once built, a second call adds no duplicate cards.
  if (built_ || !ShopManager::HasInstance() || ShopManager::Instance()->shopConfig == nullptr) return;
  built_ = true;
  ShopManager::OnCompleteInitPackages.Remove(readyListener_);
  for (const std::shared_ptr<ShopPackage>& package : ShopManager::Instance()->shopConfig->LosePackages) {
    if (!package || !package->Config.IsActive) continue;
    BaseUIShopPackage* view = BuildShopCard(package->LoseCardTemplate, package, shopSO, packageParent);
    if (view == nullptr) continue;
    // Built disabled, like every card: the list's refresh lets it be taken.
    view->UpdatePackageState();
    uiLosePackages[package->Config.PackageId] = view;
  }
  if (scrollViewObj != nullptr) {
    scrollViewObj->gameObject().SetActive(!uiLosePackages.empty());
    // A single card stands still and two or more scroll sideways; with none the list was hidden
    // just above.
    scrollViewObj->horizontal = uiLosePackages.size() != 1;
  }
}

void IAPLoseController::OnPackageGranted(const std::string& packageId) {
  if (!uiLosePackages.contains(packageId)) return;
  const ZIDeroRor::UI::BasePopup* popup = popup_.get();
  const Gameplay::GameManager* game = Gameplay::GameManager::HasInstance() ? Gameplay::GameManager::Instance() : nullptr;
  const Gameplay::LoseHandler* lose = game != nullptr ? game->GetLoseHandler() : nullptr;
  // A package bought from the shop elsewhere, or after the loss was settled,
  // continues nothing.
  if (popup == nullptr || popup->IsHide() || lose == nullptr || !lose->IsWaitingForContinue()) return;
  ListenerManager::Instance().Broadcast(ListenType::PurchaseLosePackage);
}

}  // namespace Velmora::App
