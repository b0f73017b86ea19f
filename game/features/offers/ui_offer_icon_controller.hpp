#pragma once
// UIOfferIconController: the home screen's holder of the offers' icons. At
// the home screen's start it registers with the offer controller, which
// hands it every offer: it shows the icon of each visible-active offer and
// follows their start and end. An icon is made from its offer's template the
// first time it shows and is then only shown and hidden (its countdown runs
// while it is shown); the two remove-ads bundles share one icon, kept under
// RemoveAdsBundle, which stays the first bundle's.

#include <map>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/features/offers/base_offer.hpp"
#include "game/features/offers/ingame_offer_icon.hpp"
#include "game/ui/home_widgets.hpp"

namespace Velmora::Features::Offers {

class UIOfferIconController : public UI::HomeWidget {
 public:
  // Authored: where icons are made.
  engine::GameObject* defaultHolder = nullptr;

  void Init() override;
  void InitOfferIcons(const std::vector<BaseOffer*>& offers);
  void SetActiveIcon(BaseOffer* offer, bool value);
  void OnShow();
  void OnHide();

  IngameOfferIcon* IconOf(OfferType type) const;

 protected:
  void OnDestroy() override;

 private:
  void OnOfferStartVisible(BaseOffer* offer) { SetActiveIcon(offer, true); }
  void OnOfferEndVisible(BaseOffer* offer) { SetActiveIcon(offer, false); }
  static OfferType KeyOf(OfferType type);

  std::map<OfferType, engine::Handle<IngameOfferIcon>> offerIcons;
  std::vector<BaseOffer*> heard_;
};

}  // namespace Velmora::Features::Offers
