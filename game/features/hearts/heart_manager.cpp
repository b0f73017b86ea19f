#include "game/features/hearts/heart_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/time/device_clock.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/core/int_extension.hpp"
#include "kit/core/listener_manager.hpp"

namespace Velmora::Features::Hearts {

engine::Task<void> HeartManager::OnInited() {
  std::shared_ptr<UserHeart> record = userHeart;
  record->Init();
  try {
    co_await record->Load();
  } catch (const std::exception&) {
    // Logged by the store, which kept the file aside; the lives keep their values.
  }
  loaded_ = true;
}

void HeartManager::Save() {
  if (!loaded_) {
    engine::Log::Warning("[HeartManager] The lives are not loaded yet; they are not saved.");
    return;
  }
  userHeart->Save();
}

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
  int& total = userHeart->InfiniteHeartMinutes;
  total = ZIDeroRor::Extentions::IntExtension::WrappingAdd(total, minutes);
  Save();
}

engine::TimeSpan HeartManager::GetTimeRemaining() const {
  double minutes = 0;
  if (heartState_ == HeartState::Filling || heartState_ == HeartState::Empty) minutes = HeartRefillMinutes;
  if (heartState_ == HeartState::Infinite) minutes = userHeart->InfiniteHeartMinutes;
  if (minutes <= 0) return engine::TimeSpan::Zero();
  const engine::DateTime end = DateTimeExtensions::QDStringToDateTime(userHeart->TimeCountStart).AddMinutes(minutes);
  const engine::TimeSpan left = end - engine::DeviceClock::Current()->Now();
  return left < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : left;
}

void HeartManager::LoseAHeart() {
  if (heartState_ == HeartState::Infinite) return;
  int& hearts = userHeart->HeartAmount;
  if (hearts > 0) --hearts;
  if (hearts < MaxHeart) {
    userHeart->TimeCountStart = DateTimeExtensions::QDDateTimeToString(engine::DeviceClock::Current()->Now());
    SetHeartState(hearts > 0 ? HeartState::Filling : HeartState::Empty);
  }
  Save();
  OnUpdateHeart.Invoke(hearts);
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
