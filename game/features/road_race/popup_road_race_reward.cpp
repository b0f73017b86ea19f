#include "game/features/road_race/popup_road_race_reward.hpp"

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
  if (!RoadRaceManager::HasInstance()) return;
  const RoadRaceManager& race = *RoadRaceManager::Instance();
  const std::vector<RoadRaceEventUserData> others = race.GetOtherRewardPlayers();
  if (txtReward != nullptr) {
    txtReward->gameObject().SetActive(!others.empty());
    std::string text(TxtRewardPattern);
    text.replace(text.find("{0}"), 3, std::to_string(others.size()));
    txtReward->text = text;
  }
  if (txtWinners != nullptr) {
    std::string names;
    for (const RoadRaceEventUserData& winner : others) names += (names.empty() ? "" : ", ") + winner.Name;
    txtWinners->text = names;
  }
  if (txtRewardAmount != nullptr) txtRewardAmount->text = std::to_string(race.GetRewardCoin());
}

void PopupRoadRaceReward::OnClickClaim() {
  PopupRoadRaceGame* game = BaseUIManager != nullptr ? BaseUIManager->GetExistPopup<PopupRoadRaceGame>() : nullptr;
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (Events::EventController::HasInstance())
    Events::EventController::Instance()->ForceSetVisible(Events::GameEventType::RoadRace, false);
  Hide();
  if (game != nullptr) game->CloseAndComplete();
}

}  // namespace Velmora::Features::RoadRace
