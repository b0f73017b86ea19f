/*
 * Carries the season pass through one run of the app. Init loads the saved record and windows,
 * then TryStartEvent weighs the clock against the saved window and the schedules, makes the
 * manager through managerPf, and continues, starts, ends or merely shows the season. StartEvent
 * opens a season's windows and announces them, and OnTick later reports their expiry to the
 * subscribers. The config and the record are handed on to the manager, and a set manager_ means
 * this run already has one.
 */
#include "game/features/master_pass/event_master_pass.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/master_pass/screen_master_pass.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::MasterPass {

using Events::GameEventStartResult;

EventMasterPass::EventMasterPass()
    : BaseEvent(Events::GameEventType::MasterPass),
      config(ShippedConfigByKey<MasterPassConfig>(ZIDeroRor::Data::CONST::MASTER_PASS_CONFIG_PATH)),
      data(std::make_shared<UserMasterPass>(ZIDeroRor::Data::CONST::MASTER_PASS_DATA_PATH)) {
  unlockLevel = config->LevelUnlock;
}

// The manager may be subscribed to this event's deactivation, so it is told to forget the event
// before the event goes. The handle reads null if the manager was destroyed first.
EventMasterPass::~EventMasterPass() {
  if (MasterPassManager* manager = manager_.get()) manager->ForgetDeactivationSource();
}

engine::Task<void> EventMasterPass::Init() {
  unlockLevel = config->LevelUnlock;  // the remote value may have overwritten it since
  // The record and the windows must both be in place before TryStartEvent, which decides from
  // data->State and activeTime.
  co_await ZIDeroRor::Data::InitAndLoad(data);
  UpdateTimeData();
  IsInited = true;
  co_await TryStartEvent();
  co_await engine::NextFrame();
}

// The clock is compared with the start before the state is looked at, so a season that has already
// ended also counts as Ahead when the clock stands before its window.
EventMasterPass::SavedSeason EventMasterPass::WhereIsTheClock() const {
  if (!activeTime) return SavedSeason::NoneOrOver;
  if (engine::DeviceClock::Current()->Now() < activeTime->StartTime) return SavedSeason::Ahead;
  return data->State == Status::Ongoing && !IsActiveTimeExpired() ? SavedSeason::Open : SavedSeason::NoneOrOver;
}

// With no saved window the minimum date is returned, which lies before any real season start, so
// CanStart answers ReadyToStart for an open window.
engine::DateTime EventMasterPass::SavedStart() const {
  return activeTime ? activeTime->StartTime : engine::DateTime::MinValue();
}

// True for HasStarted as well as ReadyToStart: it tells that a window is open, not that a new
// season is due.
bool EventMasterPass::CheckCanStart() const {
  return config->CanStart(SavedStart()) != GameEventStartResult::NotReadyToStart;
}

engine::Task<MasterPassManager*> EventMasterPass::SpawnManager() {
  if (!managerPf) co_return nullptr;
  MasterPassManager* manager = managerPf();
  // The factory works once: a later call finds it empty and returns null, which keeps the run to a
  // single manager.
  managerPf = nullptr;
  // Stored before the wait on Init below, so a TryStartEvent that comes in meanwhile already sees
  // a manager.
  manager_ = engine::Handle<MasterPassManager>(manager);
  if (manager == nullptr) co_return nullptr;
  manager->config = config;
  manager->data = data;
  manager->timer = this;
  co_await manager->Init();
  co_return manager;
}

engine::Task<void> EventMasterPass::TryStartEvent() {
  // A manager whose window still runs leaves nothing to do. Once that window has expired the call
  // goes on, but only as far as the log lines below.
  if (!config->IsActive || !IsReachUnlockLevel() || (!IsActiveTimeExpired() && manager_)) co_return;
  const GameEventStartResult result = config->CanStart(SavedStart());
  engine::Log::Info("<color=cyan>Event " + name + " - StartResult: " + Events::ToString(result) + "</color>");
  if (manager_) {
    // The manager of this run serves the season it was made for; a window
    // that opened since starts at the next run.
    if (result == GameEventStartResult::ReadyToStart)
      engine::Log::Info("[MasterPass] A new season window is open; it starts at the next run");
    co_await engine::NextFrame();
    co_return;
  }
  MasterPassManager* manager = co_await SpawnManager();
  if (manager != nullptr) {
    switch (WhereIsTheClock()) {
      case SavedSeason::Ahead:
        // A clock before the saved season's window (moved back, or in a gap
        // before it): the season shows as it was and nothing saved changes.
        engine::Log::Info("[MasterPass] The clock is before the saved season's window; the season waits for it");
        break;
      case SavedSeason::Open:
        // The saved season keeps its own window to its end, whatever the
        // schedules say now.
        StartEvent(Events::ScheduleWindow{activeTime->StartTime, activeTime->ExpiredTime});
        manager->ListenForDeactivation(*this);
        manager->RegisterMainEventsOnEntryPoint();
        break;
      case SavedSeason::NoneOrOver:
        // HasStarted can arrive here too, for instance when the record is fresh although a window
        // is saved; StartOrEnd then decides from the record's state.
        if (result == GameEventStartResult::NotReadyToStart)
          manager->EnterEndPhase();
        else
          StartOrEnd(*manager, result == GameEventStartResult::ReadyToStart);
    }
    // Done after the switch, so the dependent features are bound once the season's phase is
    // settled, in every one of its cases.
    manager->BindDependentFeatures();
  }
  co_await engine::NextFrame();
}

