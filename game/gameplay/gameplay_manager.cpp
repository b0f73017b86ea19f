/*
 * Owns the parts that make a board playable and turns taps into car moves. Init creates the level
 * loader and handlers and wires the events; PlayGame then reloads the player's level, builds the
 * grid from a private copy and may start a tutorial. A tap goes from the grid's OnClickCell
 * through HandleTap to StartTap, which either turns it away or hands the car to the single or
 * chained movement handler. Wins and losses from the grid and parking slots are passed on through
 * OnWinLevel and OnLoseLevel.
 */
#include "game/gameplay/gameplay_manager.hpp"

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/level_screens.hpp"
#include "game/boosters/magnet_handler.hpp"
#include "game/boosters/shuffle_handler.hpp"
#include "game/boosters/slot_handler.hpp"
#include "game/gameplay/camera_controller.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/input_manager.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/gameplay/single_car_movement_handler.hpp"
#include "game/level/level_json.hpp"
#include "game/mechanics/chain.hpp"
#include "game/mechanics/chained_car_movement_handler.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Gameplay {

namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::BaseUIManager;

// Cells, cars and mechanics change the records of the level they were built
// from, so every build starts from a copy that shares nothing with them.
std::shared_ptr<Velmora::LevelData> FreshCopy(const Velmora::LevelData& level) {
  // The trip through JSON makes the copy independent, but it carries only what LevelToJson writes
  // and LevelFromJson reads; a new level field must be added to both.
  return LevelFromJson(LevelToJson(level));
}

std::string ItemName(ItemType type) {
  switch (type) {
    case ItemType::Shuffle: return "Shuffle";
    case ItemType::Magnet: return "Magnet";
    case ItemType::ExtraSlot: return "ExtraSlot";
    case ItemType::Coin: return "Coin";
    case ItemType::Star: return "Star";
    default: return std::to_string(static_cast<int>(type));
  }
}

}  // namespace

const char* ToString(TapResult result) {
  switch (result) {
    case TapResult::Ignored: return "ignored";
    case TapResult::Moving: return "moving";
    case TapResult::Stuck: return "stuck";
    case TapResult::Refused: return "refused";
  }
  return "ignored";
}

// Defined here because the header only forward-declares the handlers held by unique_ptr;
// destroying them needs the full types included above.
GameplayManager::GameplayManager() = default;
GameplayManager::~GameplayManager() = default;

engine::Task<void> GameplayManager::Init() {
  if (isInit_) co_return;
  levelManager_ = std::make_unique<LevelManager>(levelConfig.get(), levelCloudConfig.get());
  singleCarMovementHandler_ = std::make_unique<SingleCarMovementHandler>(gridManager, parkingSlotManager);
  chainedCarMovementHandler_ = std::make_unique<ChainedCarMovementHandler>(gridManager, parkingSlotManager);
  co_await levelManager_->InitializeAsync();
  if (inputManager != nullptr) co_await inputManager->InitializeAsync();
  if (parkingSlotManager != nullptr) co_await parkingSlotManager->InitializeAsync();
  shuffleHandler_ = std::make_unique<ShuffleHandler>(gridManager);
  magnetHandler_ = std::make_unique<MagnetHandler>(gridManager, parkingSlotManager);
  slotHandler_ = std::make_unique<SlotHandler>(parkingSlotManager);
  if (!subscribed_) {
    // Unsubscribe works from these two handles, so it goes to the objects subscribed here even if
    // the public pointers have since been changed.
    subscribedGrid_ = gridManager;
    subscribedParking_ = parkingSlotManager;
    if (gridManager != nullptr) {
      gridManager->OnLastCarMovedCallback.Add(Listener(this, &GameplayManager::OnLastCarMoved));
      gridManager->OnWinLevelCallback.Add(Listener(this, &GameplayManager::OnWin));
      gridManager->OnLoseLevelCallback.Add(Listener(this, &GameplayManager::OnLose));
    }
    if (parkingSlotManager != nullptr) {
      parkingSlotManager->OnLoseCallback.Add(Listener(this, &GameplayManager::OnLose));
      parkingSlotManager->OnMergeCarsCallback.Add(Listener(this, &GameplayManager::OnMergeCars));
    }
  }
  if (gridManager != nullptr) co_await gridManager->InitializeAsync();
  co_await UpdateCurrentLevelData();
  // Taps are connected last, once the grid and the level data have been initialised. subscribed_
  // must stay false until after this step, or the listener would be skipped.
  if (!subscribed_ && gridManager != nullptr)
    gridManager->OnClickCell.Add(Listener(this, &GameplayManager::OnClickCell));
  subscribed_ = true;
  co_await engine::Yield();
  engine::Log::Info("<color=green>GameplayManager Initialized</color>");
  isInit_ = true;
}

