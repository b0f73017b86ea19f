#pragma once
// PopupRetryLevel: asks whether to restart the running level. Its buttons and
// the restart through the interstitial step come with the level's popups.

#include "kit/ui/base_popup.hpp"

namespace Velmora::App {

class PopupRetryLevel : public ZIDeroRor::UI::BasePopup {};

}  // namespace Velmora::App
