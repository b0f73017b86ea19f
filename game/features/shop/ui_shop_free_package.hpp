#pragma once
// UIShopFreePackage: the free pack's card on the shop screen. While its screen
// shows it hears the pack: available, the button reads "Free", takes taps and
// pulses; waiting, it reads the countdown to the next claim ("Loading..."
// until the server time is known) and takes none. A tap claims the pack and
// flies what it paid (its type and amount) from the card's icon into the
// header, with input blocked until they land or the card goes. The amount
// shown is the pack's reward. Its widgets are children
// set by the screen's template; the pack is the shop manager's.

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/services/shop_free_pack.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/base_math_animator.hpp"

namespace Velmora::Features::Shop {

class UIShopFreePackage : public engine::Component {
 public:
  // Authored.
  engine::Button* button = nullptr;
  engine::Text* buttonText = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Text* amountText = nullptr;
  ZIDeroRor::UI::BaseMathAnimator* buttonAnimator = nullptr;
  ShopFreePack* freePack = nullptr;

  void OnShow();
  void OnHide();
  void OnOfferAvailable();
  void OnOfferUnavailable();
  engine::Task<void> OnClickReceive();

 protected:
  void OnDestroy() override;

 private:
  void ShowWaiting();

  MulticastEvent<>::HandlerId availableHandler_ = 0;
  MulticastEvent<>::HandlerId unavailableHandler_ = 0;
  ShopFreePack* heard_ = nullptr;
  engine::Handle<ShopManager> shop_;
};

}  // namespace Velmora::Features::Shop
