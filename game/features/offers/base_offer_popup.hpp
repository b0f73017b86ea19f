#pragma once
// BaseOfferPopup: a popup of two offers side by side (Type on the left,
// TypeSecondOffer on the right), each with its take button. A side whose
// offer is taken (a one-time offer the shop owns, or a remove-ads offer while
// the player is ad-free) reads "Owned" and takes no taps. The buttons are
// set when the popup is made and again on every show, so a bundle taken
// elsewhere (or its twin that also removes ads) cannot be taken again.
// Taking goes through the shop's take path.

#include <any>

#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/offers/base_offer.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Offers {

class BaseOfferPopup : public ZIDeroRor::UI::BasePopup {
 public:
  // Authored.
  engine::Button* leftButton = nullptr;
  engine::Text* leftLabel = nullptr;
  engine::Button* rightButton = nullptr;
  engine::Text* rightLabel = nullptr;

  BaseOfferPopup() { IgnoreBGColor = false; }

  void Init() override;
  void Show(std::any data) override;
  virtual OfferType Type() const = 0;
  virtual OfferType TypeSecondOffer() const = 0;
  virtual void UpdateOfferButton(const BaseOffer* offer, engine::Button* button, engine::Text* label);
  virtual void UpdateRewardUI() {}
  virtual void SetOwned(engine::Button* button, engine::Text* label);

  // Whether the offer counts as taken.
  static bool IsTaken(const BaseOffer& offer);
  // Takes the offer through the shop unless it is taken already.
  static void TakeOffer(const BaseOffer* offer);

  const BaseOffer* Offer() const { return offer; }
  const BaseOffer* SecondOffer() const { return offer_second; }

 protected:
  void UpdateOfferButtons();

  BaseOffer* offer = nullptr;
  BaseOffer* offer_second = nullptr;
};

}  // namespace Velmora::Features::Offers
