#pragma once
// What the level run tells the rest of the game about a level's end, raised
// as it happens: features listen here instead of being called, so the level
// run includes no feature. The events are process-wide like the mechanics'
// events; a listener removes itself before it goes. Handlers run in the order
// they were added, which for features is the feature list's order (their
// managers are created in it). The event-bus keys the win broadcasts
// (RequestUpdateMasterPassOnWin, RequestUpdateLeaguesOnWin, ...) stay on the
// event bus.
//
// The win sequence (WinHandler::Execute) raises, in this order: OnLevelWon
// (the won level is still the current one), OnWonLevelSaved (its successor is
// current and saved), then, after its event-bus broadcasts and before the win
// popup shows, OnWinProgress. OnFirstTryEnded comes from the lose sequence
// (LoseHandler::Execute, once the lose popup is up) and from a replay
// (GameManager::ReplayGame), each right after the player's first-try flag
// was cleared. OnBoosterUsed comes from GameManager::UseBooster, after the
// booster has acted, with the booster's item type.

#include <functional>
#include <optional>
#include <string>

#include "game/gameplay/car_config.hpp"
#include "game/level/level_enums.hpp"
#include "kit/data/item.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

struct LevelEvents {
  // A level was won; the player's current level is still the won one.
  static inline MulticastEvent<> OnLevelWon;
  // The won level's successor is the current level and has been saved.
  static inline MulticastEvent<> OnWonLevelSaved;
  // The win has been announced: each feature adds it to its own progress.
  static inline MulticastEvent<> OnWinProgress;
  // The level is no longer on its first try (lost, or played again).
  static inline MulticastEvent<> OnFirstTryEnded;
  // A booster was used in the level (its item type).
  static inline MulticastEvent<ZIDeroRor::Data::ItemType> OnBoosterUsed;
};

// The board's chapter theme: the sprite over the parking area and the
// board's background.
struct ChapterTheme {
  std::string inGame;
  std::string background;
};

// What the level run asks of features while it sets a level up: the look of
// the car skin in use for a colour (the skin collection answers while it
// lives; without an answer a car takes its colour's own look), and the
// chapter's theme (the chapters answer; without an answer the board keeps
// its sprites).
struct LevelQueries {
  static inline std::function<std::optional<CarConfigData>(ContentColor)> CarSkinInUse;
  static inline std::function<std::optional<ChapterTheme>()> ChapterThemeInUse;
};

}  // namespace Velmora::Gameplay
