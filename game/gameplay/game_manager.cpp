/*
 * Runs a level from start to end for the rest of the program and hands its win or loss to a
 * handler. The board work belongs to the GameplayManager, whose events come back to WinLevel and
 * LoseLevel; the Win and Lose events of the bus lead there too. levelEnd_ decides at once whether
 * an outcome counts, while gameResult_ is what others read and is set later in the sequence. Stars
 * add up in tempStartCollected and are settled after the win handler, or banked earlier.
 */
#include "game/gameplay/game_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/completion_source.hpp"
#include "game/gameplay/level_screens.hpp"
#include "game/gameplay/gameplay_manager.hpp"
#include "game/gameplay/level_events.hpp"
#include "game/level/level_file.hpp"
#include "game/ui/game_header_controller.hpp"
#include "kit/core/game_event_dispatcher.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/quest_type.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Gameplay {

namespace {

using ZIDeroRor::AnalyticsManager;
using ZIDeroRor::LevelStatus;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;

AnalyticsManager* Analytics() { return AnalyticsManager::HasInstance() ? AnalyticsManager::Instance() : nullptr; }
BaseUIManager* UI() { return BaseUIManager::HasInstance() ? BaseUIManager::Instance() : nullptr; }
UserDataManager* User() { return UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr; }
ZIDeroRor::AudioManager* Audio() {
  return ZIDeroRor::AudioManager::HasInstance() ? ZIDeroRor::AudioManager::Instance() : nullptr;
}
int CurrentLevel() { return User() != nullptr ? User()->CurrentLevel() : 0; }

}  // namespace

const char* ToString(GameState state) {
  switch (state) {
    case GameState::Initial: return "Initial";
    case GameState::GameStart: return "GameStart";
    case GameState::GameLost: return "GameLost";
    case GameState::GameWon: return "GameWon";
    case GameState::GamePlayAgain: return "GamePlayAgain";
    case GameState::GameContinueAfterLose: return "GameContinueAfterLose";
  }
  return "Unknown";
}

const char* ToString(GameResult result) {
  switch (result) {
    case GameResult::None: return "None";
    case GameResult::Win: return "Win";
    case GameResult::Lose: return "Lose";
  }
  return "Unknown";
}

// Handlers and listeners are set up only the first time, guarded by subscribed_. Initial is
// published last, so a listener of that state can count on a gameplay manager that has finished
// Init.
engine::Task<void> GameManager::OnInited() {
  tempStartCollected = 0;
  if (!subscribed_) {
    winHandler = std::make_unique<WinHandler>(gamePlayConfig);
    loseHandler = std::make_unique<LoseHandler>(gamePlayConfig);
    // The result becomes a win only when the win handler raises this event, not when WinLevel is
    // called. A continue from the lose handler sets levelEnd_ back to Playing, so the next loss is
    // taken again.
    winHandler->OnWinLevel.Add(Listener(this, &GameManager::SetLevelResult));
    loseHandler->OnContinueGame.Add(Listener(this, &GameManager::OnContinueGame));
    if (gameplayManager != nullptr) {
      gameplayManager->OnLoseLevel.Add(Listener(this, &GameManager::LoseLevel));
      gameplayManager->OnWinLevel.Add(Listener(this, &GameManager::WinLevel));
    }
    ListenerManager& bus = ListenerManager::Instance();
    bus.Register(ListenType::Win, Listener(this, &GameManager::CheatWin));
    bus.Register(ListenType::Lose, Listener(this, &GameManager::CheatLose));
    bus.Register(ListenType::PurchaseLosePackage, Listener(this, &GameManager::HandleContinueByPurchasePackage));
    bus.Register(ListenType::CollectStar, Listener(this, &GameManager::CollectTempStarAndUpdateHeader));
    subscribed_ = true;
  }
  if (gameplayManager != nullptr) co_await gameplayManager->Init();
  co_await engine::Yield();
  SetState(GameState::Initial);
}

void GameManager::OnDestroy() { Unsubscribe(); }

// The bus outlives every scene: leave nothing on it that points here.
void GameManager::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  ListenerManager& bus = ListenerManager::Instance();
  bus.Unregister(ListenType::Win, Listener(this, &GameManager::CheatWin));
  bus.Unregister(ListenType::Lose, Listener(this, &GameManager::CheatLose));
  bus.Unregister(ListenType::PurchaseLosePackage, Listener(this, &GameManager::HandleContinueByPurchasePackage));
  bus.Unregister(ListenType::CollectStar, Listener(this, &GameManager::CollectTempStarAndUpdateHeader));
}

void GameManager::SetState(GameState state) {
  gameState_ = state;
  GameEventDispatcher::Publish(EGameEventName::GameState, EventData{state, ToString(state)});
}

