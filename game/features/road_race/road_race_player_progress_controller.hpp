#pragma once
// RoadRacePlayerProgressController: the race's simulated field. It builds the
// roster when the player joins (the player as the profile shows them, then
// opponents with drawn nicknames, images and profiles) and moves the opponents
// on each of the player's wins: a drawn number fall into the lava, the rest
// climb one stone with the player; then the opponents are re-sorted by stones,
// highest first, ties in their previous order. The profile (PlayerProfile)
// gives the names and pictures: the nickname list's names and catalogue ids;
// the other draws come from the generator handed in (the engine's shared one
// in the app). Without a profile the player is "You" and the opponents are
// "Racer N", all with the default pictures.

#include <memory>

#include "game/features/road_race/road_race_config.hpp"
#include "game/features/road_race/user_road_race_quest.hpp"

namespace Velmora::Features::RoadRace {

class RoadRacePlayerProgressController {
 public:
  using Draw = SimulationProfileAccess::Draw;

  RoadRacePlayerProgressController(std::shared_ptr<UserRoadRaceQuest> eventData, std::shared_ptr<RoadRaceConfig> eventConfig,
                                   Draw draw);

  // A new roster, saved: the player and MaxParticipants - 1 opponents (the
  // player's level picks their simulation profile). The names are drawn from
  // the nickname list first, then each opponent's session, pictures and profile.
  void CreateParticipants(int playerLevel);
  // The opponents after a player win; not saved.
  void UpdateBotProgress();
  // Opponents still in the race (finished ones count).
  int CountingRemainOtherPlayers() const;
  // Every card's shown progress catches up; saved.
  void UpdateAllPlayerLastDisplayedProgressToLastest();
  // The profile's name and equipped avatar and background into entry 0; not
  // saved. The popup calls it at each showing, so a change reaches the race.
  void UpdateMainUserProfileData();

 private:
  std::shared_ptr<UserRoadRaceQuest> eventData_;
  std::shared_ptr<RoadRaceConfig> eventConfig_;
  Draw draw_;
};

}  // namespace Velmora::Features::RoadRace
