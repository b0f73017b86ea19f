#pragma once
// IAPLoseController: the lose popup's list of the shop's lose packages. It
// builds a card for every active lose package once the shop is ready, ready
// to be taken (an owned one looks owned), shows the list only when it holds a
// card, and turns a granted listed package into a continue of the lost level
// (PurchaseLosePackage on the bus), but only while its popup is shown over a
// loss that waits for a continue.

#include <map>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/base_ui_shop_package.hpp"
#include "kit/ui/shop_so.hpp"

namespace Velmora::App {

class IAPLoseController : public engine::Component {
 public:
  // Authored.
  engine::GameObject* packageParent = nullptr;
  const ShopSO* shopSO = nullptr;
  engine::ScrollRect* scrollViewObj = nullptr;
  std::map<std::string, BaseUIShopPackage*> uiLosePackages;

  // Called once by the popup's Init.
  void Init(ZIDeroRor::UI::BasePopup& popup);

 protected:
  void OnDestroy() override;

 private:
  void BuildPackages();
  void OnPackageGranted(const std::string& packageId);

  engine::Handle<ZIDeroRor::UI::BasePopup> popup_;
  MulticastEvent<>::HandlerId readyListener_ = 0;
  MulticastEvent<std::string>::HandlerId grantListener_ = 0;
  bool built_ = false;
};

}  // namespace Velmora::App
