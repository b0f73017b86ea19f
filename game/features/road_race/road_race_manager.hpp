#pragma once
// RoadRaceManager: the road race's owner in the game scene. It holds the
// race's configuration, its saved race and its simulated field, and gives the
// race's queries, flags, join, win step and prize claim. A won level reaches
// it through the level run's win progress event. Saves come after the saved
// race has been read (its Init); a save before would overwrite it.

#include <functional>
#include <memory>
#include <vector>

#include "game/features/road_race/road_race_config.hpp"
#include "game/features/road_race/road_race_player_progress_controller.hpp"
#include "game/features/road_race/user_road_race_quest.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::RoadRace {

class RoadRaceTimeBasedEvent;

class RoadRaceManager : public SingletonComponent<RoadRaceManager> {
 public:
  // The shipped configuration, the instance the remote values overwrite.
  std::shared_ptr<RoadRaceConfig> eventConfig = ShippedConfig<RoadRaceConfig>();
  std::shared_ptr<UserRoadRaceQuest> eventData = std::make_shared<UserRoadRaceQuest>();
  // The race's live event (held by the event controller); none in tests that
  // drive the manager alone, which then counts its window as open.
  RoadRaceTimeBasedEvent* raceTimeBasedEvent = nullptr;
  // The generator of the opponents' draws; the engine's shared one unless set.
  SimulationProfileAccess::Draw draw;
  // The join or preview flag changed (the home icon's dot).
  MulticastEvent<> OnUpdateNotify;

  // Made when the manager starts.
  RoadRacePlayerProgressController& PlayerProgressController() { return *controller_; }
  const UserRoadRaceQuest& UserRoadRaceQuestData() const { return *eventData; }

  bool IsFirstTimeJoin() const { return eventData->isFirstTimeJoin; }
  bool IsEventFailed() const { return eventData->isLose; }
  void SetFirstTimeJoin(bool value);
  void SetShowedPreview();
  void SetEventFailed();
  void SetShowedPopupLoseGame();

  // The race is open, not lost and joined: giving a level up would lose it.
  bool IsShowLoseProgressWarning() const;
  bool CanShowedPopupLoseGame() const { return eventData->isLose && !eventData->isShowedPopupLoseGame; }
  // The after-quit flow's condition.
  bool CanShowedFlowWhenBackHome() const;
  bool IsClaimableReward() const;
  int CurrentUserLevelProgress() const;
  int MaxLevelProgress() const { return eventConfig->TotalLevels; }
  int MaxPlayerJoin() const { return eventConfig->MaxParticipants; }
  int GetPrizeCoin() const { return eventConfig->TotalPrizeCoins; }
  // Racers not fallen; the player always counts.
  int ExistPlayingPlayer() const;
  // The opponents that reached the finish without falling, in roster order.
  std::vector<RoadRaceEventUserData> GetOtherRewardPlayers() const;
  // The pool shared by the player and the other finishers.
  int GetRewardCoin() const;
  // Pays the player's share and marks the race claimed (the race first, so a
  // kill between the two never pays twice).
  void ClaimReward();

  // Joins the race: the roster is built and the join saved with it, so a
  // kill never leaves a joined race without a field. A race already joined
  // with its roster changes nothing. Completes at once (the nickname list
  // loads in place).
  engine::Task<void> JoinRace();
  // The player's win: one stone up, then the opponents move; saved. Nothing
  // before the join, after the prize, a loss or the window's end, or without
  // a roster.
  void PlayerWinLevel();
  // A finished race whose prize was not paid is paid (a new window is about
  // to replace it); nothing otherwise.
  void PayUnclaimedPrize();

 protected:
  engine::Task<void> OnInited() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWinLevel();
  bool IsWindowOpen() const;
  void Save();

  std::unique_ptr<RoadRacePlayerProgressController> controller_;
};

}  // namespace Velmora::Features::RoadRace