engine::Task<void> GameplayManager::PlayGame(std::shared_ptr<Velmora::LevelData> levelData) {
  co_await UpdateCurrentLevelData();
  // Chosen after the reload above, so a null argument gives the level the player has now reached,
  // not the one loaded before.
  const std::shared_ptr<Velmora::LevelData> source = levelData ? levelData : levelData_;
  EndLevelTutorial();
  if (parkingSlotManager != nullptr) parkingSlotManager->Clear();
  if (!source) {
    // Nothing could be read: the board stays empty rather than half built.
    engine::Log::Error("[GameplayManager] No level to play");
    playingLevel_.reset();
    if (gridManager != nullptr) gridManager->Clear();
    co_return;
  }
  // The board changes this copy during play, while the source keeps its original records for the
  // next build.
  playingLevel_ = FreshCopy(*source);
  if (gridManager != nullptr) gridManager->GenerateLevel(playingLevel_);
  if (inputManager != nullptr) inputManager->SetActiveGameInput(true);
  if (gridManager != nullptr) gridManager->UpdateAllCarCanMoveVisual();
  if (cameraController != nullptr) co_await cameraController->UpdateCameraPosition(playingLevel_);
  if (LevelScreens* screens = LevelScreens::Installed()) screens->ShowInGame();
  // The new-player tutorials are for the player's own level, not a given one.
  std::optional<int> playerLevel;
  if (!levelData) playerLevel = PlayerLevel();
  std::unique_ptr<Tutorials::LevelTutorial> tutorial;
  if (tutorialConfig && Tutorials::Tutorial::TryGetTutorial(*tutorialConfig, *playingLevel_, playerLevel, tutorial))
    co_await StartLevelTutorial(std::move(tutorial));
  co_await engine::Yield();
}

engine::Task<void> GameplayManager::StartLevelTutorial(std::unique_ptr<Tutorials::LevelTutorial> tutorial) {
  // The old tutorial ends before the null check, so passing null simply stops the current one. The
  // new one is stored only after Init and StartTutorial, so until then StartTap forces no cell.
  EndLevelTutorial();
  if (!tutorial) co_return;
  co_await tutorial->Init(parkingSlotManager, gridManager);
  tutorial->StartTutorial();
  levelTutorial_ = std::move(tutorial);
}

engine::Task<void> GameplayManager::Replay(std::shared_ptr<Velmora::LevelData> levelData) {
  // PlayGame clears the slots too, but only after waiting for the level load; clearing here takes
  // the old cars away at once.
  if (parkingSlotManager != nullptr) parkingSlotManager->Clear();
  co_await PlayGame(std::move(levelData));
  co_await engine::Yield();
}

void GameplayManager::EndLevelTutorial() {
  if (!levelTutorial_) return;
  levelTutorial_->EndTutorial();
  levelTutorial_.reset();
}

void GameplayManager::QuitGame() {
  // A tutorial's texts and hand belong to its level: home never lists them.
  EndLevelTutorial();
  if (gridManager != nullptr) gridManager->Clear();
  if (parkingSlotManager != nullptr) parkingSlotManager->Clear();
}

// A failed load gives null and replaces the previous data, so a PlayGame without a given level
// then reports that there is none instead of starting an outdated one.
engine::Task<void> GameplayManager::UpdateCurrentLevelData() { levelData_ = co_await GetLevelDataAsync(); }

int GameplayManager::PlayerLevel() {
  return ZIDeroRor::Data::UserDataManager::HasInstance() ? ZIDeroRor::Data::UserDataManager::Instance()->CurrentLevel()
                                                         : 1;
}

engine::Task<std::shared_ptr<Velmora::LevelData>> GameplayManager::GetLevelDataAsync() {
  const int level = PlayerLevel();
  if (!levelManager_) co_return nullptr;
  try {
    // Awaited inside the try, so that an exception from the load is caught here and becomes null.
    co_return co_await levelManager_->LoadLevelDataAsync(level, false);
  } catch (const std::exception& error) {
    engine::Log::Error("[GetLevelDataAsync] Failed to load level " + std::to_string(level) + ": " + error.what());
  }
  co_return nullptr;
}

void GameplayManager::OnClickCell(Cell* cell) { HandleTap(this, cell).Forget(); }

