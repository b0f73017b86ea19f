#pragma once
// PlayerCardProgressAnimation: the race popup's cards on the stones. Each
// showing replays what happened since the last: running cards climb from a
// random spot of the stone last shown to the stone they stand on (bounces
// that get shorter each stone), cards that stayed reappear on their stone,
// and opponents that fell jump off their stone into the lava, splash and
// sink, after every climb. Card i shows roster entry i (card 0 the player).
// A card's label names the racer and the stone it stands on, so the text
// view shows the cards move; the whole replay runs as "CardJumping" on the
// board. PlayerJumpToClaimRewardAnimation: the player's card jumps from the
// finish onto the chest ("JumpToChest") before the reward popup opens.
// The cards, stones and chest are the popup's; these components only move them.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/road_race/user_road_race_quest.hpp"

namespace Velmora::Features::RoadRace {

// One stone: where cards stand, the lava beside it, and the diamond inside
// the Width x Height rectangle at position + Offset where cards start.
struct StoneZone {
  engine::Vector3 position;
  engine::Vector3 Offset;
  float Width = 0;
  float Height = 0;
  std::vector<engine::Vector3> PlacePosList;
  std::vector<engine::Vector3> JumpToLavaPosList;

  // Draws inside the diamond, at most 100 times (the last draw stands).
  engine::Vector3 RandomSpot() const;
};

class UIPlayerCard : public engine::Component {
 public:
  engine::Text* label = nullptr;
  engine::Image* bgImage = nullptr;
  engine::Image* avatarImage = nullptr;
  engine::ParticleSystem* particle = nullptr;  // the splash in the lava
  // The racer's name, and the profile catalogue's sprites of its pictures.
  void Init(const RoadRaceEventUserData& racer);
  void ShowOn(int stone);
  void ShowName();

 private:
  std::string name_;
};

class PlayerCardProgressAnimation : public engine::Component {
 public:
  std::vector<UIPlayerCard*> players;
  std::vector<StoneZone> stoneZones;  // 0 the start, the race's length the finish
  float delayToJumping = 0.5f;
  float jumpPower = 150;
  float maxCardScale = 0.7f;
  float jumpingTime = 0.5f;
  float minDelayPerPlayer = 0.15f;
  float maxDelayPerPlayer = 0.3f;
  float sinkDuration = 0.5f;
  float sinkDistance = 1;
  engine::Ease sinkEase = engine::Ease::InQuad;

  // Cards get their racers and wait hidden at the start.
  void Setup(const std::vector<RoadRaceEventUserData>& roster);
  // Completes when every card has finished.
  engine::Task<void> PlayCardJumpingAnimations(std::vector<RoadRaceEventUserData> roster);

 private:
  int PlacesOf(int stone) const;
  engine::Vector3 PlaceOn(int stone, int place) const;
  engine::Vector3 SpotOn(int stone) const;

  int _freePlaceInCurStone = 0;
  int _freePlaceInTargetStone = 0;
};

class PlayerJumpToClaimRewardAnimation : public engine::Component {
 public:
  UIPlayerCard* uiPlayerCard = nullptr;
  engine::GameObject* chest = nullptr;
  float delayToJumping = 0.3f;
  float jumpPower = 150;
  float maxCardScale = 1;
  float jumpingTime = 0.5f;

  // Completes when the card has landed on the chest and shaken.
  engine::Task<void> PlayCardJumpingAnimations();
};

}  // namespace Velmora::Features::RoadRace
