#pragma once
// OfferRemoveAdsBundle: the remove-ads bundle, the one kind of offer (remove
// ads alone, or with coins). It is visible only while the player still sees
// ads; its popup is PopupRemoveAdsBundle, shown by itself once per
// installation (the flag "<type>_OfferPanel" is set once the popup has
// hidden, so a run that ends with the popup up shows it again). Taking it
// raises OnTaken, grants, and hides its home icon.

#include "game/features/offers/base_offer.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Features::Offers {

class OfferRemoveAdsBundle : public BaseOffer {
 public:
  explicit OfferRemoveAdsBundle(std::shared_ptr<OfferConfig> config);

  // Raised when the player takes the bundle, before the grant.
  MulticastEvent<> OnTaken;

  bool IsVisibleActive() const override;
  // Shows the bundle popup and completes when it hides (at once without the
  // UI manager).
  engine::Task<void> ShowPopup() override;
  void HidePopup() override;
  void OnOfferTaken(const std::string& packageId) override;
  engine::Task<bool> CheckAndShowOffer() override;
};

}  // namespace Velmora::Features::Offers
