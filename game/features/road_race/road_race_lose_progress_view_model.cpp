#include "game/features/road_race/road_race_lose_progress_view_model.hpp"

#include "game/features/road_race/road_race_manager.hpp"

namespace Velmora::Features::RoadRace {

bool RoadRaceLoseProgressViewModel::IsAtStake() const {
  return RoadRaceManager::HasInstance() && RoadRaceManager::Instance()->IsShowLoseProgressWarning();
}

void RoadRaceLoseProgressViewModel::GiveUpProgress() {
  if (RoadRaceManager::HasInstance()) RoadRaceManager::Instance()->SetEventFailed();
}

}  // namespace Velmora::Features::RoadRace
