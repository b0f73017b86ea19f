#pragma once
// GameplayManager: the owner of the running board's parts. It creates the
// level loader, the movement and booster handlers, initialises input, the
// parking slots and the grid in a fixed order and wires their events, loads,
// starts, replays and clears levels, and turns each tapped cell into a car
// move. It relays the board's win and loss to the level run through its own
// events. A scene component; the grid, parking area, input and camera are
// the scene's, set before Init. Main thread.

#include <memory>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "game/gameplay/lose_reason.hpp"
#include "game/level/gameplay_config.hpp"
#include "game/level/level_config.hpp"
#include "game/level/level_data.hpp"
#include "game/level/level_manager.hpp"
#include "game/tutorials/level_tutorial.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/item.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/qd_cloud_level_config.hpp"

namespace Velmora::Gameplay {

class CameraController;
class Car;
class Cell;
class ChainedCarMovementHandler;
class GridManager;
class InputManager;
class MagnetHandler;
class ParkingSlotManager;
class ShuffleHandler;
class SingleCarMovementHandler;
class SlotHandler;

// What became of a tap on a cell.
enum class TapResult {
  Ignored,  // the rules of a tap refused it (tutorial, no car, a blocking mechanic)
  Moving,   // the car is on its way to its slot
  Stuck,    // no route to the exit row: the car shook
  Refused,  // a route but no room in the parking slots; a chain that cannot all go
};
const char* ToString(TapResult result);

class GameplayManager : public engine::Component {
 public:
  GameplayManager();
  ~GameplayManager() override;

  // Set in the scene. Without a tutorial configuration no level tutorial
  // runs.
  std::shared_ptr<const Tutorials::TutorialConfig> tutorialConfig = ShippedConfig<Tutorials::TutorialConfig>();
  std::shared_ptr<Gameplay::GamePlayConfig> gamePlayConfig = std::make_shared<Gameplay::GamePlayConfig>();
  std::shared_ptr<LevelConfig> levelConfig = ShippedConfig<LevelConfig>();
  std::shared_ptr<QDCloudLevelConfig> levelCloudConfig = ShippedConfig<QDCloudLevelConfig>();
  GridManager* gridManager = nullptr;
  ParkingSlotManager* parkingSlotManager = nullptr;
  InputManager* inputManager = nullptr;
  CameraController* cameraController = nullptr;

  MulticastEvent<> OnWinLevel;
  MulticastEvent<LoseReason> OnLoseLevel;
  // Each tap on a cell, with its outcome, within the tap (front ends read it).
  MulticastEvent<Cell*, TapResult> OnTapHandled;

  // Once; later calls return at once.
  engine::Task<void> Init();
  // Builds and starts `levelData`, or with null the player's current level.
  engine::Task<void> PlayGame(std::shared_ptr<Velmora::LevelData> levelData);
  engine::Task<void> Replay(std::shared_ptr<Velmora::LevelData> levelData);
  // Makes `tutorial` the running level's tutorial (ending the one before):
  // initialised, then started; from then on it may force the one cell a tap
  // may take. PlayGame starts the level's own tutorial this way.
  engine::Task<void> StartLevelTutorial(std::unique_ptr<Tutorials::LevelTutorial> tutorial);
  void QuitGame();
  engine::Task<void> UpdateCurrentLevelData();
  // The player's current level (read when the call starts), or null.
  engine::Task<std::shared_ptr<Velmora::LevelData>> GetLevelDataAsync();

  void OnClickCell(Cell* cell);
  bool CanUseBooster(ZIDeroRor::Data::ItemType itemType);
  void UseBooster(ZIDeroRor::Data::ItemType itemType);
  // A shuffle or a magnet merge is still playing.
  bool IsBoosterRunning() const;

  bool IsInit() const { return isInit_; }
  // The data last loaded for the player's current level.
  const std::shared_ptr<Velmora::LevelData>& LevelData() const { return levelData_; }
  const std::shared_ptr<Gameplay::GamePlayConfig>& GamePlayConfig() const { return gamePlayConfig; }
  // The level being played as it was built (a fresh copy of its data).
  const std::shared_ptr<Velmora::LevelData>& PlayingLevel() const { return playingLevel_; }
  Tutorials::LevelTutorial* CurrentTutorial() const { return levelTutorial_.get(); }
  LevelManager* GetLevelManager() const { return levelManager_.get(); }

 protected:
  void OnDestroy() override;

 private:
  void EndLevelTutorial();
  void OnWin();
  void OnLose(LoseReason reason);
  void OnMergeCars(const std::vector<Car*>& cars);
  void OnLastCarMoved();
  TapResult StartTap(Cell* cell, engine::Task<bool>& move);
  static engine::Task<void> HandleTap(GameplayManager* self, Cell* cell);
  // The player's current level (1 without a player record).
  static int PlayerLevel();
  void Unsubscribe();

  std::unique_ptr<LevelManager> levelManager_;
  std::unique_ptr<SingleCarMovementHandler> singleCarMovementHandler_;
  std::unique_ptr<ChainedCarMovementHandler> chainedCarMovementHandler_;
  std::unique_ptr<ShuffleHandler> shuffleHandler_;
  std::unique_ptr<MagnetHandler> magnetHandler_;
  std::unique_ptr<SlotHandler> slotHandler_;
  std::unique_ptr<Tutorials::LevelTutorial> levelTutorial_;
  std::shared_ptr<Velmora::LevelData> levelData_;
  std::shared_ptr<Velmora::LevelData> playingLevel_;
  engine::Handle<GridManager> subscribedGrid_;
  engine::Handle<ParkingSlotManager> subscribedParking_;
  bool isInit_ = false;
  bool subscribed_ = false;
};

}  // namespace Velmora::Gameplay
