#pragma once
// The season pass's screen as the after-win flow waits on it; its reward
// track comes with the season-pass feature.

#include "kit/ui/base_screen.hpp"

namespace Velmora::Features::MasterPass {

class ScreenMasterPass : public ZIDeroRor::UI::BaseScreen {};

}  // namespace Velmora::Features::MasterPass
