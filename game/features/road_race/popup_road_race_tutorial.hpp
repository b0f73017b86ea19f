#pragma once
// PopupRoadRaceTutorial: the race's rules, opened with the first showing of a
// race and by the race popup's rules button. Its authored actions run as it
// shows (OnShowed, before the base show) and after it hides (OnHid).
// Template children: Rules, Glow, GotItButton.

#include <any>

#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::RoadRace {

class PopupRoadRaceTutorial : public ZIDeroRor::UI::BasePopup {
 public:
  MulticastEvent<> OnShowed;
  MulticastEvent<> OnHid;

  void Show(std::any data) override {
    OnShowed.Invoke();
    BasePopup::Show(std::move(data));
  }
  void Hide() override {
    BasePopup::Hide();
    OnHid.Invoke();
  }
  void OnClickClose() {
    ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
    Hide();
  }
};

}  // namespace Velmora::Features::RoadRace
