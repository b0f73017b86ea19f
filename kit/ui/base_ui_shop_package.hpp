#pragma once
// BaseUIShopPackage: the card of one shop package, built by every package
// list from the package's card template and bound with Init. The take button
// starts disabled; the list's state refresh enables it (EnableTake) or shows
// the owned look (UpdateOwned). A tap takes the package through the shop
// manager. Cards read a copy of the package's rewards, so a card that reorders
// them for its rows never changes what the shop grants.
// The package and the visuals are shared with the catalogue; the widgets are
// the card's own children.

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/services/shop_package.hpp"
#include "kit/ui/shop_so.hpp"

class BaseUIShopPackage : public engine::Component {
 public:
  engine::Handle<engine::Text> takeButtonText;
  engine::Handle<engine::Button> takeButton;
  std::shared_ptr<ShopPackage> shopPackage;
  const ShopSO* shopSO = nullptr;

  virtual UIPackageType PackageType() const = 0;
  virtual void Init(std::shared_ptr<ShopPackage> package, const ShopSO* so);
  virtual void OnTakeButtonClick();
  virtual void UpdateOwned();
  void EnableTake();
  // The lists' state refresh: an owned package, or a remove-ads package while
  // the player is ad-free, looks owned; any other can be taken.
  void UpdatePackageState();
  bool IsOneTime() const { return shopPackage && shopPackage->Config.OneTime; }

 protected:
  virtual void InitRewards(std::vector<ZIDeroRor::Data::Item>& items) = 0;

 private:
  bool listening_ = false;
};
