#pragma once
// BaseEvent: one live event (daily reward, piggy bank, lucky spin, season
// pass, ...), an authored object that lives for the whole run. It has a
// visible window (its home icon shows) and an active window (its feature
// runs), both saved in the shared UserEvent record under the event's type,
// and an unlock level. EventController initialises it, ticks it once a
// second and turns its four callbacks into its icon's showing and hiding and
// its tick subscriptions. The event flows start it (TryStartEvent) and show
// it (CheckAndShowUI); each event overrides what its feature does there. The
// base starts nothing, shows nothing and never expires by itself.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "engine/time/date_time.hpp"
#include "game/features/events/base_event_icon.hpp"
#include "game/features/events/event_time.hpp"
#include "game/features/events/game_event_type.hpp"
#include "game/features/events/user_event.hpp"
#include "kit/core/multicast_event.hpp"
// The events' own rules read the corrected time and the player's level.
#include "kit/core/real_time_utility.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Events {

// The home-screen column of an event's icon.
enum class BaseEventIconAllignment { Left = 0, Right = 1 };

class BaseEvent {
 public:
  explicit BaseEvent(GameEventType type) : name("Event" + ToString(type)), type_(type) {}
  virtual ~BaseEvent() = default;
  BaseEvent(const BaseEvent&) = delete;
  BaseEvent& operator=(const BaseEvent&) = delete;

  // The event object's name, as the start-up log names it.
  std::string name;

  MulticastEvent<BaseEvent*> OnEventStartVisible;
  MulticastEvent<BaseEvent*> OnEventEndVisible;
  MulticastEvent<BaseEvent*> OnEventStartActive;
  MulticastEvent<BaseEvent*> OnEventDeactive;

  // Authored: the icon (none: the event never gets one), its column and its
  // place among the column's icons.
  engine::Template<BaseEventIcon> EventIcon;
  BaseEventIconAllignment Allignment = BaseEventIconAllignment::Left;
  int AllignmentIndex = 0;
  // Authored: the configuration's switch and unlock level (a configured
  // event copies them from its configuration).
  bool configActive = true;
  int unlockLevel = 1;
  bool IsInited = false;

  // The in-memory copies of the saved windows; none until the event started.
  std::optional<EventTime> visibleTime;
  std::optional<EventTime> activeTime;
  // The shared saved record; set by the controller before Init.
  std::shared_ptr<UserEvent> userEvent;

  GameEventType Type() const { return type_; }

  // Loads what the event needs and restores its windows.
  virtual engine::Task<void> Init();
  // Starts the event when its own rules allow; completes when it is ready.
  virtual engine::Task<void> TryStartEvent() { return engine::CompletedTask(); }
  // Shows the event's popup or screen when its state calls for it and
  // completes when the player has closed it; otherwise completes at once.
  virtual engine::Task<void> CheckAndShowUI() { return engine::CompletedTask(); }
  // Opens the windows, saves them and raises the start callbacks.
  virtual void StartEvent() {}
  // Prolongs the windows by `minutes`.
  virtual void ExtendEvent(int minutes) { (void)minutes; }
  // The once-a-second work, as a rule the expiry check.
  virtual void OnTick() {}

  // The event's switch (a configured event reads its configuration's, which
  // a remote value may turn off).
  virtual bool IsSwitchedOn() const { return configActive; }
  // On for this player now: switched on and its unlock level reached. An
  // event that is not is gone: it starts nothing (so it opens no window and
  // shows no icon); a switched-off one also shows no icon whoever asks and
  // makes no tick.
  bool IsOnForPlayer() const { return IsSwitchedOn() && IsReachUnlockLevel(); }

  // The event's icon is to be shown.
  virtual bool IsVisibleActive() const { return configActive && !IsVisibleTimeExpired(); }
  virtual bool IsActive() const { return configActive && !IsActiveTimeExpired(); }
  virtual bool IsReachUnlockLevel() const;
  virtual bool IsReachedExactUnlockLevel() const;
  virtual bool IsReachedExactNextUnlockLevel() const { return false; }
  // True when there is no active window or it has expired.
  virtual bool IsActiveTimeExpired() const { return !activeTime || activeTime->IsExpired(); }

  // Clears IsInited, the four callbacks and both windows.
  void Reset();

 protected:
  // True when there is no visible window or it has expired.
  virtual bool IsVisibleTimeExpired() const { return !visibleTime || visibleTime->IsExpired(); }
  // The saved level-interval count has reached the configured interval;
  // the base has none to reach.
  virtual bool IsReachIntervalLevelCount() const { return false; }

  // The windows as saved under the event's type; none without a record.
  void ReadWindows();

 private:
  GameEventType type_;
};

}  // namespace Velmora::Features::Events
