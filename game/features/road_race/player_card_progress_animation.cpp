/*
 * Replays the race on the stones as tweens. Setup gives the cards their racers, hides them and
 * counts the free places; PlayCardJumpingAnimations then shows each card as its racer's last
 * displayed and present levels demand, using up those counts, so every replay needs a Setup before
 * it. Climbs and falls are gathered in two sequences, and the falls are appended last. The chest
 * jump is a separate component that starts from wherever the card was left.
 */
#include "game/features/road_race/player_card_progress_animation.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/random.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "game/features/player_profile.hpp"
#include "kit/services/audio_manager.hpp"

namespace Velmora::Features::RoadRace {

namespace {

void PlacePlate() { ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::PlacePlate); }

}  // namespace

// Draws in the rectangle and rejects points outside the diamond, where the two distances, as
// shares of the half sizes, sum to over 1. With Width 4 and Height 2, (1, 0.4) gives 0.5 + 0.4 =
// 0.9 and is kept; (1.5, 0.5) gives 1.25 and is drawn again.
engine::Vector3 StoneZone::RandomSpot() const {
  const float halfWidth = Width / 2;
  const float halfHeight = Height / 2;
  float x = 0;
  float y = 0;
  for (int draw = 0; draw < 100; ++draw) {
    x = engine::Random::Range(-halfWidth, halfWidth);
    y = engine::Random::Range(-halfHeight, halfHeight);
    // A zero size counts as no distance, which avoids dividing by zero.
    const float across = halfWidth > 0 ? std::abs(x) / halfWidth : 0;
    const float up = halfHeight > 0 ? std::abs(y) / halfHeight : 0;
    if (across + up <= 1) break;
  }
  return {position.x + Offset.x + x, position.y + Offset.y + y, position.z + Offset.z};
}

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

void UIPlayerCard::ShowName() {
  gameObject().SetActive(true);
  if (label != nullptr) label->text = name_;
}

int PlayerCardProgressAnimation::PlacesOf(int stone) const {
  if (stone < 0 || stone >= static_cast<int>(stoneZones.size())) return 0;
  return static_cast<int>(stoneZones[static_cast<std::size_t>(stone)].PlacePosList.size());
}

// An unknown stone gives the origin; a place the stone does not have falls back to the stone's own
// position.
engine::Vector3 PlayerCardProgressAnimation::PlaceOn(int stone, int place) const {
  if (stone < 0 || stone >= static_cast<int>(stoneZones.size())) return {};
  const StoneZone& zone = stoneZones[static_cast<std::size_t>(stone)];
  if (place < 0 || place >= static_cast<int>(zone.PlacePosList.size())) return zone.position;
  return zone.PlacePosList[static_cast<std::size_t>(place)];
}

engine::Vector3 PlayerCardProgressAnimation::SpotOn(int stone) const {
  if (stone < 0 || stone >= static_cast<int>(stoneZones.size())) return {};
  return stoneZones[static_cast<std::size_t>(stone)].RandomSpot();
}

void PlayerCardProgressAnimation::Setup(const std::vector<RoadRaceEventUserData>& roster) {
  // Only the first entry, the player's, sizes the two counts, and all the cards then share them.
  const RoadRaceEventUserData player = roster.empty() ? RoadRaceEventUserData{} : roster[0];
  _freePlaceInCurStone = PlacesOf(player.LastDisplayedLevelProgress);
  _freePlaceInTargetStone = PlacesOf(player.LevelProgress);
  for (std::size_t i = 0; i < players.size(); ++i) {
    UIPlayerCard* card = players[i];
    if (card == nullptr) continue;
    if (i < roster.size()) card->Init(roster[i]);
    card->gameObject().SetActive(false);
    card->transform().localPosition = {};
  }
}

