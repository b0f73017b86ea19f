#pragma once
// RoadRacePlayerProgressController: the race's simulated field. It builds the
// roster when the player joins (the player, then opponents with drawn
// nicknames, images and profiles) and moves the opponents on each of the
// player's wins: a drawn number fall into the lava, the rest climb one stone
// with the player; then the opponents are re-sorted by stones, highest first,
// ties in their previous order. All draws come from one generator, handed in
// (the engine's shared one in the app).

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.hpp"
#include "game/features/road_race/road_race_config.hpp"
#include "game/features/road_race/user_road_race_quest.hpp"

namespace Velmora::Features::RoadRace {

// Who the player is in the race: name and images (the profile's, once the
// profile tells them; the defaults until then).
struct RacePlayerIdentity {
  std::string Name = "You";
  int AvatarIdx = 0;
  int BackgroundIdx = 0;
};

class RoadRacePlayerProgressController {
 public:
  using Draw = SimulationProfileAccess::Draw;

  RoadRacePlayerProgressController(std::shared_ptr<UserRoadRaceQuest> eventData, std::shared_ptr<RoadRaceConfig> eventConfig,
                                   Draw draw);

  // A fresh roster in memory (not saved): the player and MaxParticipants - 1
  // opponents named from `nicknames` (the player's level picks their profile).
  void BuildParticipants(const std::vector<std::string>& nicknames, const RacePlayerIdentity& player, int playerLevel);
  // Loads the nickname list ("NicknameDatabaseSO") and builds the roster; a
  // list that cannot be read fails the task before the roster is replaced.
  engine::Task<void> CreateParticipants(RacePlayerIdentity player, int playerLevel);
  // The opponents after a player win; not saved.
  void UpdateBotProgress();
  // Opponents still in the race (finished ones count).
  int CountingRemainOtherPlayers() const;
  // Every card's shown progress catches up; saved.
  void UpdateAllPlayerLastDisplayedProgressToLastest();
  // The player's name and images into entry 0; not saved.
  void UpdateMainUserProfileData(const RacePlayerIdentity& player);

 private:
  std::shared_ptr<UserRoadRaceQuest> eventData_;
  std::shared_ptr<RoadRaceConfig> eventConfig_;
  Draw draw_;
};

// The nickname list's names ({"Names": [...]}); throws on a text that is not one.
std::vector<std::string> ReadNicknames(const std::string& json);

}  // namespace Velmora::Features::RoadRace
