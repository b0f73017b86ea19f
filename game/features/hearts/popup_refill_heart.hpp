#pragma once
// PopupRefillHeart: the lives refill popup. Shown with a PopupRefillHeartData,
// it runs OnRefillSuccessCallback when it hides after a refill during this
// show, else OnRefillFailCallback (an empty callback is skipped; no data: both
// empty). It offers a full refill for coins (the price shown is the price
// charged, kept current with the lives) and one life for a rewarded ad; a
// refill that went through hides it. While up, the header shows the coins
// and the lives. Without enough coins the shop opens:
// over a level the popup stays under it, elsewhere it hides first.

#include <functional>

#include "engine/ui/graphics.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Hearts {

struct PopupRefillHeartData {
  std::function<void()> OnRefillSuccessCallback;
  std::function<void()> OnRefillFailCallback;
};

class PopupRefillHeart : public ZIDeroRor::UI::BasePopup {
 public:
  void Show(std::any data) override;
  void Hide() override;
  // A refill has gone through during this show.
  void RefillSucceeded() { refilled_ = true; }
  void ClickClose();
  void ClickRefillByCoin();
  void ClickRefillByAd();

  // Authored: the price of the coin refill and the lives held.
  engine::Text* coinText = nullptr;
  engine::Text* heartText = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowAmounts();

  UI::Header::GameHeaderSettings headerSettings_;  // coins and lives, both tappable
  PopupRefillHeartData data_;
  bool refilled_ = false;
  MulticastEvent<int>::HandlerId heartListener_ = 0;
};

}  // namespace Velmora::Features::Hearts
