/*
 * Subscribes the tab's badge to the shop manager's free pack at Start and removes both handlers in
 * OnDestroy, by the ids kept in between.
 */
#include "kit/ui/shop_menu_bar_item.hpp"

#include "kit/services/shop_manager.hpp"

void ShopMenuBarItem::Start() {
  if (!ShopManager::HasInstance()) return;
  pack = ShopManager::Instance()->GetShopFreePack();
  if (!pack) return;
  // The bare pack pointer cannot tell whether its owner still lives; this handle can, and
  // OnDestroy asks it.
  shop_ = engine::Handle<ShopManager>(ShopManager::Instance());
  availableHandler_ = pack->OnOfferAvailable.Add(std::function<void()>([this] {
    // Checked at each call, as a tab may have no badge.
    if (notifyGO) notifyGO->SetActive(true);
  }));
  claimedHandler_ = pack->OnClaimed.Add(std::function<void()>([this] {
    if (notifyGO) notifyGO->SetActive(false);
  }));
}

void ShopMenuBarItem::OnDestroy() {
  // The pack goes with its manager: once that is gone there is nothing to leave.
  if (pack && shop_.get() != nullptr) {
    pack->OnOfferAvailable.Remove(availableHandler_);
    pack->OnClaimed.Remove(claimedHandler_);
  }
  pack = nullptr;
  MenuBarItem::OnDestroy();
}
