#pragma once
// RoadRaceTimeBasedEvent: the road race as a live event. A race lives for one
// window of the configured schedule, on the device's local clock: each start
// (the app's, a flow's start step) keeps the saved race when it began in the
// window running now, begins a new one when the window is newer (a finished
// race's unpaid prize is paid first), or clears it when no window runs, the
// event is off or the player is below its unlock level. Its config and saved
// race are the scene's race manager's. Its show step offers the join preview
// or the race popup and waits until the player has closed them.

#include <string>

#include "engine/tasks/task.hpp"
#include "game/features/events/time_based_event.hpp"
#include "game/features/road_race/road_race_config.hpp"
#include "game/features/road_race/user_road_race_quest.hpp"

namespace Velmora::Features::RoadRace {

class RoadRaceManager;

class RoadRaceTimeBasedEvent : public Events::TimeBasedEvent<RoadRaceConfig, UserRoadRaceQuest>,
                               public Events::ITimerProvider {
 public:
  RoadRaceTimeBasedEvent();
  ~RoadRaceTimeBasedEvent() override;

  // Takes the scene's race manager's config and race, reads the race, clears
  // the windows and runs the start decision. Fails without a manager.
  engine::Task<void> Init() override;
  engine::Task<void> TryStartEvent() override;
  engine::Task<void> CheckAndShowUI() override;
  // The race's windows come from its schedule only.
  void StartEvent() override {}
  void ExtendEvent(int) override {}

  bool IsActive() const override;
  bool IsVisibleActive() const override;
  // The saved window's end has passed.
  bool IsEventEnded() const;
  // The countdown to the window's end, or "End".
  std::string GetRemainingActiveTime() const override { return CountdownToActiveEnd(); }
  std::string GetRemainingTime() const override { return GetRemainingActiveTime(); }
  engine::TimeSpan GetRemainingTimeSpan() const override { return RemainingVisibleSpan(); }

 protected:
  void Internal_ClearTimeBasedEventData() override;
  void Internal_StartTimeBasedEvent() override;

 private:
  // The scene's race manager; none without one.
  static RoadRaceManager* Race();
};

}  // namespace Velmora::Features::RoadRace
