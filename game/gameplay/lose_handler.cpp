/*
 * Turns a lost level into a popup and a chosen continue into a freed board. Execute records the
 * reason, waits with the UI blocked, then marks the loss as waiting and shows the popup. The
 * button handlers check that mark through TakeContinue before taking payment, then all meet in
 * ExecuteContinueGame, which clears it, frees the board by reason, hides the popup and raises
 * OnContinueGame. The loss counter ties a rewarded advertisement to the loss it was requested for.
 */
#include "game/gameplay/lose_handler.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/level_screens.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/quest_type.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"

namespace Velmora::Gameplay {

namespace {

using ZIDeroRor::AnalyticsManager;
using ZIDeroRor::SpendName;
using ZIDeroRor::ToolName;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;

// Null when no instance exists, so callers test the result and skip that service instead of
// failing.
BaseUIManager* UI() { return BaseUIManager::HasInstance() ? BaseUIManager::Instance() : nullptr; }
AnalyticsManager* Analytics() { return AnalyticsManager::HasInstance() ? AnalyticsManager::Instance() : nullptr; }
GameManager* Game() { return GameManager::HasInstance() ? GameManager::Instance() : nullptr; }

void Notify(const char* text) {
  if (BaseUIManager* ui = UI()) ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(text).Forget();
}

void TrackContinue() {
  if (AnalyticsManager* analytics = Analytics()) analytics->KW_Track_Use_Item(ToolName::continue_game);
}

}  // namespace

LoseHandler::LoseHandler(std::shared_ptr<const GamePlayConfig> gamePlayConfig)
    : gameplayConfig(std::move(gamePlayConfig)) {
  // These events are static and outlive the handler, so the destructor must take off every
  // listener added here.
  LoseContinueButtons::OnClickPlayOnByCoin.Add(Listener(this, &LoseHandler::HandleContinueByCoin));
  LoseContinueButtons::OnClickPlayOnByWatchAd.Add(Listener(this, &LoseHandler::HandleContinueByWatchAds));
  LoseContinueButtons::OnClickFreeContinue.Add(Listener(this, &LoseHandler::HandleFreeContinue));
}

LoseHandler::~LoseHandler() {
  // Remove is given a freshly built Listener, so it has to name the same object and method as the
  // one added in the constructor.
  LoseContinueButtons::OnClickPlayOnByCoin.Remove(Listener(this, &LoseHandler::HandleContinueByCoin));
  LoseContinueButtons::OnClickPlayOnByWatchAd.Remove(Listener(this, &LoseHandler::HandleContinueByWatchAds));
  LoseContinueButtons::OnClickFreeContinue.Remove(Listener(this, &LoseHandler::HandleFreeContinue));
}

engine::Task<void> LoseHandler::Execute(LoseReason reason) {
  // Shared: the frame may be destroyed after the handler.
  struct Running {
    // The this-> is needed: the parameter of the same name has been moved from and is empty by
    // now.
    explicit Running(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
    ~Running() { --*count; }
    std::shared_ptr<int> count;
  } running(executing_);
  loseReason = reason;
  // A new number per loss lets OnRewardedAdWatched tell a late reward for an earlier loss from one
  // for this loss.
  ++lossNumber_;
  // Input stays blocked for the whole delay: 300 ms after full slots, 1500 ms for the other
  // reasons.
  if (BaseUIManager* ui = UI()) ui->Block(true);
  const int waitMs = reason == LoseReason::NoMoreParkingSlot ? 300 : 1500;
  co_await engine::Delay(waitMs);
  // Looked up again because the UI manager may have gone during the wait.
  if (BaseUIManager* ui = UI()) ui->Block(false);
  const bool deadEnd = reason == LoseReason::LaneBlockerDeadEnd;
  ZIDeroRor::PlaySoundIfAvailable(deadEnd ? ZIDeroRor::SoundType::OutOfMove : ZIDeroRor::SoundType::LevelFailed);
  const char* message = deadEnd ? LANE_BLOCKER_DEADEND_MESSAGE : OUT_OF_PARKING_SLOT_MESSAGE;
  // A missing key reads as true, so a new install starts with its free continue;
  // HandleFreeContinue uses the same default.
  const bool isFreeContinue = PrefsExtension::GetBool(FREE_PLAY_ON, true);
  // Set before the popup is awaited, since its buttons are pressed while this coroutine is
  // suspended and TakeContinue refuses them without the mark.
  waitingForContinue_ = true;
  if (LevelScreens* screens = LevelScreens::Installed())
    co_await screens->ShowLose(PopupLoseData(reason, message, isFreeContinue));
  if (UserDataManager::HasInstance()) UserDataManager::Instance()->SetIsFirstTry(false);
  LevelEvents::OnFirstTryEnded.Invoke();
  co_await engine::Yield();
}

bool LoseHandler::CanContinue() const {
  // Only full slots can leave nothing to do: one usable booster of the two is enough. The other
  // reasons can be continued every time.
  if (loseReason == LoseReason::NoMoreParkingSlot) return CanUseBonusSlot() || CanUseMagnet();
  return true;
}

// Whether this continue may go ahead; a continue that could not free the
// board is refused before anything is paid.
bool LoseHandler::TakeContinue() {
  if (!waitingForContinue_) {
    engine::Log::Warning("[LoseHandler] No lost level to continue");
    return false;
  }
  if (!CanContinue()) {
    Notify("Fail to continue game");
    return false;
  }
  return true;
}

void LoseHandler::HandleContinueByCoin() {
  if (!TakeContinue()) return;
  UserDataManager* user = UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr;
  // Without a config the price is the default of a freshly made GamePlayConfig, not zero.
  const int price = gameplayConfig ? gameplayConfig->coinsToPlayContinue : GamePlayConfig{}.coinsToPlayContinue;
  // A balance equal to the price is enough. On refusal the loss keeps waiting, so the player can
  // buy coins in the shop and press the button again.
  if (user == nullptr || user->GetAmountItem(ItemType::Coin) < price) {
    Notify("Not enough coins");
    if (LevelScreens* screens = LevelScreens::Installed()) screens->OpenShop();
    return;
  }
  user->SpendItem(ItemType::Coin, price);
  ExecuteContinueGame();
  TrackContinue();
  if (AnalyticsManager* analytics = Analytics())
    analytics->KW_Track_Soft_Currency("PopupLose", SpendName::coin, price, ToString(ToolName::continue_game), 1);
}

void LoseHandler::HandleContinueByWatchAds() {
  if (!TakeContinue()) return;
  if (!ZIDeroRor::AdsManager::HasInstance()) {
    engine::Log::Warning("[LoseHandler] No ads manager");
    return;
  }
  // Remembers which loss the reward will belong to, as the answer may come after another loss has
  // begun.
  adLossNumber_ = lossNumber_;
  ZIDeroRor::AdsManager::Instance()->WatchRewardedAds(
      ZIDeroRor::AdRequest("PopupLose", ZIDeroRor::AdsFormat::rewarded_ad, ZIDeroRor::AdsReason::add_slot),
      [this] { OnRewardedAdWatched(); });
}

void LoseHandler::OnRewardedAdWatched() {
  // With the advertisement requested in loss 1 and answered in loss 2, 1 != 2 drops the reward.
  // TakeContinue also drops it if the same loss was already continued another way.
  if (adLossNumber_ != lossNumber_ || !TakeContinue()) return;
  ExecuteContinueGame();
  TrackContinue();
  if (AnalyticsManager* analytics = Analytics())
    analytics->KW_Track_Soft_Currency("PopupLose", SpendName::watch_ads, 1, ToString(ToolName::continue_game), 1);
}

void LoseHandler::HandleFreeContinue() {
  if (!PrefsExtension::GetBool(FREE_PLAY_ON, true)) {
    engine::Log::Warning("[LoseHandler] The free continue has been used");
    return;
  }
  if (!TakeContinue()) return;
  ExecuteContinueGame();
  // Cleared only after TakeContinue has passed, so a refused attempt does not use up the free
  // continue.
  PrefsExtension::SetBool(FREE_PLAY_ON, false);
  TrackContinue();
}

void LoseHandler::HandleContinueByPurchasePackage() {
  // Checks only that a loss is waiting; whether the board can be freed is left to
  // ExecuteContinueGame.
  if (!waitingForContinue_) {
    engine::Log::Warning("[LoseHandler] No lost level to continue");
    return;
  }
  ExecuteContinueGame();
}

void LoseHandler::ExecuteContinueGame() {
  // A continue that frees nothing leaves the loss standing and the popup up,
  // so the player can still leave or retry.
  if (!CanContinue()) {
    Notify("Fail to continue game");
    return;
  }
  // Cleared before anything is announced, so a second click or a listener calling back in finds no
  // loss to continue.
  waitingForContinue_ = false;
  ListenerManager::Instance().Broadcast(ListenType::UpdateQuestProgress, QuestType::Revive);
  switch (loseReason) {
    case LoseReason::LaneBlockerDeadEnd: ExecuteOpenLaneBlockers(); break;
    case LoseReason::NoMoreParkingSlot: ExecuteMoveCarsToBonusSlot(); break;
    // Nothing to free, but the popup is still hidden and the level still plays on.
    case LoseReason::None: break;
  }
  // The popup goes first, so OnContinueGame listeners run after the request to hide it.
  if (LevelScreens* screens = LevelScreens::Installed()) screens->HideLose();
  OnContinueGame.Invoke();
}

void LoseHandler::ExecuteMoveCarsToBonusSlot() {
  GameManager* game = Game();
  // Both answers are taken before either booster is used, because using one may change what is
  // allowed. The extra slot wins when both are possible.
  const bool canUseBonusSlot = CanUseBonusSlot();
  const bool canUseMagnet = CanUseMagnet();
  if (game != nullptr && canUseBonusSlot)
    game->UseBooster(ItemType::ExtraSlot);
  else if (game != nullptr && canUseMagnet)
    game->UseBooster(ItemType::Magnet);
  else
    Notify("Fail to continue game");
}

void LoseHandler::ExecuteOpenLaneBlockers() {
  if (GridManager::HasInstance()) GridManager::Instance()->OpenPermanentLaneBlockers();
}

bool LoseHandler::CanUseBonusSlot() const {
  GameManager* game = Game();
  return game != nullptr && game->CheckCanUseBooster(ItemType::ExtraSlot);
}

bool LoseHandler::CanUseMagnet() const {
  GameManager* game = Game();
  return game != nullptr && game->CheckCanUseBooster(ItemType::Magnet);
}

}  // namespace Velmora::Gameplay
