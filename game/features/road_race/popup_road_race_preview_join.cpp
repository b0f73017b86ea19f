/*
 * Shows the time left to join and passes the show step's wait either back to its owner or on to
 * the race popup. The wait arrives with Show, stays in one field while the popup is up, and leaves
 * through one of two taps: closing completes it, joining moves it into the next popup's data. The
 * label follows the second tick between Show and Hide.
 */
#include "game/features/road_race/popup_road_race_preview_join.hpp"

#include "game/features/road_race/popup_road_race_game.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/ui/popup_header.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::RoadRace {

namespace {

RoadRaceManager* Race() { return RoadRaceManager::HasInstance() ? RoadRaceManager::Instance() : nullptr; }

void ButtonFeedback() { ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact); }

}  // namespace

void PopupRoadRacePreviewJoin::Show(std::any data) {
  const auto* given = std::any_cast<PopupRoadRacePreviewJoinData>(&data);
  completion_ = given != nullptr ? given->CompletionSource : std::nullopt;
  // Removing first keeps a single subscription when Show runs again without a Hide between.
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupRoadRacePreviewJoin::UpdateTimer));
  GameUpdater::OnSecondTick.Add(Listener(this, &PopupRoadRacePreviewJoin::UpdateTimer));
  // Fills the label at once; otherwise it would keep its old text until the next tick.
  UpdateTimer();
  PopupViewModelBase::Show(std::move(data));
  if (RoadRaceManager* race = Race()) race->SetShowedPreview();
  UI::PopupHeader::Switch(UI::PopupHeader::None(), true);
}

void PopupRoadRacePreviewJoin::Hide() {
  PopupViewModelBase::Hide();
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupRoadRacePreviewJoin::UpdateTimer));
}

void PopupRoadRacePreviewJoin::UpdateTimer() {
  RoadRaceManager* race = Race();
  if (timerTxt != nullptr && race != nullptr && race->raceTimeBasedEvent != nullptr)
    timerTxt->text = race->raceTimeBasedEvent->GetRemainingTime();
}

void PopupRoadRacePreviewJoin::OnClickClose() {
  ButtonFeedback();
  UI::PopupHeader::SwitchPrevious(true);
  Hide();
  if (completion_) completion_->TrySetResult();
  completion_.reset();
}

void PopupRoadRacePreviewJoin::OnClickJoin() {
  ButtonFeedback();
  RoadRaceManager* race = Race();
  if (race == nullptr || race->UserRoadRaceQuestData().GetRemainingTicks() <= 0) return;
  Join().Forget();
}

engine::Task<void> PopupRoadRacePreviewJoin::Join() {
  // A moved-from optional still counts as holding a value, so the reset below is what really
  // empties the field. After it, a close tap cannot complete a wait that the race popup now holds.
  std::optional<engine::CompletionSource<void>> handedOn = std::move(completion_);
  completion_.reset();
  const std::any data = PopupRoadRaceGameData{handedOn};  // named: see PopupGoodDeliveryGame
  if (BaseUIManager != nullptr) co_await BaseUIManager->ShowPopup<PopupRoadRaceGame>(data);
  Hide();
}

}  // namespace Velmora::Features::RoadRace
