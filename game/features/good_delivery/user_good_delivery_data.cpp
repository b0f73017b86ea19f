/*
 * Starts, clears and times the saved event; a new event wipes the old one before its window is
 * written, then saves once.
 */
#include "game/features/good_delivery/user_good_delivery_data.hpp"

#include "engine/core/log.hpp"
#include "engine/time/device_clock.hpp"

namespace Velmora::Features::GoodDelivery {

void UserGoodDeliveryData::SetStartEvent(std::int64_t startTick, std::int64_t endTick) {
  engine::Log::Info("SetStartEvent " + name());
  ResetEventData();
  startTimeTick = startTick;
  endTimeTick = endTick;
  Save();
}

void UserGoodDeliveryData::ResetEventData() {
  startTimeTick = 0;
  endTimeTick = 0;
  IsFirstTimeJoin = false;
  CurProgressValue = 0;
  TotalBoxNeedToBeShowAnim = 0;
  CurrentMultiplier = 1;
  ClaimedMilestoneIdxes.clear();
}

// Negative once the end has passed, and also with no event, where endTimeTick is 0.
std::int64_t UserGoodDeliveryData::GetRemainingTicks() const {
  return endTimeTick - engine::DeviceClock::Current()->Now().Ticks();
}

}  // namespace Velmora::Features::GoodDelivery
