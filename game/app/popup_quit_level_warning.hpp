#pragma once
// PopupQuitLevelWarning: warns before the running level is left for home. Its
// buttons and the way home come with the level's popups.

#include "kit/ui/base_popup.hpp"

namespace Velmora::App {

class PopupQuitLevelWarning : public ZIDeroRor::UI::BasePopup {};

}  // namespace Velmora::App
