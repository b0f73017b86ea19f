/*
 * Keeps the home screen's offer icons in step with the offers. Init registers with the offer
 * controller, and the offers then arrive through InitOfferIcons, which listens to each one and
 * shows those already visible. From then on start and end events lead to SetActiveIcon, which
 * makes, shows or hides the icon. OnDestroy takes the listeners off again.
 */
#include "game/features/offers/ui_offer_icon_controller.hpp"

#include "game/features/offers/offer_controller.hpp"
#include "kit/core/listener.hpp"

namespace Velmora::Features::Offers {

void UIOfferIconController::Init() {
  // Cleared before registering, since icons made while the offers are handed over must stay in the
  // map.
  offerIcons.clear();
  if (OfferController::HasInstance()) OfferController::Instance()->InitUIOfferIconController(this);
}

void UIOfferIconController::InitOfferIcons(const std::vector<BaseOffer*>& offers) {
  for (BaseOffer* offer : offers) {
    if (offer == nullptr) continue;
    offer->OnOfferStartActive.Add(Listener(this, &UIOfferIconController::OnOfferStartVisible));
    offer->OnOfferEndVisible.Add(Listener(this, &UIOfferIconController::OnOfferEndVisible));
    // Remembered so that OnDestroy can take the listeners off exactly these offers.
    heard_.push_back(offer);
    // An offer that is already running may have raised its start event earlier, so its icon is
    // shown here.
    if (offer->IsVisibleActive()) SetActiveIcon(offer, true);
  }
}

OfferType UIOfferIconController::KeyOf(OfferType type) {
  // If RemoveAdsBundle has made the icon and RemoveAdsBundleWithCoin then starts, both map to
  // RemoveAdsBundle, so the existing icon is found and no second one is made.
  return type == OfferType::RemoveAdsBundleWithCoin ? OfferType::RemoveAdsBundle : type;
}

IngameOfferIcon* UIOfferIconController::IconOf(OfferType type) const {
  const auto found = offerIcons.find(KeyOf(type));
  return found != offerIcons.end() ? found->second.get() : nullptr;
}

void UIOfferIconController::SetActiveIcon(BaseOffer* offer, bool value) {
  if (offer == nullptr || !offer->Config || !offer->OfferIcon) return;
  IngameOfferIcon* icon = IconOf(offer->Type());
  if (icon == nullptr) {
    // Hiding an icon that was never made must not create one.
    if (!value) return;
    icon = engine::Instantiate(offer->OfferIcon, defaultHolder != nullptr ? defaultHolder : &gameObject());
    icon->Init(offer);
    offerIcons[KeyOf(offer->Type())] = engine::Handle<IngameOfferIcon>(icon);
  }
  icon->SetActive(value);
  if (value)
    icon->Show();
  else
    icon->Hide();
}

void UIOfferIconController::OnShow() {
  for (auto& [type, icon] : offerIcons)
    if (IngameOfferIcon* alive = icon.get()) alive->Show();
}

void UIOfferIconController::OnHide() {
  for (auto& [type, icon] : offerIcons)
    if (IngameOfferIcon* alive = icon.get()) alive->Hide();
}

void UIOfferIconController::OnDestroy() {
  // The offers outlive the home screen only while their controller does.
  if (OfferController::HasInstance())
    for (BaseOffer* offer : heard_) {
      // Removal needs a listener built from the same object and method as the one added in
      // InitOfferIcons.
      offer->OnOfferStartActive.Remove(Listener(this, &UIOfferIconController::OnOfferStartVisible));
      offer->OnOfferEndVisible.Remove(Listener(this, &UIOfferIconController::OnOfferEndVisible));
    }
  heard_.clear();
}

}  // namespace Velmora::Features::Offers
