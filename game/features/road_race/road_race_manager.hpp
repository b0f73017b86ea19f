#pragma once
// RoadRaceManager: the road race as far as a won level moves the player's
// runner (it hears the level run's win progress while it lives), a given-up
// level loses the race and the flow after quitting asks whether the race may
// still be offered. It owns the saved race, loaded at its start and saved
// after each change from then on. The opponents, the race's rewards and its
// schedule come with the road-race feature.

#include <memory>

#include "game/features/events/base_event.hpp"
#include "game/features/road_race/road_race_config.hpp"
#include "game/features/road_race/user_road_race_quest.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::RoadRace {

class RoadRaceTimeBasedEvent : public Events::BaseEvent {
 public:
  RoadRaceTimeBasedEvent() : BaseEvent(Events::GameEventType::RoadRace) {}

  bool windowOpen = false;
  bool enabled = true;
  bool IsActive() const override { return windowOpen && enabled; }
};

class RoadRaceManager : public SingletonComponent<RoadRaceManager> {
 public:
  // The shipped configuration, the instance the remote values overwrite:
  // its TotalLevels is the race length.
  std::shared_ptr<RoadRaceConfig> config = ShippedConfig<RoadRaceConfig>();
  int unlockLevel = 1;
  RoadRaceTimeBasedEvent event;
  std::shared_ptr<UserRoadRaceQuest> eventData = std::make_shared<UserRoadRaceQuest>();
  // The player's runner; the roster that keeps it comes with the feature.
  int playerStep = 0;

  // The player's runner advances one step, up to the race length.
  void PlayerWinLevel() {
    if (playerStep < config->TotalLevels) ++playerStep;
  }
  // A won level: the runner of a player who has joined the race advances.
  void OnWinLevel() {
    if (!eventData->isFirstTimeJoin) PlayerWinLevel();
  }
  // A joined race that is still being run: giving a level up would lose it.
  bool IsShowLoseProgressWarning() const { return event.IsActive() && !eventData->isLose && !eventData->isFirstTimeJoin; }
  // A given-up level: the race is lost, and saved so.
  void SetEventFailed() {
    eventData->isLose = true;
    SaveData();
  }
  // The race's lose popup has not been shown, its unlock level is reached
  // and its reward is not claimed yet.
  bool CanShowedFlowWhenBackHome() const {
    using ZIDeroRor::Data::UserDataManager;
    return !eventData->isShowedPopupLoseGame && UserDataManager::HasInstance() &&
           UserDataManager::Instance()->CurrentLevel() >= unlockLevel && !eventData->isClaimed;
  }

 protected:
  engine::Task<void> OnInited() override { co_await ZIDeroRor::Data::InitAndLoad(eventData); }
  void Awake() override {
    SingletonComponent::Awake();
    Gameplay::LevelEvents::OnWinProgress.Add(Listener(this, &RoadRaceManager::OnWinLevel));
  }
  void OnDestroy() override {
    Gameplay::LevelEvents::OnWinProgress.Remove(Listener(this, &RoadRaceManager::OnWinLevel));
    SingletonComponent::OnDestroy();
  }

 private:
  // Before its start the record has not been read: a save would overwrite it.
  void SaveData() {
    if (IsInitedSingleton()) eventData->Save();
  }
};

}  // namespace Velmora::Features::RoadRace
