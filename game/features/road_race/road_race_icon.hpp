#pragma once
// RoadRaceIcon: the race's event icon on the home screen (the icon controller
// makes, shows and hides it with the race's windows), with a dot while the
// race waits to be joined; the dot follows the join flag and is looked at
// again back home. A tap opens the join preview, or the race popup once
// joined.
// Template children: RoadRaceIcon (the button), Dot.

#include "engine/core/game_object.hpp"
#include "game/features/events/base_event_icon.hpp"

namespace Velmora::Features::RoadRace {

class RoadRaceIcon : public Events::BaseEventIcon {
 public:
  engine::GameObject* notifier = nullptr;

  void UpdateNotify() override;
  void OnClickIcon() override;

 protected:
  void Start() override;
  void OnEnable() override { UpdateNotify(); }
  void OnDestroy() override;

 private:
  bool bound_ = false;
};

}  // namespace Velmora::Features::RoadRace