// Plays the player's own level: the null passed to the gameplay manager selects it. OnStartLevel
// and OnEnterGame follow once the board is built, and IsEnterGame still reads false while their
// listeners run.
engine::Task<void> GameManager::PlayGame() {
  SetState(GameState::GameStart);
  levelEnd_ = LevelEnd::Playing;
  if (ZIDeroRor::AudioManager* audio = Audio()) audio->PlayGameplayMusic(true).Forget();
  if (gameplayManager != nullptr) co_await gameplayManager->PlayGame(nullptr);
  OnStartLevel.Invoke();
  OnEnterGame.Invoke();
  isEnterGame_ = true;
  if (AnalyticsManager* analytics = Analytics()) {
    analytics->KW_Track_Play(LevelStatus::level_start);
    analytics->Try_KW_Track_Funnel_Level(CurrentLevel());
  }
}

void GameManager::ReplayGame() { RunReplay(this).Forget(); }

// Unlike PlayGame, this raises OnStartLevel before the board is rebuilt, so listeners run while
// the old one is still in place. gameResult_ is not reset: after a loss IsGameLose stays true
// until a win is recorded.
engine::Task<void> GameManager::RunReplay(GameManager* self) {
  self->SetState(GameState::GamePlayAgain);
  self->levelEnd_ = LevelEnd::Playing;
  self->tempStartCollected = 0;
  if (UI::Header::GameHeaderController::HasInstance()) UI::Header::GameHeaderController::Instance()->UpdateStar();
  if (AnalyticsManager* analytics = Analytics()) analytics->KW_Track_Play(LevelStatus::level_retry);
  std::shared_ptr<Velmora::LevelData> level;
  // Only a play-test keeps its level text. Without one, level stays null and the gameplay manager
  // replays the player's current level.
  if (self->levelDataString) level = ReadPlayableLevel(*self->levelDataString);
  self->OnStartLevel.Invoke();
  if (UserDataManager* user = User()) user->SetIsFirstTry(false);
  LevelEvents::OnFirstTryEnded.Invoke();
  if (self->gameplayManager != nullptr) co_await self->gameplayManager->Replay(level);
}

// Publishes GameLost even when the player leaves after a win. gameResult_ is untouched, so the
// check for chapter progress below still recognises the win.
engine::Task<void> GameManager::LeaveGame() {
  SetState(GameState::GameLost);
  tempStartCollected = 0;
  // Shared by this coroutine and the finish callback, because the screens may call finish after
  // this function has suspended. The last co_await returns only when finish has set the result.
  auto left = std::make_shared<engine::CompletionSource<void>>();
  auto finish = [this, left](bool fromScreen) {
    if (fromScreen && gameResult_ == Gameplay::GameResult::Win) onIncreaseChapterProgress.Invoke();
    if (ZIDeroRor::AudioManager* audio = Audio()) audio->PlayHomeMusic(true).Forget();
    OnLeaveGame.Invoke();
    isEnterGame_ = false;
    left->TrySetResult();
  };
  if (LevelScreens* screens = LevelScreens::Installed()) {
    screens->LeaveToHome(finish);
  } else {
    finish(false);
  }
  if (gameplayManager != nullptr) gameplayManager->QuitGame();
  co_await left->task();
}

void GameManager::LoseLevel(LoseReason loseReason) {
  // A won level stays won, and a loss already waiting for a continue is not
  // lost again.
  if (levelEnd_ != LevelEnd::Playing) {
    engine::Log::Warning(std::string("[GameManager] Loss ignored: the level has already ended (") +
                         (levelEnd_ == LevelEnd::Won ? "won" : "lost") + ")");
    return;
  }
  // Set before the sequence starts, so a second loss arriving while it runs is already turned
  // away.
  levelEnd_ = LevelEnd::Lost;
  RunLose(this, loseReason).Forget();
}

