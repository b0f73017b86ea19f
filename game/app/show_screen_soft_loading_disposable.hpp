#pragma once
// ShowScreenSoftLoadingDisposable: the soft-loading scope around the start of
// a level. It shows ScreenSoftLoading for 1.5 s (ShowScreenDisposable), hides
// the header bar at once, and when the soft-loading screen goes away opens
// the in-game screen, except on level 1 (whose tutorial brings it in).

#include "kit/ui/screen_soft_loading.hpp"
#include "kit/ui/show_screen_disposable.hpp"

namespace Velmora::App {

class ShowScreenSoftLoadingDisposable : public ZIDeroRor::UI::ShowScreenDisposable<ZIDeroRor::UI::ScreenSoftLoading> {
 public:
  ShowScreenSoftLoadingDisposable();
};

}  // namespace Velmora::App
