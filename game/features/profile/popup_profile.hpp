#pragma once
// PopupProfile: the player's profile popup, opened from the header's avatar
// outside a level. Its tabs come with the profile screens.

#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Profile {

class PopupProfile : public ZIDeroRor::UI::BasePopup {};

}  // namespace Velmora::Features::Profile
