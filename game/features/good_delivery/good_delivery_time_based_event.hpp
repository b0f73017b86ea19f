#pragma once
// GoodDeliveryTimeBasedEvent: the good delivery as a live event. An event
// lives for one window of the configured schedule, on the device's local
// clock: each start keeps the saved event when it began in the window running
// now, begins a new one (progress, claims and streak from 0) when the window
// is newer, or clears it when no window runs, the event is off or the player
// is below its unlock level. Its config and record are the scene's delivery
// manager's. Its show step opens the event popup on the first visit, flies
// the delivered boxes from the home icon and opens the popup again to claim
// reached milestones.

#include <string>

#include "engine/tasks/task.hpp"
#include "game/features/events/time_based_event.hpp"
#include "game/features/good_delivery/goods_delivery_config.hpp"
#include "game/features/good_delivery/user_good_delivery_data.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryManager;

class GoodDeliveryTimeBasedEvent : public Events::TimeBasedEvent<GoodsDeliveryConfig, UserGoodDeliveryData>,
                                   public Events::ITimerProvider {
 public:
  GoodDeliveryTimeBasedEvent();
  ~GoodDeliveryTimeBasedEvent() override;

  // Takes the scene's delivery manager's config and record, reads the
  // record, clears the windows and runs the start decision. Fails without a
  // manager.
  engine::Task<void> Init() override;
  engine::Task<void> TryStartEvent() override;
  engine::Task<void> CheckAndShowUI() override;
  // The event's windows come from its schedule only.
  void StartEvent() override {}
  void ExtendEvent(int) override {}

  bool IsActive() const override;
  bool IsVisibleActive() const override;
  std::string GetRemainingActiveTime() const override { return CountdownToActiveEnd(); }
  std::string GetRemainingTime() const override { return GetRemainingActiveTime(); }
  engine::TimeSpan GetRemainingTimeSpan() const override { return RemainingVisibleSpan(); }

 protected:
  void Internal_ClearTimeBasedEventData() override;
  void Internal_StartTimeBasedEvent() override;

 private:
  static GoodDeliveryManager* Delivery();
};

}  // namespace Velmora::Features::GoodDelivery
