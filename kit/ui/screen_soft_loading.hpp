#pragma once
// ScreenSoftLoading: the short full screen that covers the start of a level.
// A plain screen; like every screen its hide broadcasts BackHome.

#include "kit/ui/base_screen.hpp"

namespace ZIDeroRor::UI {

class ScreenSoftLoading : public BaseScreen {};

}  // namespace ZIDeroRor::UI
