/*
 * Ties the timed-event base to the race manager's config and saved race. The constructor fills in
 * a shipped config and a fresh race; Init replaces both with the manager's, so event and manager
 * then work on one shared race. TryStartEvent leaves the window decision to the base, whose start
 * and clear hooks add race steps here, and CheckAndShowUI picks a popup from the saved flags.
 */
#include "game/features/road_race/road_race_time_based_event.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/completion_source.hpp"
#include "game/features/road_race/popup_road_race_game.hpp"
#include "game/features/road_race/popup_road_race_preview_join.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::RoadRace {

RoadRaceTimeBasedEvent::RoadRaceTimeBasedEvent() : TimeBasedEvent(Events::GameEventType::RoadRace) {
  eventConfig = ShippedConfig<RoadRaceConfig>();
  eventData = std::make_shared<UserRoadRaceQuest>();
}

// The manager outlives a list that lets the event go.
RoadRaceTimeBasedEvent::~RoadRaceTimeBasedEvent() {
  // The comparison keeps the link of another event that has registered since.
  if (RoadRaceManager* manager = Race(); manager != nullptr && manager->raceTimeBasedEvent == this)
    manager->raceTimeBasedEvent = nullptr;
}

RoadRaceManager* RoadRaceTimeBasedEvent::Race() {
  return RoadRaceManager::HasInstance() ? RoadRaceManager::Instance() : nullptr;
}

engine::Task<void> RoadRaceTimeBasedEvent::Init() {
  RoadRaceManager* race = RoadRaceManager::Instance();
  if (race == nullptr) throw std::runtime_error("No RoadRaceManager Singleton Instance.");
  eventConfig = race->eventConfig;
  eventData = race->eventData;
  race->raceTimeBasedEvent = this;
  co_await race->Init();
  // The flag is saved with the race, so a value from an earlier run has to be cleared for it to
  // mean this session.
  eventData->isShowPreviewThisSession = false;
  eventData->Save();
  ClearWindows();
  IsInited = true;
  engine::Log::Info("[RoadRaceManager] has been initialized.");
  co_await TryStartEvent();
}

engine::Task<void> RoadRaceTimeBasedEvent::TryStartEvent() {
  TryStartAndTrack(name + " ");
  co_await engine::Yield();
}

void RoadRaceTimeBasedEvent::Internal_StartTimeBasedEvent() {
  // Paid before the base start, as SetStartEvent empties the finishing order and the claim flag.
  if (RoadRaceManager* race = Race()) race->PayUnclaimedPrize();
  TimeBasedEvent::Internal_StartTimeBasedEvent();
  if (RoadRaceManager* race = Race()) race->OnUpdateNotify.Invoke();
}

void RoadRaceTimeBasedEvent::Internal_ClearTimeBasedEventData() {
  engine::Log::Info(name + " Internal_ClearTimeBasedEventData");
  ClearWindows();
  eventData->ResetEventData();
  // ResetEventData changes memory only; without this save the old race would still be stored.
  eventData->Save();
}

// A paid race is inactive even inside its window, while a lost one can stay active.
bool RoadRaceTimeBasedEvent::IsActive() const {
  return !eventData->isClaimed && eventConfig->IsEnabled && activeTime && !IsActiveTimeExpired() &&
         IsReachUnlockLevel();
}

bool RoadRaceTimeBasedEvent::IsVisibleActive() const {
  const bool visible = activeTime && !IsVisibleTimeExpired() && IsActive();
  engine::Log::Info(name + " IsVisibleActive: " + (visible ? "True" : "False"));
  return visible && !(eventData->isLose && eventData->isShowedPopupLoseGame);
}

// Without a race endTimeTick is 0, so this is true.
bool RoadRaceTimeBasedEvent::IsEventEnded() const { return eventData->GetRemainingTicks() <= 0; }

engine::Task<void> RoadRaceTimeBasedEvent::CheckAndShowUI() {
  using ZIDeroRor::UI::BaseUIManager;
  engine::Log::Info("[RoadRaceManager] Checking UI");
  if (!IsActive() || !BaseUIManager::HasInstance()) co_return;
  const UserRoadRaceQuest& race = *eventData;
  const bool failedAndShown = race.isLose && race.isShowedPopupLoseGame;
  if (!failedAndShown) Events::ShowIconWhenMissing(Type());
  engine::CompletionSource<void> source;
  BaseUIManager* ui = BaseUIManager::Instance();
  // Not joined and no preview yet this session: the preview. Not joined, preview seen, not lost:
  // nothing. A loss already shown: nothing. Otherwise, as for a joined race or a loss not yet
  // shown: the race popup.
  if (race.isFirstTimeJoin && !race.isShowPreviewThisSession) {
    const std::any data = PopupRoadRacePreviewJoinData{source};  // named: see PopupGoodDeliveryGame
    co_await ui->ShowPopupAndWaitForHideAsync<PopupRoadRacePreviewJoin>(data);
  } else if ((race.isFirstTimeJoin && !race.isLose) || failedAndShown) {
    // No popup completes the source on this path, so the final await would never end without this.
    source.TrySetResult();
  } else {
    const std::any data = PopupRoadRaceGameData{source};
    co_await ui->ShowPopupAndWaitForHideAsync<PopupRoadRaceGame>(data);
  }
  co_await source.task();
}

}  // namespace Velmora::Features::RoadRace
