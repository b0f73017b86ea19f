/*
 * Runs the race popup from Show to Hide: Show starts Setup as a background task, which joins the
 * race if needed, fills the texts and then plays either the progress or the failure. Each Show and
 * Hide advances showing_, and the tasks compare it with the number they were given to notice after
 * a wait that their showing is over. The race manager is fetched again after a wait before it is
 * used, since it may be gone.
 */
#include "game/features/road_race/popup_road_race_game.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/road_race/popup_road_race_reward.hpp"
#include "game/features/road_race/popup_road_race_tutorial.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/popup_header.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::RoadRace {

namespace {

RoadRaceManager* Race() { return RoadRaceManager::HasInstance() ? RoadRaceManager::Instance() : nullptr; }

void ButtonFeedback() { ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact); }

}  // namespace

void PopupRoadRaceGame::Show(std::any data) {
  const auto* given = std::any_cast<PopupRoadRaceGameData>(&data);
  // Read before data is moved to the base below; data of another type leaves nothing to complete.
  completion_ = given != nullptr ? given->CompletionSource : std::nullopt;
  // Removing first keeps a second Show without a Hide from subscribing the timer twice.
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupRoadRaceGame::UpdateTimer));
  GameUpdater::OnSecondTick.Add(Listener(this, &PopupRoadRaceGame::UpdateTimer));
  UpdateTimer();
  PopupViewModelBase::Show(std::move(data));
  if (pulseScaleAnimator != nullptr) pulseScaleAnimator->ToggleAnim(true);
  settled_ = false;
  Setup(++showing_).Forget();
  UI::PopupHeader::Switch(UI::PopupHeader::None(), false);
}

void PopupRoadRaceGame::Hide() {
  PopupViewModelBase::Hide();
  // Outdates the tasks still waiting: one started as showing 1 finds 2 here and 3 after the next
  // Show.
  ++showing_;
  if (pulseScaleAnimator != nullptr) pulseScaleAnimator->ToggleAnim(false);
  UI::PopupHeader::Switch(UI::PopupHeader::Home(), true);
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupRoadRaceGame::UpdateTimer));
  SetPlaySparkle(false);
}

void PopupRoadRaceGame::UpdateTimer() {
  RoadRaceManager* race = Race();
  if (timerTxt != nullptr && race != nullptr && race->raceTimeBasedEvent != nullptr)
    timerTxt->text = race->raceTimeBasedEvent->GetRemainingTime();
}

engine::Task<void> PopupRoadRaceGame::Setup(int showing) {
  RoadRaceManager* race = Race();
  if (race == nullptr) co_return;
  if (race->IsFirstTimeJoin() || race->UserRoadRaceQuestData().PlayerDatas.empty()) {
    if (BaseUIManager != nullptr) BaseUIManager->ShowPopup<PopupRoadRaceTutorial>().Forget();
    try {
      co_await race->JoinRace();
    } catch (const std::exception& error) {
      // A failed join ends the setup here with settled_ still false.
      engine::Log::Error(std::string("[RoadRaceManager] cannot build the race: ") + error.what());
      co_return;
    }
    race = Race();
    if (showing != showing_ || race == nullptr) co_return;
  }
  race->PlayerProgressController().UpdateMainUserProfileData();
  if (txtPrizeCoin != nullptr) txtPrizeCoin->text = std::to_string(race->GetPrizeCoin());
  if (sideBubblePreview != nullptr && itemSo != nullptr)
    sideBubblePreview->Setup({ZIDeroRor::Data::Item(ZIDeroRor::Data::ItemType::Coin, race->GetPrizeCoin())}, *itemSo, true);
  SetPlaySparkle(true);
  if (playerCardProgressAnimation != nullptr) playerCardProgressAnimation->Setup(race->UserRoadRaceQuestData().PlayerDatas);
  // A failed race already shown as lost takes neither branch, and the cards stay hidden as their
  // Setup left them.
  if (!race->IsEventFailed())
    co_await UpdateProgress(showing);
  else if (race->CanShowedPopupLoseGame())
    co_await SetupFailedChallenge(showing);
  settled_ = true;
}

void PopupRoadRaceGame::SetProgress() {
  RoadRaceManager* race = Race();
  if (race == nullptr) return;
  if (txtLevelCount != nullptr)
    txtLevelCount->text = std::to_string(race->CurrentUserLevelProgress()) + "/" + std::to_string(race->MaxLevelProgress());
  if (txtPlayerCount != nullptr)
    txtPlayerCount->text = std::to_string(race->ExistPlayingPlayer()) + "/" + std::to_string(race->MaxPlayerJoin());
}

