#pragma once
// PopupLeaguesNewSession: the league event is over; either button hides the
// popup and starts the next event from Bronze.

#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Leagues {

class PopupLeaguesNewSession : public ZIDeroRor::UI::BasePopup {
 public:
  void OnClickStartNewSession() { HideAndStart(); }
  void OnClickHideButton() { HideAndStart(); }

 private:
  void HideAndStart();
};

}  // namespace Velmora::Features::Leagues
