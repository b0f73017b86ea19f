#pragma once
// GoodDeliveryIcon: the delivery's event icon on the home screen (the icon
// controller makes, shows and hides it with the event's windows), with the
// time left, refreshed each second. A tap opens the event popup. Back home after wins, the boxes delivered since the last
// visit fly from it to the middle of the screen with their count.
// Template children: GoodDeliveryIcon (the button), Timer.

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/events/base_event_icon.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryIcon : public Events::BaseEventIcon {
 public:
  engine::Text* timerTxt = nullptr;

  // The icon on the home screen while it is shown; none otherwise.
  static GoodDeliveryIcon* Shown();
  void OnClickIcon() override;
  // The boxes not shown yet fly (the count cleared first, so a flight cut
  // short is not replayed); input is blocked meanwhile.
  engine::Task<void> CheckRewardClaimable();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
};

}  // namespace Velmora::Features::GoodDelivery
