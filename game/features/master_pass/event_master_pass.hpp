#pragma once
// EventMasterPass: the season pass's live event. Its configuration's
// schedules say when a season runs: a season starts for the window open now
// (a new season refreshes the record), and with no window open a season
// whose window is over enters its end phase. A running season keeps its
// saved window to that window's own end whatever the clock says at a start
// in between: a start inside it continues the season (its gold pass, its
// points), a start before it (the clock moved back, or a gap before it)
// shows the season as it was and changes nothing saved.
// A season's active window is its schedule's; its visible window runs on to
// the maximum date, so the ended season stays visible until the next one. It
// makes the season pass's manager (once a run, from its template), ends the
// season when the active window expires, and is the views' countdown.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/events/base_event.hpp"
#include "game/features/events/time_based_event.hpp"
#include "game/features/master_pass/master_pass_config.hpp"
#include "game/features/master_pass/user_master_pass.hpp"

namespace Velmora::Features::MasterPass {

class MasterPassManager;

class EventMasterPass : public Events::BaseEvent, public Events::ITimerProvider {
 public:
  EventMasterPass();
  ~EventMasterPass() override;

  std::shared_ptr<MasterPassConfig> config;
  std::shared_ptr<UserMasterPass> data;
  // Authored: makes the manager (not yet started); dropped once used.
  std::function<MasterPassManager*()> managerPf;

  MasterPassManager* Manager() const { return manager_.get(); }
  const MasterPassConfig& Config() const { return *config; }

  engine::Task<void> Init() override;
  engine::Task<void> TryStartEvent() override;
  engine::Task<void> CheckAndShowUI() override;
  void OnTick() override;

  bool IsSwitchedOn() const override { return config->IsActive; }
  bool IsVisibleActive() const override;
  bool IsActive() const override;
  bool IsReachUnlockLevel() const override;
  bool IsReachedExactUnlockLevel() const override;
  bool IsActiveTimeExpired() const override;

  // Opens the season's windows from its schedule's window, saved.
  void StartEvent(const Events::ScheduleWindow& window);
  // A season window is open now (or the saved season is the open one's).
  bool CheckCanStart() const;
  // The countdown of the active window, "End" once it is over.
  std::string GetRemainingActiveTime() const;
  std::string GetRemainingTime() const override { return GetRemainingActiveTime(); }
  // What is left of the active window, never below zero.
  engine::TimeSpan GetRemainingTimeSpan() const override;
  void UpdateTimeData() { ReadWindows(); }

 protected:
  bool IsVisibleTimeExpired() const override;
  bool IsReachIntervalLevelCount() const override;

 private:
  // Where the clock stands against the saved season's window: before it
  // (whatever the season's state), inside it with the season running, or
  // neither (none saved, ended, or its window is over).
  enum class SavedSeason { Ahead, Open, NoneOrOver };
  SavedSeason WhereIsTheClock() const;
  engine::DateTime SavedStart() const;
  engine::Task<MasterPassManager*> SpawnManager();
  // Starts the season of the window open now; none open: its end phase.
  void StartOrEnd(MasterPassManager& manager, bool newSeason);

  engine::Handle<MasterPassManager> manager_;
};

}  // namespace Velmora::Features::MasterPass
