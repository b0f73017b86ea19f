#pragma once
// BaseEvent: one live event (daily reward, piggy bank, lucky spin, season
// pass, ...). It has an active window (the event runs) and a visible window
// (its icon and popup may show), each open until its end time, and an unlock
// level. The event flows start it and show it through the two awaitable
// operations; each event overrides what its feature does there. The base
// starts nothing and shows nothing.

#include <optional>

#include "engine/tasks/task.hpp"
#include "engine/time/date_time.hpp"
#include "game/features/events/game_event_type.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Events {

class BaseEvent {
 public:
  explicit BaseEvent(GameEventType type) : type_(type) {}
  virtual ~BaseEvent() = default;

  // Authored: the event's configuration switch and unlock level.
  bool configActive = true;
  int unlockLevel = 1;
  // The saved windows; none until the event has been started.
  std::optional<engine::DateTime> activeEndTime;
  std::optional<engine::DateTime> visibleEndTime;

  GameEventType Type() const { return type_; }

  // Starts the event when its own rules allow; completes when it is ready.
  virtual engine::Task<void> TryStartEvent() { return engine::CompletedTask(); }
  // Shows the event's popup or screen when its state calls for it and
  // completes when the player has closed it; otherwise completes at once.
  virtual engine::Task<void> CheckAndShowUI() { return engine::CompletedTask(); }

  virtual bool IsReachUnlockLevel() const {
    using ZIDeroRor::Data::UserDataManager;
    return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() >= unlockLevel;
  }
  virtual bool IsActive() const { return configActive && IsOpen(activeEndTime); }
  virtual bool IsVisibleActive() const { return configActive && IsOpen(visibleEndTime); }

 private:
  static bool IsOpen(const std::optional<engine::DateTime>& end) {
    return end && RealTimeUtility::GetCurrentTime() < *end;
  }

  GameEventType type_;
};

}  // namespace Velmora::Features::Events