void EventMasterPass::StartOrEnd(MasterPassManager& manager, bool newSeason) {
  const std::optional<Events::ScheduleWindow> window = config->GetNearestEventTime();
  // The window is looked up again because time passed while the manager was set up: a start judged
  // ready just before the end may come too late here. GetNearestEventTime can also return a window
  // still to come, hence the Contains test.
  if (!window || !window->Contains(engine::DeviceClock::Current()->Now())) {
    engine::Log::Warning("[MasterPass] The season's window closed before its start; the season ends");
    manager.EnterEndPhase();
    return;
  }
  // A fresh record (none yet, or a damaged one set aside) inside a saved
  // window starts the season afresh rather than leaving it dead.
  if (newSeason || data->State == Status::None) {
    if (data->State != Status::None) {
      // What the last season earned is paid before its record is refreshed.
      manager.EnterEndPhase();
      manager.ClaimAllAvailable();
      manager.ClaimFinalReward();
    }
    // Refreshing comes after the claims above, which need the old season's record. When the season
    // has already started in this window and its state isn't None, this block is skipped and the
    // record stays as it is.
    data->Refresh();
    data->Save();
  }
  StartEvent(*window);
  manager.ListenForDeactivation(*this);
  manager.RegisterMainEventsOnEntryPoint();
}

// Both windows are set, and saved if there is a userEvent, before the two events fire, so
// listeners already read the new season's times. Without a userEvent the windows live in memory
// only.
void EventMasterPass::StartEvent(const Events::ScheduleWindow& window) {
  const Events::EventTime active{window.start, window.end};
  const Events::EventTime visible{window.start, engine::DateTime::MaxValue()};
  activeTime = active;
  visibleTime = visible;
  if (userEvent) {
    userEvent->SetActiveTime(Type(), active);
    userEvent->SetVisibleTime(Type(), visible);
    userEvent->Save();
  }
  OnEventStartVisible.Invoke(this);
  OnEventStartActive.Invoke(this);
}

engine::Task<void> EventMasterPass::CheckAndShowUI() {
  if (!IsVisibleActive()) co_return;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) co_await ui->ShowScreenAndWaitForHideAsync<ScreenMasterPass>();
}

// Expiry is tested afresh on every call and isn't noted as announced, so listeners can be invoked
// again on later ticks.
void EventMasterPass::OnTick() {
  if (!activeTime) return;
  if (visibleTime && IsVisibleTimeExpired()) OnEventEndVisible.Invoke(this);
  if (IsActiveTimeExpired()) OnEventDeactive.Invoke(this);
}

bool EventMasterPass::IsVisibleActive() const {
  return visibleTime && !visibleTime->IsExpired() && config->IsActive && manager_;
}

bool EventMasterPass::IsActive() const { return activeTime && !IsActiveTimeExpired() && config->IsActive; }

bool EventMasterPass::IsReachUnlockLevel() const {
  using ZIDeroRor::Data::UserDataManager;
  return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() >= config->LevelUnlock;
}

bool EventMasterPass::IsReachedExactUnlockLevel() const {
  using ZIDeroRor::Data::UserDataManager;
  return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() == config->LevelUnlock;
}

// With HasActiveDuration off a season never counts as expired, so WhereIsTheClock keeps an ongoing
// one Open even past its window's end.
bool EventMasterPass::IsActiveTimeExpired() const {
  return config->HasActiveDuration && BaseEvent::IsActiveTimeExpired();
}

bool EventMasterPass::IsVisibleTimeExpired() const {
  return config->HasVisibleDuration && BaseEvent::IsVisibleTimeExpired();
}

bool EventMasterPass::IsReachIntervalLevelCount() const {
  return userEvent != nullptr && userEvent->GetLevelIntervalCount(Type()) >= config->LevelShowInterval;
}

// "End" is also the answer when no window is set or the config switches the event off, whatever
// time is left.
std::string EventMasterPass::GetRemainingActiveTime() const {
  const engine::TimeSpan left = GetRemainingTimeSpan();
  return IsActive() && left > engine::TimeSpan::Zero() ? DateTimeExtensions::ToStringCountdown(left) : "End";
}

engine::TimeSpan EventMasterPass::GetRemainingTimeSpan() const {
  if (!activeTime) return engine::TimeSpan();
  return DateTimeExtensions::TimeLeft(activeTime->StartTime, activeTime->ExpiredTime,
                                      engine::DeviceClock::Current()->Now());
}

}  // namespace Velmora::Features::MasterPass