namespace {

// Counts a running end-of-level sequence, also when it fails or is torn
// down (frames may be destroyed after the manager: the count is shared).
struct Running {
  explicit Running(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
  ~Running() { --*count; }
  std::shared_ptr<int> count;
};

}  // namespace

engine::Task<void> GameManager::RunLose(GameManager* self, LoseReason loseReason) {
  // Keeps IsEndingLevel true until this coroutine ends, soon after the yield because the handler
  // is not awaited. From then on the lose handler's own IsExecuting gives the answer.
  Running running(self->runningEnds_);
  self->SetState(GameState::GameLost);
  if (AnalyticsManager* analytics = Analytics()) analytics->KW_Track_Play(LevelStatus::level_lose);
  self->gameResult_ = Gameplay::GameResult::Lose;
  if (self->loseHandler) self->loseHandler->Execute(loseReason).Forget();
  co_await engine::Yield();
}

void GameManager::WinLevel() {
  // Only an earlier win blocks a win. If the bus sends Win while a loss waits for a continue,
  // levelEnd_ goes from Lost to Won.
  if (levelEnd_ == LevelEnd::Won) {
    engine::Log::Warning("[GameManager] Win ignored: the level has already been won");
    return;
  }
  levelEnd_ = LevelEnd::Won;
  RunWin(this).Forget();
}

// The order matters: the UI is blocked for the delay and freed before the win handler starts, and
// the stars are settled only after that handler has finished, when they may already be banked.
engine::Task<void> GameManager::RunWin(GameManager* self) {
  Running running(self->runningEnds_);
  self->SetState(GameState::GameWon);
  if (AnalyticsManager* analytics = Analytics()) {
    analytics->KW_Track_Play(LevelStatus::level_win);
    if (CurrentLevel() <= 1) analytics->Try_KW_Track_Funnel(ZIDeroRor::FunnelName::fn_tut_end);
  }
  if (BaseUIManager* ui = UI()) ui->Block(true);
  co_await engine::Delay(500);
  if (BaseUIManager* ui = UI()) ui->Block(false);
  if (self->winHandler) co_await self->winHandler->Execute();
  self->AddStarCollected();
}

void GameManager::SetLevelResult() {
  gameResult_ = Gameplay::GameResult::Win;
  OnWinLevel.Invoke();
}

bool GameManager::CheckCanUseBooster(ItemType itemType) {
  return gameplayManager != nullptr && gameplayManager->CanUseBooster(itemType);
}

void GameManager::UseBooster(ItemType itemType) {
  if (gameplayManager != nullptr) gameplayManager->UseBooster(itemType);
  OnUseBooster.Invoke(itemType);
  LevelEvents::OnBoosterUsed.Invoke(itemType);
}

void GameManager::GetLevelData() { RefreshLevelData().Forget(); }

engine::Task<void> GameManager::RefreshLevelData() {
  if (gameplayManager != nullptr) co_await gameplayManager->UpdateCurrentLevelData();
}

void GameManager::CollectTempStarAndUpdateHeader(int starAdd) { tempStartCollected += starAdd; }

// Settles the level's stars. With 5 collected and not banked, AddItem adds 5; if BankStarCollected
// has already deposited them, AnnounceItem is called instead, so the 5 are not added twice. Quest
// progress is sent with 5 either way.
void GameManager::AddStarCollected() {
  ListenerManager::Instance().Broadcast(ListenType::UpdateQuestCollectProgress,
                                        CollectTypeQuest{QuestType::CollectItem, tempStartCollected, ItemType::Star});
  if (UserDataManager* user = User()) {
    if (starsBanked_) {
      user->AnnounceItem(ItemType::Star);
    } else {
      user->AddItem(ItemType::Star, tempStartCollected);
    }
  }
  starsBanked_ = false;
  tempStartCollected = 0;
}

void GameManager::BankStarCollected() {
  // The total is kept after the deposit because AddStarCollected still needs it for the quest
  // progress.
  if (UserDataManager* user = User()) user->Deposit(ItemType::Star, tempStartCollected);
  starsBanked_ = true;
}

void GameManager::HandleContinueByPurchasePackage() {
  if (loseHandler) loseHandler->HandleContinueByPurchasePackage();
}

std::shared_ptr<Velmora::LevelData> GameManager::LevelData() const {
  return gameplayManager != nullptr ? gameplayManager->LevelData() : nullptr;
}

std::shared_ptr<Velmora::LevelData> GameManager::PlayingLevel() const {
  return gameplayManager != nullptr ? gameplayManager->PlayingLevel() : nullptr;
}

// Keeps the text so that RunReplay can build the same level again. This path publishes no state
// and raises neither OnStartLevel nor OnEnterGame. Init is awaited so that it does not depend on
// OnInited having done so.
engine::Task<void> GameManager::PlayGame(std::string levelDataString,
                                         IPlayTestHandler* playTestHandler) {
  this->levelDataString = levelDataString;
  this->playTestHandler = playTestHandler;
  std::shared_ptr<Velmora::LevelData> level = ReadPlayableLevel(levelDataString);
  if (gameplayManager == nullptr) co_return;
  co_await gameplayManager->Init();
  levelEnd_ = LevelEnd::Playing;
  co_await gameplayManager->PlayGame(level);
}

// The board is cleared before the editor takes over. Dropping the text makes a later ReplayGame
// use the player's level again.
void GameManager::BackToLevelEditor() {
  if (gameplayManager != nullptr) gameplayManager->QuitGame();
  if (playTestHandler != nullptr) playTestHandler->BackToLevelEditor();
  levelDataString.reset();
}

}  // namespace Velmora::Gameplay
