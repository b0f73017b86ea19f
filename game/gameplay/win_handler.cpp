/*
 * Turns a won level into saved progress and then into a popup. Execute reads the current level
 * once, raises the win events around the profile changes, and fills popupWinData along the way, so
 * ShowWin must come last in the block. A missing user manager, game manager or screens object
 * skips its own steps, while the events and broadcasts still go out.
 */
#include "game/gameplay/win_handler.hpp"

#include <algorithm>

#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/gameplay/level_events.hpp"
#include "game/level/level_data.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Gameplay {

namespace {

using ZIDeroRor::Data::UserDataManager;

}  // namespace

// Pays 0 without a config. With no game or no level data the win counts as Normal, 25 coins at the
// config's default.
int WinHandler::CoinsForTheWin(const GameManager* game) const {
  if (!gameplayConfig) return 0;
  const std::shared_ptr<Velmora::LevelData> won = game != nullptr ? game->LevelData() : nullptr;
  return gameplayConfig->CoinsForWin(won ? won->Difficulty : LevelDifficulty::Normal);
}

WinHandler::WinHandler(std::shared_ptr<const GamePlayConfig> gameplayConfig)
    : gameplayConfig(std::move(gameplayConfig)) {}

engine::Task<void> WinHandler::Execute() {
  OnWinLevel.Invoke();
  UserDataManager* user = UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr;
  const int level = user != nullptr ? user->CurrentLevel() : 0;
  // Tests the level just won, before it is advanced: winning level 2 sets the flag and then stores
  // level 3.
  popupWinData.IsContinueNextLevel =
      std::find(levelToPlayContinuously.begin(), levelToPlayContinuously.end(), level) != levelToPlayContinuously.end();
  GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
  if (game != nullptr) game->GetLevelData();
  {
    // The level's advance, its coins and stars and what the features save of
    // the win are one commit; the events telling of them come as before.
    auto commit = ZIDeroRor::Data::data_store::Together();
    LevelEvents::OnLevelWon.Invoke();
    if (user != nullptr) {
      user->UpdateFirstTryWins();
      user->SetCurrentLevel(level + 1);
      // The popup and the deposit share this figure, so the player is shown what was paid.
      popupWinData.CoinsPaid = CoinsForTheWin(game);
      user->Deposit(ZIDeroRor::Data::ItemType::Coin, popupWinData.CoinsPaid);
      if (game != nullptr) game->BankStarCollected();
      user->Save();
    }
    LevelEvents::OnWonLevelSaved.Invoke();

    ListenerManager& bus = ListenerManager::Instance();
    bus.Broadcast(ListenType::RequestUpdateMasterPassOnWin);
    bus.Broadcast(ListenType::RequestUpdateLeaguesOnWin);
    bus.Broadcast(ListenType::RequestUpdateLeaderBoardOnWin);
    bus.Broadcast(ListenType::CheckUnlockFeature);

    LevelEvents::OnWinProgress.Invoke();
    if (LevelScreens* screens = LevelScreens::Installed()) screens->ShowWin(popupWinData);
  }
  // Outside the block, so the commit object is destroyed before the coroutine suspends.
  co_await engine::Yield();
}

}  // namespace Velmora::Gameplay
