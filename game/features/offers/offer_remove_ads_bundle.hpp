#pragma once
// The remove-ads bundle offer as the after-win flow drives it: its popup, the
// event raised when the player takes the bundle, and the show that completes
// when the popup hides. Its windows, price and rewards come with the offers
// feature.

#include "engine/tasks/task.hpp"
#include "game/features/offers/offer_controller.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Offers {

// The bundle's popup, also opened by the banner strip's close button. Its two
// offers come with the offers feature; its close button hides it.
class PopupRemoveAdsBundle : public ZIDeroRor::UI::BasePopup {
 public:
  void OnClickClose() {
    ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
    Hide();
  }
};

class OfferRemoveAdsBundle : public BaseOffer {
 public:
  OfferRemoveAdsBundle() : BaseOffer(OfferType::RemoveAdsBundle) {}

  // Raised once the player has taken the bundle and its rewards were granted.
  MulticastEvent<> OnTaken;

  // Shows the bundle popup and completes when it hides; asked while the
  // popup is already up, it shows nothing more and completes on that hide.
  engine::Task<void> ShowPopup() {
    using ZIDeroRor::UI::BaseUIManager;
    if (!BaseUIManager::HasInstance()) return engine::CompletedTask();
    return BaseUIManager::Instance()->ShowPopupAndWaitForHideAsync<PopupRemoveAdsBundle>();
  }
};

}  // namespace Velmora::Features::Offers
