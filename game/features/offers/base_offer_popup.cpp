/*
 * Connects two offers of the controller to the two sides of a popup and sends a tap on to the
 * shop. One test, IsTaken, decides both how a button looks and whether a take goes through, so the
 * two follow the same rule. The offers are borrowed pointers, and either may be null.
 */
#include "game/features/offers/base_offer_popup.hpp"

#include "engine/core/log.hpp"
#include "game/features/offers/offer_controller.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"

namespace Velmora::Features::Offers {

void BaseOfferPopup::Init() {
  BasePopup::Init();
  if (!OfferController::HasInstance()) return;
  offer = OfferController::Instance()->GetOffer(Type());
  offer_second = OfferController::Instance()->GetOffer(TypeSecondOffer());
  // Without the left offer neither side is set up, even if the second offer was found.
  if (offer == nullptr) return;
  UpdateOfferButtons();
  UpdateRewardUI();
}

void BaseOfferPopup::Show(std::any data) {
  if (offer != nullptr) UpdateOfferButtons();
  BasePopup::Show(std::move(data));
}

void BaseOfferPopup::UpdateOfferButtons() {
  UpdateOfferButton(offer, leftButton, leftLabel);
  if (offer_second != nullptr) UpdateOfferButton(offer_second, rightButton, rightLabel);
}

// Either reason is enough: a remove-ads bundle counts as taken for an ad-free player who never
// took that package. A repeatable offer without remove-ads never does, even when owned.
bool BaseOfferPopup::IsTaken(const BaseOffer& offer) {
  using ZIDeroRor::Data::UserDataManager;
  if (!offer.Config) return false;
  const bool owned = ShopManager::HasInstance() && ShopManager::Instance()->IsOwned(offer.Config->PackageId);
  const bool adFree = UserDataManager::HasInstance() && UserDataManager::Instance()->IsRemoveAds();
  return (offer.Config->OneTime && owned) || (offer.Config->ContainRemoveAds() && adFree);
}

void BaseOfferPopup::UpdateOfferButton(const BaseOffer* shown, engine::Button* button, engine::Text* label) {
  if (shown == nullptr || button == nullptr) return;
  if (IsTaken(*shown)) {
    SetOwned(button, label);
    return;
  }
  button->interactable = true;
}

void BaseOfferPopup::SetOwned(engine::Button* button, engine::Text* label) {
  if (label != nullptr) label->text = "Owned";
  if (button != nullptr) button->interactable = false;
}

void BaseOfferPopup::TakeOffer(const BaseOffer* taken) {
  if (taken == nullptr || !taken->Config || !ShopManager::HasInstance()) return;
  // Tested again here because the button shows the state of its last refresh, which may be out of
  // date.
  if (IsTaken(*taken)) {
    engine::Log::Warning("The offer " + taken->Config->PackageId + " is taken already");
    return;
  }
  ShopManager::Instance()->TakePackage(taken->Config->PackageId, taken->Config->ContainRemoveAds(), taken->Config->OneTime);
}

}  // namespace Velmora::Features::Offers
