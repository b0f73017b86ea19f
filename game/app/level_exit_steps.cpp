/*
 * Puts the steps in their order: the exit is paid for before the level restarts, and the game is
 * left before the flows run. Without a game manager the quest broadcast and the flows still
 * happen.
 */
#include "game/app/level_exit_steps.hpp"

#include "game/app/feature_list.hpp"
#include "game/app/on_quit_flow.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/quest_type.hpp"

namespace Velmora::App::LevelExitSteps {

void Replay() {
  PayForLevelExit();
  if (Gameplay::GameManager::HasInstance()) Gameplay::GameManager::Instance()->ReplayGame();
  ListenerManager::Instance().Broadcast(ListenType::UpdateQuestProgress, QuestType::Retry);
}

engine::Task<void> GoHome() {
  if (Gameplay::GameManager::HasInstance()) co_await Gameplay::GameManager::Instance()->LeaveGame();
  co_await Velmora::EventFlow::AfterQuitThenBackHome();
}

}  // namespace Velmora::App::LevelExitSteps
