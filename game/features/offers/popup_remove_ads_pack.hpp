#pragma once
// PopupRemoveAdsPack: two remove-ads packages of the shop side by side, each
// taken through the shop's take path. It names no offer (its types are
// None), so its offer lookup finds none. Nothing in the game opens it yet.

#include <memory>

#include "game/features/offers/base_offer_popup.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/services/shop_package.hpp"

namespace Velmora::Features::Offers {

class PopupRemoveAdsPack : public BaseOfferPopup {
 public:
  // Authored.
  std::shared_ptr<ShopRemoveAdsPackage> leftPackage;
  std::shared_ptr<ShopRemoveAdsPackage> rightPackage;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  OfferType Type() const override { return OfferType::None; }
  OfferType TypeSecondOffer() const override { return OfferType::None; }

  void OnClickClose();
  void OnClickTakeLeft() { Take(leftPackage.get()); }
  void OnClickTakeRight() { Take(rightPackage.get()); }

 private:
  static void Take(const ShopPackage* package);

  UI::Header::GameHeaderSettings headerSettings;
};

}  // namespace Velmora::Features::Offers
