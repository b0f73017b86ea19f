#pragma once
// PopupRoadRaceTutorial: the race's rules, opened with the first showing of a
// race and by the race popup's rules button.
// Template children: Rules, CloseButton.

#include "kit/ui/base_popup.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::RoadRace {

class PopupRoadRaceTutorial : public ZIDeroRor::UI::BasePopup {
 public:
  void OnClickClose() {
    ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
    Hide();
  }
};

}  // namespace Velmora::Features::RoadRace
