/*
 * Fills the winner's screen from the race's saved roster and, on the claim, shuts both race
 * popups. Everything shown is read from the manager inside Show, so the roster must still be that
 * of the won race. No coins are paid here: the amount is only displayed.
 */
#include "game/features/road_race/popup_road_race_reward.hpp"

#include <string>

#include "game/features/events/event_controller.hpp"
#include "game/features/road_race/popup_road_race_game.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::RoadRace {

void PopupRoadRaceReward::Show(std::any data) {
  PopupViewModelBase::Show(std::move(data));
  OnRaceWonShown.Invoke();
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::SagaChest_ShowReward);
  SetPlaySparkle(true);
  // Without a manager the popup still opens, with its cards and texts left as they were.
  if (!RoadRaceManager::HasInstance()) return;
  const RoadRaceManager& race = *RoadRaceManager::Instance();
  const std::vector<RoadRaceEventUserData>& roster = race.UserRoadRaceQuestData().PlayerDatas;
  // Entry 0 of the roster is the player; an empty roster gives a default card instead of a read
  // past the end.
  SetPlayerCard(race.GetOtherRewardPlayers(), roster.empty() ? RoadRaceEventUserData{} : roster[0]);
  SetAmountCoin(race.GetRewardCoin());
}

void PopupRoadRaceReward::SetPlayerCard(const std::vector<RoadRaceEventUserData>& anotherRewardPlayers,
                                        const RoadRaceEventUserData& mainPlayer) {
  if (mainPlayerCard != nullptr) {
    mainPlayerCard->Init(mainPlayer);
    mainPlayerCard->ShowName();
  }
  // Stops at the shorter list: with 5 cards and 8 other winners, 5 cards are filled, while the
  // text below still says 8.
  for (std::size_t i = 0; i < anotherPlayerCards.size() && i < anotherRewardPlayers.size(); ++i) {
    if (UIPlayerCard* card = anotherPlayerCards[i]) {
      card->Init(anotherRewardPlayers[i]);
      card->ShowName();
    }
  }
  if (txtReward != nullptr) {
    txtReward->gameObject().SetActive(!anotherRewardPlayers.empty());
    std::string text(TxtRewardPattern);
    // The 3 is the length of the placeholder, which the pattern must contain for the replace to be
    // valid.
    text.replace(text.find("{0}"), 3, std::to_string(anotherRewardPlayers.size()));
    txtReward->text = text;
  }
}

void PopupRoadRaceReward::SetAmountCoin(int amount) {
  if (txtRewardAmount != nullptr) txtRewardAmount->text = std::to_string(amount);
}

void PopupRoadRaceReward::SetPlaySparkle(bool isPlay) {
  if (isPlay && chestAnimator != nullptr) chestAnimator->Rebind();
  for (engine::ParticleSystem* effect : {uiSparkleChest, uiGlowParticle}) {
    if (effect == nullptr) continue;
    if (isPlay)
      effect->Play();
    else
      effect->Stop();
  }
}

void PopupRoadRaceReward::OnClickClaim() {
  SetPlaySparkle(false);
  PopupRoadRaceGame* game = BaseUIManager != nullptr ? BaseUIManager->GetExistPopup<PopupRoadRaceGame>() : nullptr;
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (Events::EventController::HasInstance())
    Events::EventController::Instance()->ForceSetVisible(Events::GameEventType::RoadRace, false);
  Hide();
  // Completes the wait held by the race popup, so the show step goes on only after this popup is
  // hidden.
  if (game != nullptr) game->CloseAndComplete();
}

}  // namespace Velmora::Features::RoadRace
