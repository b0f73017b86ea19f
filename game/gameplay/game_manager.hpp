#pragma once
// GameManager: the level run as the rest of the program sees it: play,
// replay and leave a level, the win and the loss (handed to WinHandler and
// LoseHandler), the result of the last finished level, the stars collected
// during a level, booster checks and uses. Every change of game state is
// published through the game-event dispatcher ("GameState"). A level ends
// once: after a win, neither a second win nor a loss of the same level runs
// a handler; after a loss, another loss is taken only once a continue has
// freed the board. A singleton component living for the whole run; the
// gameplay manager is the scene's. Main thread.

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.hpp"
#include "game/gameplay/game_state.hpp"
#include "game/gameplay/lose_handler.hpp"
#include "game/gameplay/lose_reason.hpp"
#include "game/gameplay/play_test_handler.hpp"
#include "game/gameplay/win_handler.hpp"
#include "game/level/gameplay_config.hpp"
#include "game/level/level_data.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/item.hpp"

namespace Velmora::Gameplay {

class GameplayManager;

class GameManager : public SingletonComponent<GameManager> {
 public:
  using GameState = Gameplay::GameState;

  // Set in the scene.
  std::shared_ptr<Gameplay::GamePlayConfig> gamePlayConfig = std::make_shared<Gameplay::GamePlayConfig>();
  GameplayManager* gameplayManager = nullptr;

  MulticastEvent<> OnStartLevel;
  MulticastEvent<> OnEnterGame;
  MulticastEvent<> OnLeaveGame;
  MulticastEvent<> OnWinLevel;
  MulticastEvent<> onIncreaseChapterProgress;
  MulticastEvent<ZIDeroRor::Data::ItemType> OnUseBooster;

  engine::Task<void> PlayGame();
  void ReplayGame();
  engine::Task<void> LeaveGame();
  void LoseLevel(LoseReason loseReason);
  void WinLevel();
  void SetLevelResult();
  bool IsGameLose() const { return gameResult_ == Gameplay::GameResult::Lose; }
  bool CheckCanUseBooster(ZIDeroRor::Data::ItemType itemType);
  void UseBooster(ZIDeroRor::Data::ItemType itemType);
  void GetLevelData();
  // The same refresh, for a caller that reads LevelData once it has finished.
  engine::Task<void> RefreshLevelData();
  void CollectTempStarAndUpdateHeader(int starAdd);
  void AddStarCollected();
  // The level's stars into the player's record, in the commit of the level's
  // advance; AddStarCollected then tells of them.
  void BankStarCollected();
  void HandleContinueByPurchasePackage();

  // A play-test of a level (plain level JSON) from the level editor.
  engine::Task<void> PlayGame(std::string levelDataString, IPlayTestHandler* playTestHandler);
  void BackToLevelEditor();

  Gameplay::GameResult GameResult() const { return gameResult_; }
  GameState CurrentState() const { return gameState_; }
  bool IsEnterGame() const { return isEnterGame_; }
  // A win or a loss is still running its sequence (waits, handler, popup).
  bool IsEndingLevel() const { return *runningEnds_ > 0 || (loseHandler && loseHandler->IsExecuting()); }
  int TempStarCollected() const { return tempStartCollected; }
  std::shared_ptr<Velmora::LevelData> LevelData() const;
  // The level being played (a play-test's or a file's too), as it was built.
  std::shared_ptr<Velmora::LevelData> PlayingLevel() const;
  WinHandler* GetWinHandler() const { return winHandler.get(); }
  LoseHandler* GetLoseHandler() const { return loseHandler.get(); }

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  enum class LevelEnd { Playing, Won, Lost };

  void SetState(GameState state);
  void CheatWin() { WinLevel(); }
  void CheatLose() { LoseLevel(LoseReason::NoMoreParkingSlot); }
  void OnContinueGame() { levelEnd_ = LevelEnd::Playing; }
  static engine::Task<void> RunWin(GameManager* self);
  static engine::Task<void> RunLose(GameManager* self, LoseReason loseReason);
  static engine::Task<void> RunReplay(GameManager* self);
  void Unsubscribe();

  std::unique_ptr<WinHandler> winHandler;
  std::unique_ptr<LoseHandler> loseHandler;
  int tempStartCollected = 0;
  bool starsBanked_ = false;
  GameState gameState_ = GameState::Initial;
  Gameplay::GameResult gameResult_ = Gameplay::GameResult::None;
  bool isEnterGame_ = false;
  LevelEnd levelEnd_ = LevelEnd::Playing;
  std::optional<std::string> levelDataString;
  IPlayTestHandler* playTestHandler = nullptr;
  std::shared_ptr<int> runningEnds_ = std::make_shared<int>(0);
  bool subscribed_ = false;
};

}  // namespace Velmora::Gameplay