// Everything up to the car's first suspension happens here, within the tap.
TapResult GameplayManager::StartTap(Cell* cell, engine::Task<bool>& move) {
  if (cell == nullptr) return TapResult::Ignored;
  // While a tutorial forces a cell, a tap on a different one ends here, before the car is looked
  // at.
  if (levelTutorial_) {
    const std::optional<CellPosition> forced = levelTutorial_->GetForceClickCellPosition();
    if (forced && !(*forced == cell->Position())) return TapResult::Ignored;
  }
  if (!cell->CanMoveCar()) return TapResult::Ignored;
  auto* holder = dynamic_cast<ICarAssignable*>(cell);
  Car* car = holder != nullptr ? holder->Car() : nullptr;
  if (car == nullptr) return TapResult::Ignored;
  Mechanic* blocking = nullptr;
  if (!car->CanMove(blocking)) return TapResult::Ignored;
  Chain* chain = nullptr;
  if (car->TryGetMechanic(MechanicType::Chain, chain)) {
    // The whole chain goes or nothing does, silently.
    move = chainedCarMovementHandler_->HandleChainedCarsMove(cell, car, holder, chain->ChainId());
    // A move that is still pending has its cars under way; one already finished is judged by its
    // result, true giving Moving and false Refused. IsCompleted is tested first because a pending
    // move has no result to read yet.
    return !move.IsCompleted() || move.Result() ? TapResult::Moving : TapResult::Refused;
  }
  move = singleCarMovementHandler_->HandleSingleCarMove(cell, car, holder);
  if (!move.IsCompleted() || move.Result()) return TapResult::Moving;
  std::vector<CellPosition> route;
  // The move failed at once, and the path tells why: with a route to the exit the parking slots
  // had no room, without one the car is stuck.
  const bool hasRoute = gridManager->TryGetPathToExit(cell->Position(), route);
  return hasRoute ? TapResult::Refused : TapResult::Stuck;
}

engine::Task<void> GameplayManager::HandleTap(GameplayManager* self, Cell* cell) {
  // Starts as a finished task, so the co_await below also works for taps that StartTap turns away
  // without assigning a move. The outcome is announced before that wait, while the car may still
  // be driving.
  engine::Task<bool> move = engine::FromResult(false);
  const TapResult result = self->StartTap(cell, move);
  self->OnTapHandled.Invoke(cell, result);
  co_await move;
}

bool GameplayManager::CanUseBooster(ItemType itemType) {
  engine::Log::Info("<color=yellow> GameplayManager " + ItemName(itemType) + " </color>");
  switch (itemType) {
    case ItemType::Shuffle: return shuffleHandler_ && shuffleHandler_->CanShuffle();
    case ItemType::Magnet: return magnetHandler_ && magnetHandler_->CanApplyMagnet();
    case ItemType::ExtraSlot: return slotHandler_ && slotHandler_->CanUseBonusSlot();
    default: return false;
  }
}

// Starts the booster without waiting for it and without asking CanUseBooster; before Init has
// created the handlers nothing happens.
void GameplayManager::UseBooster(ItemType itemType) {
  switch (itemType) {
    case ItemType::Shuffle: if (shuffleHandler_) shuffleHandler_->Execute().Forget(); break;
    case ItemType::Magnet: if (magnetHandler_) magnetHandler_->Execute().Forget(); break;
    case ItemType::ExtraSlot: if (slotHandler_) slotHandler_->Execute().Forget(); break;
    default: break;
  }
}

bool GameplayManager::IsBoosterRunning() const {
  // An extra slot being added is not counted here.
  return (shuffleHandler_ && shuffleHandler_->IsShuffling()) || (magnetHandler_ && magnetHandler_->IsExecuting());
}

void GameplayManager::OnWin() { OnWinLevel.Invoke(); }
void GameplayManager::OnLose(LoseReason reason) { OnLoseLevel.Invoke(reason); }
void GameplayManager::OnMergeCars(const std::vector<Car*>& cars) {
  if (gridManager != nullptr) gridManager->OnMergeCars(cars);
}
void GameplayManager::OnLastCarMoved() {
  // Blocks the UI between the last move and the win sequence; GameManager's RunWin releases it
  // after its delay.
  if (BaseUIManager::HasInstance()) BaseUIManager::Instance()->Block(true);
}

void GameplayManager::OnDestroy() { Unsubscribe(); }

void GameplayManager::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (GridManager* grid = subscribedGrid_.get()) {
    grid->OnLastCarMovedCallback.Remove(Listener(this, &GameplayManager::OnLastCarMoved));
    grid->OnWinLevelCallback.Remove(Listener(this, &GameplayManager::OnWin));
    grid->OnLoseLevelCallback.Remove(Listener(this, &GameplayManager::OnLose));
    // Each listener added in Init needs its Remove here, including this one, which is added later
    // than the others.
    grid->OnClickCell.Remove(Listener(this, &GameplayManager::OnClickCell));
  }
  if (ParkingSlotManager* parking = subscribedParking_.get()) {
    parking->OnLoseCallback.Remove(Listener(this, &GameplayManager::OnLose));
    parking->OnMergeCarsCallback.Remove(Listener(this, &GameplayManager::OnMergeCars));
  }
}

}  // namespace Velmora::Gameplay