engine::Task<void> PopupRoadRaceGame::UpdateProgress(int showing) {
  RoadRaceManager* race = Race();
  engine::Log::Info("SetUpLoseGame false");
  SetUpLoseGame(false, false);
  // Must follow SetUpLoseGame, which shows the close button; it stays hidden while the replay
  // runs.
  if (closeBtn != nullptr) closeBtn->gameObject().SetActive(false);
  if (playerCardProgressAnimation != nullptr)
    co_await playerCardProgressAnimation->PlayCardJumpingAnimations(race->UserRoadRaceQuestData().PlayerDatas);
  race = Race();
  if (showing != showing_ || race == nullptr) co_return;
  // Only a replay seen to the end counts as displayed. If the popup was hidden meanwhile, the
  // return above leaves the old progress, and the next showing can replay the same moves.
  race->PlayerProgressController().UpdateAllPlayerLastDisplayedProgressToLastest();
  SetProgress();
  if (race->IsClaimableReward()) {
    // The claim comes before the chest jump, so hiding the popup during the jump skips the reward
    // popup but not the claim.
    race->ClaimReward();
    if (UI::Header::GameHeaderController::HasInstance()) UI::Header::GameHeaderController::Instance()->UpdateCoin();
    if (playerJumpToClaimRewardAnimation != nullptr) {
      co_await playerJumpToClaimRewardAnimation->PlayCardJumpingAnimations();
      if (showing != showing_) co_return;
    }
    ButtonFeedback();
    if (BaseUIManager != nullptr) BaseUIManager->ShowPopup<PopupRoadRaceReward>().Forget();
    co_return;
  }
  // Reached only without a reward to claim; the claiming path leaves this button hidden.
  if (closeBtn != nullptr) closeBtn->gameObject().SetActive(true);
}

engine::Task<void> PopupRoadRaceGame::SetupFailedChallenge(int showing) {
  RoadRaceManager* race = Race();
  SetUpLoseGame(true, true);
  engine::Log::Info("SetUpLoseGame ");
  // Marked before the replay, so hiding the popup midway does not bring the loss up again.
  race->SetShowedPopupLoseGame();
  if (Events::EventController::HasInstance())
    Events::EventController::Instance()->ForceSetVisible(Events::GameEventType::RoadRace, false);
  if (playerCardProgressAnimation != nullptr)
    co_await playerCardProgressAnimation->PlayCardJumpingAnimations(race->UserRoadRaceQuestData().PlayerDatas);
  race = Race();
  if (showing != showing_ || race == nullptr) co_return;
  race->PlayerProgressController().UpdateAllPlayerLastDisplayedProgressToLastest();
}

// With block set, the continue button is shown but takes no input for two seconds, so a loss
// cannot be tapped away at once.
void PopupRoadRaceGame::SetUpLoseGame(bool isLose, bool block) {
  if (losePanel != nullptr) losePanel->SetActive(isLose);
  if (tapContinueBtn != nullptr) {
    tapContinueBtn->gameObject().SetActive(isLose);
    tapContinueBtn->interactable = !block;
  }
  if (tutorialBtn != nullptr) tutorialBtn->gameObject().SetActive(!isLose);
  if (closeBtn != nullptr) closeBtn->gameObject().SetActive(!isLose);
  if (block) UnblockContinueLater(showing_).Forget();
}

// The delay is in milliseconds. A popup closed and reopened in that time has a new number, so the
// old timer leaves its button alone.
engine::Task<void> PopupRoadRaceGame::UnblockContinueLater(int showing) {
  co_await engine::Delay(2000);
  if (showing == showing_ && tapContinueBtn != nullptr) tapContinueBtn->interactable = true;
}

void PopupRoadRaceGame::OnClickClose() {
  ButtonFeedback();
  CloseAndComplete();
}

// Hides first, so whoever awaits the result resumes with the popup already closed; dropping the
// source afterwards makes a second close complete nothing. Hide on its own does not complete it.
void PopupRoadRaceGame::CloseAndComplete() {
  Hide();
  if (completion_) completion_->TrySetResult();
  completion_.reset();
}

void PopupRoadRaceGame::SetPlaySparkle(bool isPlay) {
  if (uiSparkleChest == nullptr) return;
  if (isPlay)
    uiSparkleChest->Play();
  else
    uiSparkleChest->Stop();
}

void PopupRoadRaceGame::OnClickChest() {
  if (sideBubblePreview != nullptr) sideBubblePreview->ShowBubble();
}

void PopupRoadRaceGame::OnClickTutorial() {
  ButtonFeedback();
  if (BaseUIManager != nullptr) BaseUIManager->ShowPopup<PopupRoadRaceTutorial>().Forget();
}

}  // namespace Velmora::Features::RoadRace
