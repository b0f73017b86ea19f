#pragma once
// StandardEvent<Config>: the configured live event the daily reward, lucky
// spin and piggy bank follow. Config derives from EventConfig and adds the
// feature's master switch `IsActive`. Once started, both windows run from the
// start to the maximum date-time, so nothing ends the event by time; a switch
// turned off hides it without losing its windows. The feature's managers are
// made through SpawnManagers (none by default): at Init when the event is
// active, and by TryStartEvent before the start.

#include <memory>
#include <utility>

#include "engine/tasks/awaitables.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/events/base_event.hpp"
#include "game/features/events/event_config.hpp"

namespace Velmora::Features::Events {

template <class Config>
class StandardEvent : public BaseEvent {
 public:
  explicit StandardEvent(std::shared_ptr<Config> configuration)
      : BaseEvent(configuration->Type), config(std::move(configuration)) {
    unlockLevel = config->LevelUnlock;
  }

  std::shared_ptr<Config> config;

  engine::Task<void> Init() override {
    unlockLevel = config->LevelUnlock;  // the remote value may have overwritten it since
    ReadWindows();
    IsInited = true;
    if (IsActive()) co_await SpawnManagers();
    co_await engine::Yield();
  }

  engine::Task<void> TryStartEvent() override {
    if (IsOnForPlayer() && !IsActive() && !HoldsManager()) {
      co_await SpawnManagers();
      StartEvent();
    }
    co_await engine::Yield();
  }

  void StartEvent() override {
    const engine::DateTime now = engine::DeviceClock::Current()->Now();
    const EventTime always{now, engine::DateTime::MaxValue()};
    if (!activeTime) {
      activeTime = always;
      userEvent->SetActiveTime(Type(), always);
    }
    if (!visibleTime) {
      visibleTime = always;
      userEvent->SetVisibleTime(Type(), always);
    }
    userEvent->ResetLevelIntervalCount(Type());
    userEvent->Save();
    OnEventStartVisible.Invoke(this);
    OnEventStartActive.Invoke(this);
  }

  void ExtendEvent(int minutes) override {
    const engine::DateTime now = engine::DeviceClock::Current()->Now();
    const engine::TimeSpan span = engine::TimeSpan::FromMinutes(minutes);
    EventTime window{now, now.Add(span)};
    if (!IsActiveTimeExpired()) {
      window.StartTime = activeTime ? activeTime->StartTime : now;
      window.ExpiredTime = (activeTime ? activeTime->ExpiredTime : now).Add(span);
    }
    userEvent->SetActiveTime(Type(), window);
    userEvent->SetVisibleTime(Type(), window);
    userEvent->ResetLevelIntervalCount(Type());
    userEvent->Save();
    ReadWindows();
    OnEventStartVisible.Invoke(this);
    OnEventStartActive.Invoke(this);
  }

  bool IsSwitchedOn() const override { return config->IsActive; }
  bool IsActive() const override { return activeTime && !IsActiveTimeExpired() && config->IsActive; }
  bool IsVisibleActive() const override { return visibleTime && !IsVisibleTimeExpired() && config->IsActive; }
  bool IsActiveTimeExpired() const override { return config->HasActiveDuration && BaseEvent::IsActiveTimeExpired(); }

 protected:
  bool IsVisibleTimeExpired() const override { return config->HasVisibleDuration && BaseEvent::IsVisibleTimeExpired(); }
  bool IsReachIntervalLevelCount() const override {
    return userEvent != nullptr && userEvent->GetLevelIntervalCount(Type()) >= config->LevelShowInterval;
  }

  // Makes the feature's managers and awaits their Init.
  virtual engine::Task<void> SpawnManagers() { co_return; }
  // A manager is being made (or held) by the event.
  virtual bool HoldsManager() const { return false; }
};

}  // namespace Velmora::Features::Events
