#include "game/features/hearts/heart_manager.hpp"

#include "engine/time/device_clock.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/core/listener_manager.hpp"

namespace Velmora::Features::Hearts {

void HeartManager::SetHeartState(HeartState state) {
  if (state == heartState_) return;
  heartState_ = state;
  OnChangeHeartState.Invoke(state);
}

void HeartManager::Refill() {
  if (heartState_ != HeartState::Infinite) SetHeartState(HeartState::Full);
  userHeart->HeartAmount = MaxHeart;
  Save();
  OnUpdateHeart.Invoke(userHeart->HeartAmount);
}

void HeartManager::OnInfiniteHeartGranted(int minutes) {
  if (heartState_ != HeartState::Infinite) {
    SetHeartState(HeartState::Infinite);
    Refill();
    userHeart->TimeCountStart = DateTimeExtensions::QDDateTimeToString(engine::DeviceClock::Current()->Now());
  }
  userHeart->InfiniteHeartMinutes += minutes;
  Save();
}

void HeartManager::OnEnable() {
  ListenerManager::Instance().Register(ListenType::BuyInfiniteHeart,
                                       Listener(this, &HeartManager::OnInfiniteHeartGranted));
}

void HeartManager::OnDisable() {
  ListenerManager::Instance().Unregister(ListenType::BuyInfiniteHeart,
                                         Listener(this, &HeartManager::OnInfiniteHeartGranted));
}

}  // namespace Velmora::Features::Hearts
