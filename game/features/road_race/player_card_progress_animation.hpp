#pragma once
// PlayerCardProgressAnimation: the race popup's cards on the stones. Each
// showing replays what happened since the last: running cards climb from the
// stone last shown to the stone they stand on (jumps that get shorter each
// stone), cards that stayed reappear on their stone, and opponents that fell
// jump off their stone into the lava and sink, after every climb. Card i shows
// roster entry i (card 0 the player). A card's label names the racer and the
// stone it stands on, so the text view shows the cards move.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/road_race/user_road_race_quest.hpp"

namespace Velmora::Features::RoadRace {

// One stone: where cards stand and the lava beside it.
struct StoneZone {
  engine::Vector3 position;
  std::vector<engine::Vector3> PlacePosList;
  std::vector<engine::Vector3> JumpToLavaPosList;
};

class UIPlayerCard : public engine::Component {
 public:
  engine::Text* label = nullptr;
  engine::Image* bgImage = nullptr;
  engine::Image* avatarImage = nullptr;
  // The racer's name, and the profile catalogue's sprites of its pictures.
  void Init(const RoadRaceEventUserData& racer);
  void ShowOn(int stone);
  void ShowFallen();

 private:
  std::string name_;
};

class PlayerCardProgressAnimation : public engine::Component {
 public:
  std::vector<UIPlayerCard*> players;
  std::vector<StoneZone> stoneZones;  // 0 the start, the race's length the finish
  float delayToJumping = 0.5f;
  float maxCardScale = 0.7f;
  float jumpingTime = 0.5f;
  float minDelayPerPlayer = 0.15f;
  float maxDelayPerPlayer = 0.3f;
  float sinkDuration = 0.5f;
  float sinkDistance = 1;

  // Cards get their racers and wait hidden at the start.
  void Setup(const std::vector<RoadRaceEventUserData>& roster);
  // Completes when every card has finished.
  engine::Task<void> PlayCardJumpingAnimations(std::vector<RoadRaceEventUserData> roster);

 private:
  int PlacesOf(int stone) const;
  engine::Vector3 PlaceOn(int stone, int place) const;

  int freePlaceInCurStone_ = 0;
  int freePlaceInTargetStone_ = 0;
};

}  // namespace Velmora::Features::RoadRace
