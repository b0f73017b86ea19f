#pragma once
// WinHandler: carries out a win: announces the result, advances the player's
// level and saves, updates the profile, tells the season pass, leagues,
// leaderboard and feature unlocks (event bus) and the piggy bank, road race
// and good delivery (directly), and shows the win popup. Owned by the level
// run; the managers it calls are reached through their singletons.

#include <memory>
#include <vector>

#include "engine/tasks/task.hpp"
#include "game/gameplay/level_screens.hpp"
#include "game/level/gameplay_config.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

class GameManager;

class WinHandler {
 public:
  explicit WinHandler(std::shared_ptr<const GamePlayConfig> gameplayConfig);

  // Raised first thing in Execute.
  MulticastEvent<> OnWinLevel;

  engine::Task<void> Execute();

  const Gameplay::PopupWinData& PopupWinData() const { return popupWinData; }

 private:
  // The won level's coins, by the difficulty of the level data the run holds.
  int CoinsForTheWin(const GameManager* game) const;

  Gameplay::PopupWinData popupWinData;
  std::shared_ptr<const GamePlayConfig> gameplayConfig;
  std::vector<int> levelToPlayContinuously{1, 2};
};

}  // namespace Velmora::Gameplay