// The roster is taken by value because the coroutine reads it after its first wait, when the
// caller's list may have changed.
engine::Task<void> PlayerCardProgressAnimation::PlayCardJumpingAnimations(std::vector<RoadRaceEventUserData> roster) {
  co_await engine::Delay(delayToJumping * 1000.0);
  engine::Sequence climbs = engine::Sequence::Create();
  engine::Sequence falls = engine::Sequence::Create();
  const engine::Vector3 shown{maxCardScale, maxCardScale, maxCardScale};
  float fallDelay = 0;
  for (std::size_t i = 0; i < players.size() && i < roster.size(); ++i) {
    UIPlayerCard* card = players[i];
    if (card == nullptr) continue;
    const RoadRaceEventUserData& racer = roster[i];
    const int target = racer.LevelProgress;
    const int current = racer.LastDisplayedLevelProgress;
    engine::Transform& where = card->transform();
    // Callbacks run later in the sequence, when the card may be destroyed, so they reach it
    // through this handle.
    engine::Handle<UIPlayerCard> held(card);
    // Already fallen with nothing new to show: the card stays hidden, as Setup left it.
    if (racer.IsLose && target == current) continue;
    // A card that stayed beyond the start takes the last free place and grows from 0.5 to
    // maxCardScale. Stone 0 is left to the climbing case, which shows the card there without a
    // jump.
    if (current != 0 && target == current) {
      if (_freePlaceInCurStone <= 0 || _freePlaceInTargetStone <= 0) continue;
      where.localPosition = PlaceOn(current, --_freePlaceInCurStone);
      where.localScale = {0.5f, 0.5f, 0.5f};
      card->ShowOn(current);
      climbs.Join(engine::Tweens::Scale(where, maxCardScale, 0.2f));
      continue;
    }
    if (racer.IsLose) {
      const StoneZone* zone = current < static_cast<int>(stoneZones.size()) ? &stoneZones[static_cast<std::size_t>(current)] : nullptr;
      where.localPosition = SpotOn(current);
      where.localScale = shown;
      card->ShowOn(current);
      engine::Vector3 lava = where.localPosition;
      if (zone != nullptr && !zone->JumpToLavaPosList.empty())
        lava = zone->JumpToLavaPosList[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(zone->JumpToLavaPosList.size())))];
      // The delay adds up over the fallen cards, so their falls start staggered but may overlap:
      // draws of 0.2 and 0.3 start them at 0.2 and 0.5 seconds.
      fallDelay += engine::Random::Range(minDelayPerPlayer, maxDelayPerPlayer);
      engine::Sequence fall = engine::Sequence::Create();
      fall.Append(engine::Tweens::LocalJump(where, lava, jumpPower, jumpingTime));
      fall.AppendCallback([held] {
        if (UIPlayerCard* splashed = held.get(); splashed != nullptr && splashed->particle != nullptr)
          splashed->particle->Play();
      });
      fall.Append(engine::Tweens::LocalMove(where, {lava.x, lava.y - sinkDistance, lava.z}, sinkDuration / 2).SetEase(sinkEase));
      fall.Join(engine::Tweens::Scale(where, 0.0f, sinkDuration).SetEase(sinkEase).SetDelay(jumpingTime));
      fall.AppendCallback([held] {
        PlacePlate();
        if (UIPlayerCard* gone = held.get()) {
          gone->gameObject().SetActive(false);
          if (gone->particle != nullptr) {
            gone->particle->Stop();
            gone->particle->Clear();
          }
        }
      });
      falls.Insert(fallDelay, fall);
      continue;
    }
    if (_freePlaceInCurStone <= 0 || _freePlaceInTargetStone <= 0) continue;
    where.localPosition = SpotOn(current);
    where.localScale = shown;
    card->ShowOn(current);
    engine::Sequence climb = engine::Sequence::Create();
    climb.AppendInterval(engine::Random::Range(minDelayPerPlayer, maxDelayPerPlayer));
    // Each jump is an eighth of jumpingTime shorter than the one before: from 0.5 seconds they
    // last 0.5, 0.4375, 0.375 and so on, reaching zero at the ninth jump.
    float duration = jumpingTime;
    for (int stone = current + 1; stone <= target; ++stone) {
      // The same place index serves the whole climb and is given up only after the loop, so the
      // next climber gets the index below it.
      climb.Append(engine::Tweens::LocalJump(where, PlaceOn(stone, _freePlaceInTargetStone - 1), jumpPower,
                                             std::max(duration, 0.0f)));
      climb.AppendCallback([held, stone] {
        if (UIPlayerCard* landed = held.get()) landed->ShowOn(stone);
      });
      if (duration > 0) duration -= jumpingTime / 8;
    }
    if (target > current) climb.AppendCallback([] { PlacePlate(); });
    climbs.Append(climb);
    --_freePlaceInTargetStone;
  }
  climbs.Append(falls);
  climbs.SetId(engine::TweenId(std::string("CardJumping"))).SetTarget(&gameObject());
  co_await climbs.AwaitCompletion();
}

// The jump starts from the card's current position and ends at the chest's local position, so both
// must use the same parent space.
engine::Task<void> PlayerJumpToClaimRewardAnimation::PlayCardJumpingAnimations() {
  co_await engine::Delay(delayToJumping * 1000.0);
  if (uiPlayerCard == nullptr || chest == nullptr) co_return;
  engine::Transform& where = uiPlayerCard->transform();
  uiPlayerCard->gameObject().SetActive(true);
  engine::Sequence jump = engine::Sequence::Create();
  jump.Append(engine::Tweens::LocalJump(where, chest->transform().localPosition, jumpPower, jumpingTime));
  jump.AppendCallback([] { PlacePlate(); });
  jump.Append(engine::Tweens::Scale(where, maxCardScale, jumpingTime));
  jump.Append(engine::Tweens::ShakePosition(where, 0.2f, engine::Vector3{1, 1, 1}, 10, 90, true));
  jump.SetId(engine::TweenId(std::string("JumpToChest"))).SetTarget(&uiPlayerCard->gameObject());
  co_await jump.AwaitCompletion();
}

}  // namespace Velmora::Features::RoadRace
