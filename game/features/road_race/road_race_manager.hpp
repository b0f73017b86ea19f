#pragma once
// RoadRaceManager: the road race as far as a won level moves the player's
// runner. The opponents, the race's rewards and its saved record come with
// the road-race feature.

#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::RoadRace {

struct RoadRaceEventData {
  bool isFirstTimeJoin = true;  // the player has not joined the race yet
  int playerStep = 0;
};

class RoadRaceManager : public SingletonComponent<RoadRaceManager> {
 public:
  int raceLength = 5;
  RoadRaceEventData eventData;

  // The player's runner advances one step, up to the race length.
  void PlayerWinLevel() {
    if (eventData.playerStep < raceLength) ++eventData.playerStep;
  }
};

}  // namespace Velmora::Features::RoadRace
