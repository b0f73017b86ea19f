#pragma once
// The lucky wheel's popup as the after-win flow waits on it; the wheel, its
// spin buttons and rewards come with the lucky spin feature.

#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::LuckySpin {

class PopupLuckySpin : public ZIDeroRor::UI::BasePopup {};

}  // namespace Velmora::Features::LuckySpin
