#pragma once
// PopupRefillHeart: the lives refill popup. Shown with a PopupRefillHeartData,
// it runs OnRefillSuccessCallback when it hides after a refill during this
// show, else OnRefillFailCallback (an empty callback is skipped; no data: both
// empty). The refills for coins or an advertisement come with the lives
// feature and report through RefillSucceeded; its close button hides it.

#include <functional>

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

 private:
  PopupRefillHeartData data_;
  bool refilled_ = false;
};

}  // namespace Velmora::Features::Hearts
