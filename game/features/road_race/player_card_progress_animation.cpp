#include "game/features/road_race/player_card_progress_animation.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/features/player_profile.hpp"
#include "kit/services/audio_manager.hpp"

namespace Velmora::Features::RoadRace {

void UIPlayerCard::Init(const RoadRaceEventUserData& racer) {
  name_ = racer.Name;
  const PlayerProfile* profile = PlayerProfile::Current();
  if (bgImage != nullptr) bgImage->sprite = profile != nullptr ? profile->GetBackgroundSpriteFromIndex(racer.BackgroundIdx) : "";
  if (avatarImage != nullptr) avatarImage->sprite = profile != nullptr ? profile->GetAvatarSpriteFromIndex(racer.AvatarIdx) : "";
}

void UIPlayerCard::ShowOn(int stone) {
  gameObject().SetActive(true);
  if (label != nullptr) label->text = name_ + " " + std::to_string(stone);
}

void UIPlayerCard::ShowFallen() {
  gameObject().SetActive(true);
  if (label != nullptr) label->text = name_ + " fell";
}

int PlayerCardProgressAnimation::PlacesOf(int stone) const {
  if (stone < 0 || stone >= static_cast<int>(stoneZones.size())) return 0;
  return static_cast<int>(stoneZones[static_cast<std::size_t>(stone)].PlacePosList.size());
}

engine::Vector3 PlayerCardProgressAnimation::PlaceOn(int stone, int place) const {
  if (stone < 0 || stone >= static_cast<int>(stoneZones.size())) return {};
  const StoneZone& zone = stoneZones[static_cast<std::size_t>(stone)];
  if (place < 0 || place >= static_cast<int>(zone.PlacePosList.size())) return zone.position;
  return zone.PlacePosList[static_cast<std::size_t>(place)];
}

void PlayerCardProgressAnimation::Setup(const std::vector<RoadRaceEventUserData>& roster) {
  const RoadRaceEventUserData player = roster.empty() ? RoadRaceEventUserData{} : roster[0];
  freePlaceInCurStone_ = PlacesOf(player.LastDisplayedLevelProgress);
  freePlaceInTargetStone_ = PlacesOf(player.LevelProgress);
  for (std::size_t i = 0; i < players.size(); ++i) {
    UIPlayerCard* card = players[i];
    if (card == nullptr) continue;
    if (i < roster.size()) card->Init(roster[i]);
    card->gameObject().SetActive(false);
    card->transform().localPosition = {};
  }
}

engine::Task<void> PlayerCardProgressAnimation::PlayCardJumpingAnimations(std::vector<RoadRaceEventUserData> roster) {
  co_await engine::Delay(delayToJumping * 1000.0);
  engine::Sequence climbs = engine::Sequence::Create();
  engine::Sequence falls = engine::Sequence::Create();
  float fallDelay = 0;
  for (std::size_t i = 0; i < players.size() && i < roster.size(); ++i) {
    UIPlayerCard* card = players[i];
    if (card == nullptr) continue;
    const RoadRaceEventUserData& racer = roster[i];
    const int target = racer.LevelProgress;
    const int current = racer.LastDisplayedLevelProgress;
    engine::Transform& where = card->transform();
    engine::Handle<UIPlayerCard> held(card);
    if (racer.IsLose && target == current) continue;
    if (current != 0 && target == current) {
      if (freePlaceInCurStone_ <= 0 || freePlaceInTargetStone_ <= 0) continue;
      where.localPosition = PlaceOn(current, --freePlaceInCurStone_);
      where.localScale = {0.5f, 0.5f, 0.5f};
      card->ShowOn(current);
      climbs.Join(engine::Tweens::Scale(where, maxCardScale, 0.2f));
      continue;
    }
    if (racer.IsLose) {
      const StoneZone* zone = current < static_cast<int>(stoneZones.size()) ? &stoneZones[static_cast<std::size_t>(current)] : nullptr;
      where.localPosition = PlaceOn(current, 0);
      where.localScale = {maxCardScale, maxCardScale, maxCardScale};
      card->ShowOn(current);
      engine::Vector3 lava = where.localPosition;
      if (zone != nullptr && !zone->JumpToLavaPosList.empty())
        lava = zone->JumpToLavaPosList[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(zone->JumpToLavaPosList.size())))];
      fallDelay += engine::Random::Range(minDelayPerPlayer, maxDelayPerPlayer);
      engine::Sequence fall = engine::Sequence::Create();
      fall.Append(engine::Tweens::LocalMove(where, lava, jumpingTime));
      fall.Append(engine::Tweens::LocalMove(where, {lava.x, lava.y - sinkDistance, lava.z}, sinkDuration / 2));
      fall.Join(engine::Tweens::Scale(where, 0.0f, sinkDuration).SetDelay(jumpingTime));
      fall.AppendCallback([held] {
        if (UIPlayerCard* gone = held.get()) {
          ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::PlacePlate);
          gone->ShowFallen();
          gone->gameObject().SetActive(false);
        }
      });
      falls.Insert(fallDelay, fall);
      continue;
    }
    if (freePlaceInCurStone_ <= 0 || freePlaceInTargetStone_ <= 0) continue;
    where.localPosition = PlaceOn(current, 0);
    where.localScale = {maxCardScale, maxCardScale, maxCardScale};
    card->ShowOn(current);
    engine::Sequence climb = engine::Sequence::Create();
    climb.AppendInterval(engine::Random::Range(minDelayPerPlayer, maxDelayPerPlayer));
    float duration = jumpingTime;
    for (int stone = current + 1; stone <= target; ++stone) {
      climb.Append(engine::Tweens::LocalMove(where, PlaceOn(stone, freePlaceInTargetStone_ - 1), std::max(duration, 0.0f)));
      climb.AppendCallback([held, stone] {
        if (UIPlayerCard* landed = held.get()) landed->ShowOn(stone);
      });
      duration -= jumpingTime / 8;
    }
    if (target > current)
      climb.AppendCallback([] { ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::PlacePlate); });
    climbs.Append(climb);
    --freePlaceInTargetStone_;
  }
  climbs.Append(falls);
  co_await climbs.AwaitCompletion();
}

}  // namespace Velmora::Features::RoadRace
